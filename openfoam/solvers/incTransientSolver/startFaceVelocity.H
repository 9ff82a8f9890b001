// The start of a moving mesh from a flux without its face velocity (a steady
// point's), once, after the first mesh motion, where a wall moves with the mesh
// but its velocity is fixed apart from it (a stationary shroud on the turning
// part of the mesh; otherwise the start is v1912's). The flux read is relative to
// the mesh motion (a steady point's is relative to its rotating zone, which
// the mesh now turns as); where U is fixed the flux is its velocity's (a
// stationary wall takes none, a moving one the motion's). Made
// divergence-free, it is the old face velocity of the first step's time
// derivative, and the old cell velocity takes what the flux adds to its own
// (a steady point whose walls take no flux in the rotating zone leaves on the
// facets of a stationary shroud a frame flux that the moving mesh does not
// have). The start time keeps both, so that a run from it starts alike.
if (takeStartFaceVelocity)
{
    takeStartFaceVelocity = false;

    bool stationaryWallMoves = false;
    forAll(U.boundaryField(), patchi)
    {
        const fvPatchVectorField& Up = U.boundaryField()[patchi];
        if
        (
            mesh.moving()
         && isA<wallFvPatch>(Up.patch())
         && Up.fixesValue()
         && !isA<movingWallVelocityFvPatchVectorField>(Up)
        )
        {
            for (const scalar sweep : mesh.phi().boundaryField()[patchi])
            {
                stationaryWallMoves = stationaryWallMoves || sweep != 0;
            }
        }
    }
    reduce(stationaryWallMoves, orOp<bool>());
    takeStartFaceVelocity = stationaryWallMoves;
}

if (takeStartFaceVelocity)
{
    takeStartFaceVelocity = false;

    U.correctBoundaryConditions();
    surfaceScalarField phiAbs("phiAbs", fvc::absolute(phi, U));
    const surfaceScalarField phiU(fvc::flux(U));
    surfaceScalarField::Boundary& phiAbsbf = phiAbs.boundaryFieldRef();
    forAll(phiAbsbf, patchi)
    {
        const fvPatchVectorField& Up = U.boundaryField()[patchi];
        if (!Up.coupled() && Up.fixesValue())
        {
            phiAbsbf[patchi] = phiU.boundaryField()[patchi];
        }
    }
    makeStartFluxDivergenceFree(phiAbs, p, pRefCell);

    U.oldTime() += fvc::reconstruct(phiAbs - fvc::flux(U.oldTime()));
    U.oldTime().correctBoundaryConditions();
    U == U.oldTime();
    setFaceField(Uf, U, phiAbs);
    Uf.oldTime() == Uf;

    // Written by hand: a field's own write goes to the current time
    OFstream os
    (
        runTime.path()/Time::timeName(runTime.startTime().value())/Uf.name()
    );
    Uf.writeHeader(os);
    os << Uf;
    IOobject::writeEndDivider(os);
    OFstream osU
    (
        runTime.path()/Time::timeName(runTime.startTime().value())/U.name()
    );
    U.writeHeader(osU);
    osU << U;
    IOobject::writeEndDivider(osU);
}
