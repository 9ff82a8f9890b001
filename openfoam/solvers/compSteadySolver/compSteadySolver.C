/*---------------------------------------------------------------------------*\
Application
    compSteadySolver

Description
    Steady-state solver for compressible, turbulent flow of a gas (psiThermo,
    energy h or e) in rotating frames: SIMPLE with a consistent or a
    transonic pressure equation, field bounding, early termination of
    speedline points, the total pressure and temperature, Mach numbers and
    the rotating-frame velocity fields.

    URel is refreshed before the energy equation in every iteration; without
    -rotatingVelocityFields it is kept internally and not written.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "psiThermo.H"
#include "turbulentFluidThermoModel.H"
#include "simpleControl.H"
#include "fvOptions.H"

#include "boundingTools.H"
#include "energyBounding.H"
#include "earlyTermination.H"
#include "rotatingVelocityFields.H"
#include "totalFields.H"
#include "rotatingFrameEnergy.H"
#include "wallCrossing.H"

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Steady-state solver for compressible, turbulent flow of a gas."
    );

    rotatingVelocityFields::addOption();

    #define CREATE_CONTROL createSimpleControl.H
    #include "solverPostProcess.H"

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"
    #include "createSimpleControl.H"
    #include "createMRF.H"
    #include "createFields.H"
    #include "createFvOptions.H"

    autoPtr<rotatingVelocityFields> rotatingFields;
    autoPtr<volScalarField> MachRel;
    autoPtr<volVectorField> internalURel;
    if (args.found(rotatingVelocityFields::optionName))
    {
        rotatingFields.reset(new rotatingVelocityFields(U, MRF));
        Info<< "    Adding to MachRel\n" << endl;
        MachRel = newMachNumberField("MachRel", mesh);
    }
    else
    {
        internalURel.reset
        (
            new volVectorField
            (
                IOobject
                (
                    "URel",
                    runTime.timeName(),
                    mesh,
                    IOobject::NO_READ,
                    IOobject::NO_WRITE
                ),
                U
            )
        );
    }
    volVectorField& URel =
        rotatingFields.valid() ? rotatingFields->URel() : internalURel();

    #include "initContinuityErrs.H"

    while (runTime.loop())
    {
        earlyTermination(runTime, mesh);

        Info<< "Time = " << runTime.timeName() << nl << endl;

        const bool transonic = simple.transonic();

        p.storePrevIter();
        if (!transonic)
        {
            rho.storePrevIter();
        }

        #include "UEqn.H"
        #include "pEqn.H"
        #include "EEqn.H"

        turbulence->correct();

        warnNonPositiveTemperature(T);
        updateIsentropicTotalPressure(pTot, p, U, T, heatCapacities);
        updateTotalTemperature(TTot(), T, U, heatCapacities);

        if (rotatingFields.valid())
        {
            if (runTime.writeTime())
            {
                rotatingFields->calcComponents();
            }
            if (runTime.writeTime() || rotatingFields->URelEveryStep())
            {
                rotatingFields->calcURel();
            }
        }

        updateMachNumber(MachAbs(), U, T, heatCapacities);
        if (MachRel.valid())
        {
            updateMachNumber(MachRel(), URel, T, heatCapacities);
        }

        runTime.write();

        Info<< "ExecutionTime = " << runTime.elapsedCpuTime() << " s"
            << "  ClockTime = " << runTime.elapsedClockTime() << " s"
            << nl << endl;
    }

    Info<< "End\n" << endl;

    return 0;
}
