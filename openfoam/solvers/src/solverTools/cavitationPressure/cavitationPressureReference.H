// After the correctors: bounds p_rgh, sets p from it and, on a closed domain, to the reference value.
boundScalarField(p_rgh, "p_rgh", 1.0);

p == p_rgh + rho*gh;

if (p_rgh.needReference())
{
    p += dimensionedScalar
    (
        "p",
        p.dimensions(),
        pRefValue - getRefCellValue(p, pRefCell)
    );
    p_rgh = p - rho*gh;
}
