// Re-read at every step, so edits of controlDict apply at the next step.
adjustTimeStep = runTime.controlDict().lookupOrDefault("adjustTimeStep", false);
maxCo = runTime.controlDict().lookupOrDefault<scalar>("maxCo", 1.0);
maxDeltaT =
    runTime.controlDict().lookupOrDefault<scalar>("maxDeltaT", 4503599627370496.0);
