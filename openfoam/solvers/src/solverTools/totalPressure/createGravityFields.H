// g from constant/g, gh = g & C, and p_rgh = p - gh only where g is not zero (kinematic p).
Info<< "    Adding to g\n" << endl;
uniformDimensionedVectorField g
(
    IOobject
    (
        "g",
        runTime.constant(),
        mesh,
        IOobject::MUST_READ,
        IOobject::NO_WRITE
    )
);

// Zero means every component within the smallest normal double of zero; NaN counts as non-zero.
const bool gravityOn =
    !(
        mag(g.value().x()) <= 2.2250738585072014e-308
     && mag(g.value().y()) <= 2.2250738585072014e-308
     && mag(g.value().z()) <= 2.2250738585072014e-308
    );

Info<< "    Calculating field g.h\n" << endl;
volScalarField gh("gh", g & mesh.C());

autoPtr<volScalarField> p_rghPtr;
if (gravityOn)
{
    Info<< "    Adding to p_rgh\n" << endl;
    p_rghPtr.reset
    (
        new volScalarField
        (
            IOobject
            (
                "p_rgh",
                runTime.timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::AUTO_WRITE
            ),
            p - gh
        )
    );
}
