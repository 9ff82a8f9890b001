/*---------------------------------------------------------------------------*\
Application
    cavTransientSolver

Description
    Transient solver for two incompressible, isothermal phases with phase
    change (cavitation) on a mesh that may move: VoF transport of the liquid
    fraction with MULES, PIMPLE coupling of momentum and p_rgh, flux
    correction after mesh motion, field bounding, the total pressure pTot and
    the rotating-frame velocity fields.

    pTot = p + 1/2 rho |U|^2 is in Pa, like p.

    A relaxed momentum predictor keeps the share 1 - alpha_U of the previous
    velocity in its cells; the face flux keeps the same share of the previous
    face flux, so that the relaxed outer correctors converge to the flux of
    the unrelaxed final one. Otherwise the flux that transports the phases
    (the last relaxed corrector's) and the final flux part by the relaxation's
    share of the momentum interpolation's correction: on the example fan as
    a cavitating pump 1.3% of the outflow at every step, mass the phases
    never carried.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "dynamicFvMesh.H"
#include "interfaceProperties.H"
#include "phaseChangeTwoPhaseMixture.H"
#include "turbulentTransportModel.H"
#include "pimpleControl.H"
#include "fvOptions.H"
#include "CorrectPhi.H"
#include "uniformDimensionedFields.H"

#include "boundingTools.H"
#include "rotatingVelocityFields.H"
#include "totalPressure.H"
#include "phaseFraction.H"
#include "faceField.H"

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Transient solver for two incompressible, isothermal phases with"
        " phase change (cavitation) on a moving mesh."
    );

    rotatingVelocityFields::addOption();

    // Post-processing works on the static mesh.
    #define CREATE_CONTROL createPimpleControl.H
    #include "solverPostProcess.H"

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createDynamicFvMesh.H"
    #include "createPimpleControl.H"

    bool adjustTimeStep = false;
    scalar maxCo = 1.0;
    scalar maxDeltaT = 4503599627370496.0;
    bool correctPhi = true;
    bool checkMeshCourantNo = false;
    bool moveMeshOuterCorrectors = false;
    #include "readTimeControls.H"

    #include "initContinuityErrs.H"
    #include "createFields.H"
    #include "createMRF.H"
    #include "createFvOptions.H"

    #include "createRotatingVelocityFields.H"

    #include "createUf.H"

    scalar CoNum = 0.0;
    scalar meanCoNum = 0.0;
    #include "courantNo.H"
    #include "initialDeltaT.H"

    Info<< "\nStarting time loop\n" << endl;

    while (runTime.run())
    {
        #include "readTimeControls.H"

        // Divergence before the motion, kept by the flux correction after it
        volScalarField divU("divU0", fvc::div(fvc::absolute(phi, U)));

        #include "courantNo.H"
        #include "adjustDeltaT.H"

        ++runTime;

        Info<< "Time = " << runTime.timeName() << nl << endl;

        while (pimple.loop())
        {
            if (pimple.firstIter() || moveMeshOuterCorrectors)
            {
                #include "moveMesh.H"
            }

            tmp<surfaceScalarField> trhoPhi
            (
                solvePhaseFraction(mixture(), interface, U, phi, rho)
            );
            const surfaceScalarField& rhoPhi = trhoPhi();

            // What the face flux differs by from the face velocity before the momentum
            // predictor: a relaxed predictor keeps that share of it (pEqn.H)
            const surfaceScalarField phiKept
            (
                "phiKept",
                fvc::absolute(phi, U) - (fvc::interpolate(U) & mesh.Sf())
            );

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
