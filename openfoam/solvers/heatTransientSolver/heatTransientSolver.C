/*---------------------------------------------------------------------------*\
Application
    heatTransientSolver

Description
    Transient solver for buoyant, turbulent flow with heat transfer
    (rhoThermo, energy h or e) on a static mesh: PIMPLE with a Courant-number
    controlled time step, radiation, MRF zones, finite-volume options, field
    bounding, the total pressure and, for a compressible equation of state,
    the total temperature and Mach numbers, and the rotating-frame velocity
    fields.

    pTot is built on the static pressure p (in Pa): isentropic for a
    compressible equation of state, else p + 1/2 rho |U|^2.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "rhoThermo.H"
#include "turbulentFluidThermoModel.H"
#include "radiationModel.H"
#include "pimpleControl.H"
#include "fvOptions.H"

#include "boundingTools.H"
#include "energyBounding.H"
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
        "Transient solver for buoyant, turbulent flow with heat transfer,"
        " including radiation."
    );

    rotatingVelocityFields::addOption();

    #define CREATE_CONTROL createPimpleControl.H
    #include "solverPostProcess.H"

    addListOptions();

    #include "setRootCase.H"

    if (printListOptions(args))
    {
        return 0;
    }

    #include "createTime.H"
    #include "createMesh.H"
    #include "checkStaticMesh.H"
    #include "createPimpleControl.H"
    #include "createFields.H"

    bool adjustTimeStep = false;
    scalar maxCo = 1.0;
    scalar maxDeltaT = 4503599627370496.0;
    #include "readTimeControls.H"

    scalar CoNum = 0.0;
    scalar meanCoNum = 0.0;
    #include "massFluxCourantNo.H"

    if
    (
        adjustTimeStep && runTime.timeIndex() == 0
     && CoNum > 2.220446049250313e-16
    )
    {
        runTime.setDeltaT
        (
            min(maxCo*runTime.deltaTValue()/CoNum, min(runTime.deltaTValue(), maxDeltaT))
        );
    }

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

    while (runTime.run())
    {
        #include "readTimeControls.H"
        #include "massFluxCourantNo.H"

        if (adjustTimeStep)
        {
            scalar maxDeltaFact = maxCo/(CoNum + 2.220446049250313e-16);
            scalar deltaTFact = min(min(maxDeltaFact, 1.0 + 0.1*maxDeltaFact), 1.2);
            runTime.setDeltaT(min(deltaTFact*runTime.deltaTValue(), maxDeltaT));
        }
        Info<< "deltaT = " << runTime.deltaTValue() << endl;

        ++runTime;

        Info<< "Time = " << runTime.timeName() << nl << endl;

        #include "rhoEqn.H"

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

        rho = thermo.rho();

        runTime.write();

        Info<< "ExecutionTime = " << runTime.elapsedCpuTime() << " s"
            << "  ClockTime = " << runTime.elapsedClockTime() << " s"
            << nl << endl;
    }

    Info<< "End\n" << endl;

    return 0;
}
