/*---------------------------------------------------------------------------*\
Application
    compTransientSolver

Description
    Transient solver for trans-sonic and supersonic, turbulent flow of a gas
    (psiThermo, internal energy) on a moving mesh: PIMPLE with the transonic
    pressure equation, MRF zones, flux correction after mesh motion, field
    bounding, the total pressure and temperature, Mach numbers and the
    rotating-frame velocity fields.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "dynamicFvMesh.H"
#include "psiThermo.H"
#include "turbulentFluidThermoModel.H"
#include "pimpleControl.H"
#include "CorrectPhi.H"
#include "fvOptions.H"

#include "boundingTools.H"
#include "energyBounding.H"
#include "rotatingVelocityFields.H"
#include "totalFields.H"
#include "faceField.H"
#include "rotatingFrameEnergy.H"
#include "wallCrossing.H"

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Transient solver for trans-sonic/supersonic, turbulent flow"
        " of a compressible gas on a moving mesh."
    );

    rotatingVelocityFields::addOption();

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
    #include "readTimeControls.H"

    #include "createFields.H"
    #include "createMRF.H"
    #include "createFvOptions.H"
    #include "createRhoUf.H"
    remakeReadFaceField(rhoUf, volVectorField("rhoU", rho*U), fvc::absolute(phi, rho, U));


    scalar CoNum = 0.0;
    scalar meanCoNum = 0.0;
    #include "massFluxCourantNo.H"

    #include "initialDeltaT.H"

    autoPtr<rotatingVelocityFields> rotatingFields;
    autoPtr<volScalarField> MachRel;
    if (args.found(rotatingVelocityFields::optionName))
    {
        rotatingFields.reset(new rotatingVelocityFields(U, MRF));
        Info<< "    Adding to MachRel\n" << endl;
        MachRel = newMachNumberField("MachRel", mesh);
    }

    Info<< "\nStarting time loop\n" << endl;
    #include "initContinuityErrs.H"

    while (runTime.run())
    {
        #include "readTimeControls.H"

        {
            // Divergence of the absolute mass flux on the old mesh, kept by the flux correction
            volScalarField divrhoU
            (
                "divrhoU",
                fvc::div(fvc::absolute(phi, rho, U))
            );

            #include "massFluxCourantNo.H"

            #include "adjustDeltaT.H"

            ++runTime;

            Info<< "Time = " << runTime.timeName() << nl << endl;

            // Momentum for the faces that a topology change introduces
            volVectorField rhoU("rhoU", rho*U);

            mesh.update();

            if (mesh.changing() && correctPhi)
            {
                phi = mesh.Sf() & rhoUf;

                CorrectPhi
                (
                    U,
                    phi,
                    p,
                    rho,
                    psi,
                    dimensionedScalar("rAUf", dimTime, 1),
                    divrhoU,
                    pimple
                );

                fvc::makeRelative(phi, rho, U);
            }
        }

        if (mesh.changing() && checkMeshCourantNo)
        {
            #include "meshCourantNo.H"
        }

        #include "rhoEqn.H"
        Info<< "rhoEqn max/min : " << max(rho).value() << " " << min(rho).value()
            << endl;

        while (pimple.loop())
        {
            #include "UEqn.H"
            #include "EEqn.H"

            while (pimple.correct())
            {
                #include "pEqn.H"
            }

            if (pimple.turbCorr())
            {
                turbulence->correct();
            }
        }

        warnNonPositiveTemperature(T);
        updateIsentropicTotalPressure(pTot, p, U, T, heatCapacities);
        updateTotalTemperature(TTot(), T, U, heatCapacities);
        updateMachNumber(MachAbs(), U, T, heatCapacities);

        if (rotatingFields.valid())
        {
            rotatingFields->update();
            updateMachNumber(MachRel(), rotatingFields->URel(), T, heatCapacities);
        }

        runTime.write();

        Info<< "ExecutionTime = " << runTime.elapsedCpuTime() << " s"
            << "  ClockTime = " << runTime.elapsedClockTime() << " s"
            << nl << endl;
    }

    Info<< "End\n" << endl;

    return 0;
}
