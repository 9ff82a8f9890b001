/*---------------------------------------------------------------------------*\
Application
    cavStaticSolver

Description
    Transient solver for two incompressible, isothermal phases with phase
    change (cavitation) on a static mesh: VoF transport of the liquid
    fraction with MULES, PIMPLE coupling of momentum and p_rgh, field
    bounding, the total pressure pTot and the rotating-frame velocity fields.

    pTot = p + 1/2 rho |U|^2 is in Pa, like p.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "interfaceProperties.H"
#include "phaseChangeTwoPhaseMixture.H"
#include "turbulentTransportModel.H"
#include "pimpleControl.H"
#include "fvOptions.H"
#include "uniformDimensionedFields.H"

#include "boundingTools.H"
#include "rotatingVelocityFields.H"
#include "totalPressure.H"
#include "phaseFraction.H"

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Transient solver for two incompressible, isothermal phases with"
        " phase change (cavitation) on a static mesh."
    );

    rotatingVelocityFields::addOption();

    #define CREATE_CONTROL createPimpleControl.H
    #include "solverPostProcess.H"

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"
    #include "createPimpleControl.H"
    #include "createFields.H"
    #include "createMRF.H"
    #include "createFvOptions.H"

    bool adjustTimeStep = false;
    scalar maxCo = 1.0;
    scalar maxDeltaT = 4503599627370496.0;
    #include "readTimeControls.H"

    scalar CoNum = 0.0;
    scalar meanCoNum = 0.0;
    #include "courantNo.H"
    #include "initialDeltaT.H"

    #include "createRotatingVelocityFields.H"

    Info<< "\nStarting time loop\n" << endl;

    while (runTime.run())
    {
        #include "readTimeControls.H"
        #include "courantNo.H"
        #include "adjustDeltaT.H"

        ++runTime;

        Info<< "Time = " << runTime.timeName() << nl << endl;

        while (pimple.loop())
        {
            tmp<surfaceScalarField> trhoPhi
            (
                solvePhaseFraction(mixture(), interface, U, phi, rho)
            );
            const surfaceScalarField& rhoPhi = trhoPhi();

            #include "UEqn.H"
            #include "solveUEqn.H"

            while (pimple.correct())
            {
                #include "pEqn.H"
            }

            if (pimple.turbCorr())
            {
                turbulence->correct();
            }
        }

        updateTotalPressure(pTot, p, U, rho);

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
