/*---------------------------------------------------------------------------*\
Application
    incTransientSolver

Description
    Transient solver for incompressible, turbulent flow on a moving mesh
    (PIMPLE), in rotating frames, with finite-volume options, gravity, field
    bounding, the total pressure pTot and the rotating-frame velocity fields.

    pTot = p + 1/2 |U|^2 is kinematic, like p.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "dynamicFvMesh.H"
#include "singlePhaseTransportModel.H"
#include "turbulentTransportModel.H"
#include "pimpleControl.H"
#include "CorrectPhi.H"
#include "fvOptions.H"
#include "uniformDimensionedFields.H"

#include "boundingTools.H"
#include "rotatingVelocityFields.H"
#include "wallCrossing.H"
#include "totalPressure.H"
#include "faceField.H"

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Transient solver for incompressible, turbulent flow"
        " of Newtonian fluids on a moving mesh."
    );

    rotatingVelocityFields::addOption();

    #define CREATE_CONTROL createPimpleControl.H
    #include "solverPostProcess.H"

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createDynamicFvMesh.H"
    #include "createPimpleControl.H"
    #include "createFields.H"
    #include "createUf.H"
    #include "createMRF.H"
    #include "createFvOptions.H"

    bool adjustTimeStep = false;
    scalar maxCo = 1.0;
    scalar maxDeltaT = 4503599627370496.0;
    bool correctPhi = false;
    bool checkMeshCourantNo = false;
    #include "readTimeControls.H"

    scalar CoNum = 0.0;
    scalar meanCoNum = 0.0;
    #include "courantNo.H"

    #include "initialDeltaT.H"

    #include "createRotatingVelocityFields.H"

    // The turbulence model's derived fields (nut and its wall functions) from the fields read
    turbulence->validate();

    Info<< "\nStarting time loop\n" << endl;
    #include "initContinuityErrs.H"

    while (runTime.run())
    {
        #include "readTimeControls.H"
        #include "courantNo.H"

        #include "adjustDeltaT.H"

        ++runTime;

        Info<< "Time = " << runTime.timeName() << nl << endl;

        mesh.update();

        // Only the flux correction replaces the flux after a mesh change; otherwise the relative
        // flux of the last corrector (or the one read at the start) carries on, as in v1912's
        // pimpleFoam.
        if (mesh.changing() && correctPhi)
        {
            // Absolute flux from the mapped face velocity
            phi = mesh.Sf() & Uf;

            CorrectPhi
            (
                U,
                phi,
                p,
                dimensionedScalar("rAUf", dimTime, 1),
                geometricZeroField(),
                pimple
            );

            #include "continuityErrs.H"

            fvc::makeRelative(phi, U);
        }

        if (mesh.changing() && checkMeshCourantNo)
        {
            #include "meshCourantNo.H"
        }

        while (pimple.loop())
        {
            #include "UEqn.H"

            while (pimple.correct())
            {
                #include "pEqn.H"
            }

            if (pimple.turbCorr())
            {
                laminarTransport.correct();
                turbulence->correct();
            }
        }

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
