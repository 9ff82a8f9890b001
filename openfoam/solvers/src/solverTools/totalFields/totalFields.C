#include "totalFields.H"
#include "fvc.H"

namespace Foam
{

meanHeatCapacities::meanHeatCapacities(const basicThermo& thermo)
:
    Cp("CpMean", thermo.Cp()().average()),
    Cv("CvMean", thermo.Cv()().average()),
    gamma(Cp.value()/Cv.value()),
    R(Cp.value() - Cv.value()),
    // An incompressible equation of state has Cp = Cv: no isentropic exponent
    kappa(gamma > 1 ? gamma/(gamma - 1) : 0)
{}


tmp<volScalarField> isentropicTotalPressure
(
    const volScalarField& p,
    const volVectorField& U,
    const volScalarField& T,
    const volScalarField& Cp,
    const volScalarField& Cv
)
{
    const volScalarField gammaf(Cp/Cv);
    const volScalarField a(pow(gammaf*(Cp - Cv)*T, 0.5));
    return
        p*pow
        (
            1.0 + ((gammaf - 1.0)/2.0)*pow(mag(U)/a, 2),
            gammaf/(gammaf - 1.0)
        );
}


tmp<volScalarField> totalTemperatureExpression
(
    const volScalarField& T,
    const volVectorField& U,
    const volScalarField& Cp,
    const volScalarField& Cv
)
{
    const volScalarField gammaf(Cp/Cv);
    return
        T*(1.0 + 0.5*(gammaf - 1.0)*sqr(mag(U)/sqrt(gammaf*(Cp - Cv)*T)));
}


autoPtr<volScalarField> newMachNumberField(const word& name, const fvMesh& mesh)
{
    return autoPtr<volScalarField>
    (
        new volScalarField
        (
            IOobject
            (
                name,
                mesh.time().timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::AUTO_WRITE
            ),
            mesh,
            dimensionedScalar(dimless, Zero)
        )
    );
}


autoPtr<volScalarField> newFieldCopy(const word& name, const volScalarField& field)
{
    const fvMesh& mesh = field.mesh();
    return autoPtr<volScalarField>
    (
        new volScalarField
        (
            IOobject
            (
                name,
                mesh.time().timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::AUTO_WRITE
            ),
            field
        )
    );
}


// The bracket 1 + (gamma - 1)/2 |U|^2/(gamma R T) of both total quantities.
static inline scalar stagnationRatio
(
    const meanHeatCapacities& m,
    const vector& U,
    const scalar T
)
{
    return 1 + ((m.gamma - 1)*0.5)*magSqr(U)/(m.gamma*m.R*T);
}


void updateIsentropicTotalPressure
(
    volScalarField& pTot,
    const volScalarField& p,
    const volVectorField& U,
    const volScalarField& T,
    const meanHeatCapacities& means
)
{
    Info<< "Calculating pTot ...";

    scalarField& cells = pTot.primitiveFieldRef();
    forAll(cells, celli)
    {
        cells[celli] =
            p[celli]*Foam::pow(stagnationRatio(means, U[celli], T[celli]), means.kappa);
    }

    forAll(pTot.boundaryField(), patchi)
    {
        fvPatchScalarField& pTotp = pTot.boundaryFieldRef()[patchi];
        const fvPatchScalarField& pp = p.boundaryField()[patchi];
        const fvPatchVectorField& Up = U.boundaryField()[patchi];
        const fvPatchScalarField& Tp = T.boundaryField()[patchi];
        forAll(pTotp, facei)
        {
            pTotp[facei] =
                pp[facei]
               *Foam::pow(stagnationRatio(means, Up[facei], Tp[facei]), means.kappa);
        }
    }

    Info<< " DONE" << endl;
}


void updateTotalTemperature
(
    volScalarField& TTot,
    const volScalarField& T,
    const volVectorField& U,
    const meanHeatCapacities& means
)
{
    Info<< "Calculating TTot ...";

    scalarField& cells = TTot.primitiveFieldRef();
    forAll(cells, celli)
    {
        cells[celli] = T[celli]*stagnationRatio(means, U[celli], T[celli]);
    }

    forAll(TTot.boundaryField(), patchi)
    {
        fvPatchScalarField& TTotp = TTot.boundaryFieldRef()[patchi];
        const fvPatchVectorField& Up = U.boundaryField()[patchi];
        const fvPatchScalarField& Tp = T.boundaryField()[patchi];
        forAll(TTotp, facei)
        {
            TTotp[facei] = Tp[facei]*stagnationRatio(means, Up[facei], Tp[facei]);
        }
    }

    Info<< "DONE" << endl;
}


void updateMachNumber
(
    volScalarField& Mach,
    const volVectorField& U,
    const volScalarField& T,
    const meanHeatCapacities& means
)
{
    const scalar gammaR = means.gamma*means.R;

    scalarField& cells = Mach.primitiveFieldRef();
    forAll(cells, celli)
    {
        cells[celli] = mag(U[celli])/Foam::sqrt(gammaR*T[celli]);
    }

    forAll(Mach.boundaryField(), patchi)
    {
        fvPatchScalarField& Machp = Mach.boundaryFieldRef()[patchi];
        const fvPatchVectorField& Up = U.boundaryField()[patchi];
        const fvPatchScalarField& Tp = T.boundaryField()[patchi];
        forAll(Machp, facei)
        {
            Machp[facei] = mag(Up[facei])/Foam::sqrt(gammaR*Tp[facei]);
        }
    }
}


label warnNonPositiveTemperature(const volScalarField& T)
{
    label n = 0;
    for (const scalar t : T.primitiveField())
    {
        if (!(t > 0))
        {
            ++n;
        }
    }
    reduce(n, sumOp<label>());

    if (n)
    {
        WarningInFunction
            << n << " cells with non-positive " << T.name()
            << ": total fields and Mach numbers are not finite there" << endl;
    }
    return n;
}

} // End namespace Foam
