/*---------------------------------------------------------------------------*\
Application
    heatSteadySolver

Description
    Steady-state solver for buoyant, turbulent flow with heat transfer
    (rhoThermo, energy h or e), with radiation, MRF zones, finite-volume
    options, field bounding, early termination of speedline points, the
    total pressure and, for a compressible equation of state, the total
    temperature and Mach numbers, and the rotating-frame velocity fields.

    pTot is built on the static pressure p (in Pa): isentropic for a
    compressible equation of state, else p + 1/2 rho |U|^2.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "rhoThermo.H"
#include "turbulentFluidThermoModel.H"
#include "radiationModel.H"
#include "simpleControl.H"
#include "fvOptions.H"

#include "boundingTools.H"
#include "energyBounding.H"
#include "earlyTermination.H"
#include "rotatingVelocityFields.H"
#include "totalFields.H"
#include "rotatingFrameEnergy.H"
#include "wallCrossing.H"
#include "totalPressure.H"
#include "listOptions.H"

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Steady-state solver for buoyant, turbulent flow with heat transfer,"
        " including radiation."
    );

    rotatingVelocityFields::addOption();

    #define CREATE_CONTROL createSimpleControl.H
    #include "solverPostProcess.H"

    addListOptions();

    #include "setRootCase.H"

    if (printListOptions(args))
    {
        return 0;
    }

    #include "createTime.H"
    #include "createMesh.H"
    #include "createSimpleControl.H"
    #include "createFields.H"

    autoPtr<rotatingVelocityFields> rotatingFields;
    autoPtr<volScalarField> MachRel;
    if (args.found(rotatingVelocityFields::optionName))
    {
        rotatingFields.reset(new rotatingVelocityFields(U, MRF));
        if (compressible)
        {
            Info<< "    Adding to MachRel\n" << endl;
            MachRel = newMachNumberField("MachRel", mesh);
        }
    }

    turbulence->validate();

    Info<< "\nStarting time loop\n" << endl;
    #include "initContinuityErrs.H"

    while (simple.loop())
    {
        earlyTermination(runTime, mesh);

        Info<< "Time = " << runTime.timeName() << nl << endl;

        {
            #include "UEqn.H"
            #include "EEqn.H"
            #include "pEqn.H"
        }

        turbulence->correct();

        if (compressible)
        {
            warnNonPositiveTemperature(T);
            updateIsentropicTotalPressure(pTot, p, U, T, heatCapacities);
            updateTotalTemperature(TTot(), T, U, heatCapacities);
            updateMachNumber(MachAbs(), U, T, heatCapacities);
        }
        else
        {
            updateTotalPressure(pTot, p, U, rho);
        }

        if (rotatingFields.valid())
        {
            rotatingFields->update();
            if (MachRel.valid())
            {
                updateMachNumber(MachRel(), rotatingFields->URel(), T, heatCapacities);
            }
        }

        runTime.write();

        Info<< "ExecutionTime = " << runTime.elapsedCpuTime() << " s"
            << "  ClockTime = " << runTime.elapsedClockTime() << " s"
            << nl << endl;
    }

    Info<< "End\n" << endl;

    return 0;
}
