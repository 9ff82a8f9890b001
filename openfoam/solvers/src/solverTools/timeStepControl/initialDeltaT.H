// First time step limited by maxCo, unless the flow is at rest.
if
(
    adjustTimeStep && runTime.timeIndex() == 0
 && CoNum > 2.220446049250313e-16
)
{
    runTime.setDeltaT
    (
        min
        (
            maxCo*runTime.deltaTValue()/CoNum,
            min(runTime.deltaTValue(), maxDeltaT)
        )
    );
}
