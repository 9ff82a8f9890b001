/*---------------------------------------------------------------------------*\
Application
    incSteadySolver

Description
    Steady-state solver for incompressible, turbulent flow (SIMPLE/SIMPLEC)
    in rotating frames, with finite-volume options, gravity, field bounding,
    early termination of speedline points, the total pressure pTot and the
    rotating-frame velocity fields.

    pTot = p + 1/2 |U|^2 is kinematic, like p.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "singlePhaseTransportModel.H"
#include "turbulentTransportModel.H"
#include "simpleControl.H"
#include "fvOptions.H"
#include "uniformDimensionedFields.H"

#include "boundingTools.H"
#include "earlyTermination.H"
#include "rotatingVelocityFields.H"
#include "wallCrossing.H"
#include "totalPressure.H"

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Steady-state solver for incompressible, turbulent flows."
    );

    rotatingVelocityFields::addOption();
    argList::addOption
    (
        "correctPressure",
        "",
        "correct pressure boundary conditions after solving for p"
    );

    #define CREATE_CONTROL createSimpleControl.H
    #include "solverPostProcess.H"

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"
    #include "createSimpleControl.H"
    #include "createFields.H"
    #include "createMRF.H"
    #include "createFvOptions.H"

    #include "createRotatingVelocityFields.H"

    const bool correctPressure = args.found("correctPressure");
    #include "initContinuityErrs.H"

    while (simple.loop())
    {
        earlyTermination(runTime, mesh);

        Info<< "Time = " << runTime.timeName() << nl << endl;

        p.storePrevIter();

        #include "UEqn.H"
        #include "pEqn.H"

        laminarTransport.correct();
        turbulence->correct();

        updateTotalPressure(pTot, p, U);

        if (rotatingFields.valid())
        {
            rotatingFields->update();
        }

        runTime.write();

        Info<< "ExecutionTime = " << runTime.elapsedCpuTime() << " s"
            << "  ClockTime = " << runTime.elapsedClockTime() << " s"
            << nl << endl;
    }

    Info<< "End\n" << endl;

    return 0;
}
