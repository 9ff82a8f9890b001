// Time-step adjustment at the top of each step; deltaT is printed whether or not it changed.
if (adjustTimeStep)
{
    const scalar maxDeltaFact = maxCo/(CoNum + 2.220446049250313e-16);
    const scalar deltaTFact = min(min(maxDeltaFact, 1.0 + 0.1*maxDeltaFact), 1.2);
    runTime.setDeltaT(min(deltaTFact*runTime.deltaTValue(), maxDeltaT));
}
Info<< "deltaT = " << runTime.deltaTValue() << endl;
