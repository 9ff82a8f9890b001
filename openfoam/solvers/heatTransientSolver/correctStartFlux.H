// A fluid whose density does not follow the pressure starts from a divergence-free flux. The
// steady point's flux keeps the residual of its last pressure solution (locally a few percent of
// a face's flux): left in, the first step mends it with a pressure that grows as 1/deltaT, beyond
// the bounds of p_rgh in the first steps of 1e-6 s. The correction is found as that step would
// find it (a pressure over deltaT, fixed where p_rgh is fixed) with p_rgh's final solver settings.
if (!compressible && !args.found("postProcess"))
{
    wordList pcorrTypes(p_rgh.boundaryField().size(), zeroGradientFvPatchScalarField::typeName);
    forAll(p_rgh.boundaryField(), patchi)
    {
        if (p_rgh.boundaryField()[patchi].fixesValue())
        {
            pcorrTypes[patchi] = fixedValueFvPatchScalarField::typeName;
        }
    }

    volScalarField pcorr
    (
        IOobject("pcorr", runTime.timeName(), mesh),
        mesh,
        dimensionedScalar(p_rgh.dimensions(), Zero),
        pcorrTypes
    );
    mesh.setFluxRequired(pcorr.name());

    const scalar divPhi0 = gMax(mag(fvc::div(phi))().primitiveField());
    fvScalarMatrix pcorrEqn
    (
        fvm::laplacian(runTime.deltaT(), pcorr) == fvc::div(phi)
    );
    if (pcorr.needReference())
    {
        pcorrEqn.setReference(pRefCell, 0);
    }
    pcorrEqn.solve(mesh.solver(p_rgh.name() + "Final"));
    phi -= pcorrEqn.flux();

    Info<< "Start flux made divergence-free: max |div(phi)| " << divPhi0 << " -> "
        << gMax(mag(fvc::div(phi))().primitiveField()) << nl << endl;
}
