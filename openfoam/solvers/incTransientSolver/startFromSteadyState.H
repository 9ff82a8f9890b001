// A point started from a steady state starts from a divergence-free flux that the face velocity
// carries, so that the first steps need no pressure to mend it. The flux is relative to the MRF
// zones, as the steady solver and the pressure corrector have it; one built from the velocity is
// absolute until made relative.
if (steadyStart)
{
    if (!phiRead)
    {
        MRF.makeRelative(phi);
    }
    makeStartFluxDivergenceFree(phi, p, pRefCell);

    surfaceScalarField phiAbs("phiAbs", phi);
    MRF.makeAbsolute(phiAbs);
    setFaceField(Uf, U, phiAbs);
}
