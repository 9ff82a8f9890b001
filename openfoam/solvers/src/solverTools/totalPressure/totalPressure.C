#include "totalPressure.H"

namespace Foam
{

// Patch values are written directly: every patch of pTot carries p + 1/2 rho |U|^2.
template<class Density>
static void update
(
    volScalarField& pTot,
    const volScalarField& p,
    const volVectorField& U,
    const Density& rho
)
{
    Info<< "Calculating pTot ...";

    scalarField& cells = pTot.primitiveFieldRef();
    forAll(cells, celli)
    {
        cells[celli] = p[celli] + 0.5*rho.cell(celli)*magSqr(U[celli]);
    }

    forAll(pTot.boundaryField(), patchi)
    {
        fvPatchScalarField& pTotp = pTot.boundaryFieldRef()[patchi];
        const fvPatchScalarField& pp = p.boundaryField()[patchi];
        const fvPatchVectorField& Up = U.boundaryField()[patchi];
        forAll(pTotp, facei)
        {
            pTotp[facei] =
                pp[facei] + 0.5*rho.face(patchi, facei)*magSqr(Up[facei]);
        }
    }

    Info<< " DONE" << endl;
}


namespace
{
struct unitDensity
{
    scalar cell(label) const { return 1; }
    scalar face(label, label) const { return 1; }
};

struct fieldDensity
{
    const volScalarField& rho;
    scalar cell(label celli) const { return rho[celli]; }
    scalar face(label patchi, label facei) const
    {
        return rho.boundaryField()[patchi][facei];
    }
};
}


void updateTotalPressure
(
    volScalarField& pTot,
    const volScalarField& p,
    const volVectorField& U
)
{
    update(pTot, p, U, unitDensity());
}


void updateTotalPressure
(
    volScalarField& pTot,
    const volScalarField& p,
    const volVectorField& U,
    const volScalarField& rho
)
{
    update(pTot, p, U, fieldDensity{rho});
}

} // End namespace Foam
