#include "energyBounding.H"
#include "boundingTools.H"
#include "dimensionedScalar.H"

namespace Foam
{

// Running extrema start one tenth of the largest double away.
static const scalar boundStart = 1.7976931348623158e307;

namespace
{

// Clip values beyond the limits (above them when upper) and set the start
// temperature of a clipped value to the limit's; returns the count.
label clipValues
(
    scalarField& values,
    const scalarField& limits,
    const bool upper,
    scalarField& T,
    const scalar TLimit
)
{
    label n = 0;
    forAll(values, i)
    {
        if (upper ? values[i] > limits[i] : values[i] < limits[i])
        {
            values[i] = limits[i];
            T[i] = TLimit;
            ++n;
        }
    }
    return n;
}


// Fold the values into a running maximum or minimum; a NaN never enters it.
void extremum(const scalarField& values, scalar& ext, const bool upper)
{
    for (const scalar v : values)
    {
        if (upper ? v > ext : v < ext)
        {
            ext = v;
        }
    }
}


struct report
{
    label nCells = 0;
    label nFaces = 0;
    label nWallFaces = 0;
    scalar limit = 0;
    scalar cellExt;
    scalar faceExt;
    explicit report(const bool upper)
    :
        cellExt(upper ? -boundStart : boundStart),
        faceExt(upper ? -boundStart : boundStart)
    {}
};

} // End anonymous namespace


void boundEnergy(basicThermo& thermo)
{
    volScalarField& he = thermo.he();
    const fvMesh& mesh = he.mesh();

    const dictionary* dictPtr = findBoundDict(mesh);
    if (!dictPtr)
    {
        Info<< "No bounding dict found, not bounding." << endl;
        return;
    }
    const dictionary& dict = *dictPtr;

    const bool hasMax = dict.found("TMax");
    const bool hasMin = dict.found("TMin");
    if (!hasMax && !hasMin)
    {
        Info<< "No bounds for " << he.name() << " found, not bounding."
            << endl;
        return;
    }

    const volScalarField& p = thermo.p();
    // Start temperatures of the model's search for T: a clipped value starts
    // at its limit's temperature, the root itself. The field's own T takes
    // them too, except on fixed-temperature faces, whose energy the model
    // sets from T.
    volScalarField& T = thermo.T();
    const labelList cells(identity(mesh.nCells()));
    volScalarField::Boundary& heBf = he.boundaryFieldRef();
    PtrList<scalarField> TFaces(heBf.size());
    forAll(heBf, patchi)
    {
        TFaces.set(patchi, new scalarField(T.boundaryField()[patchi]));
    }

    // The maximum first, then the minimum; both clip before the report so
    // that the temperatures are taken of the final values.
    report upperReport(true), lowerReport(false);
    for (const bool upper : {true, false})
    {
        const word key(upper ? "TMax" : "TMin");
        if (!(upper ? hasMax : hasMin))
        {
            continue;
        }
        const scalar TLimit = dimensionedScalar(key, dict).value();
        report& r = upper ? upperReport : lowerReport;
        r.limit = TLimit;

        r.nCells = clipValues
        (
            he.primitiveFieldRef(),
            thermo.he(p, scalarField(mesh.nCells(), TLimit), cells),
            upper,
            T.primitiveFieldRef(),
            TLimit
        );

        forAll(heBf, patchi)
        {
            if (heBf[patchi].size())
            {
                const label n = clipValues
                (
                    heBf[patchi],
                    thermo.he
                    (
                        p.boundaryField()[patchi],
                        scalarField(heBf[patchi].size(), TLimit),
                        patchi
                    ),
                    upper,
                    TFaces[patchi],
                    TLimit
                );
                r.nFaces += n;
                if (!heBf[patchi].coupled())
                {
                    r.nWallFaces += n;
                }
            }
        }
    }

    volScalarField::Boundary& TBf = T.boundaryFieldRef();
    forAll(TBf, patchi)
    {
        if (!TBf[patchi].fixesValue())
        {
            static_cast<scalarField&>(TBf[patchi]) = TFaces[patchi];
        }
    }

    // Temperatures of the clipped energy, found as the model finds them
    const scalarField TCells(thermo.THE(he, p, T, cells));
    for (const bool upper : {true, false})
    {
        if (upper ? hasMax : hasMin)
        {
            report& r = upper ? upperReport : lowerReport;
            extremum(TCells, r.cellExt, upper);
        }
    }
    forAll(heBf, patchi)
    {
        if (heBf[patchi].size())
        {
            const scalarField TPatch
            (
                thermo.THE
                (
                    heBf[patchi],
                    p.boundaryField()[patchi],
                    TFaces[patchi],
                    patchi
                )
            );
            extremum(TPatch, upperReport.faceExt, true);
            extremum(TPatch, lowerReport.faceExt, false);
        }
    }

    for (const bool upper : {true, false})
    {
        if (!(upper ? hasMax : hasMin))
        {
            continue;
        }
        report& r = upper ? upperReport : lowerReport;
        reduce(r.nCells, sumOp<label>());
        reduce(r.nFaces, sumOp<label>());
        if (upper)
        {
            reduce(r.cellExt, maxOp<scalar>());
            reduce(r.faceExt, maxOp<scalar>());
        }
        else
        {
            reduce(r.cellExt, minOp<scalar>());
            reduce(r.faceExt, minOp<scalar>());
        }

        const word ext(upper ? "Max" : "Min");
        Info<< mesh.name() << " " << he.name() << ext << " bounded in "
            << r.nCells << " cells and " << r.nFaces << " faces, "
            << "T" << ext << " (cell) = " << r.cellExt << ", "
            << "T" << ext << " (face) = " << r.faceExt << endl;

        recordBoundHits
        (
            mesh, "T", "T", ext, r.limit, r.nCells,
            returnReduce(r.nWallFaces, sumOp<label>())
        );
    }
}

} // End namespace Foam
