#include "temperatureDirectedInletVelocityFvPatchVectorField.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "basicThermo.H"

namespace
{
    // 2^-52: the stabiliser of the face-normal flux and the least temperature drop
    constexpr Foam::scalar machineEpsilon = 2.220446049250313e-16;
}

Foam::temperatureDirectedInletVelocityFvPatchVectorField::
temperatureDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(p, iF),
    phiName_("phi"),
    TName_("T"),
    T0_(p.size(), Zero),
    inletDirection_(p.size(), Zero),
    cylindricalCS_(false),
    omega_(Zero)
{}


Foam::temperatureDirectedInletVelocityFvPatchVectorField::
temperatureDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchVectorField(p, iF, dict, false),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    TName_(dict.lookupOrDefault<word>("T", "T")),
    T0_("T0", dict, p.size()),
    inletDirection_("inletDirection", dict, p.size()),
    cylindricalCS_(dict.get<Switch>("cylindricalCS")),
    omega_(dict.get<vector>("omega"))
{
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
}


Foam::temperatureDirectedInletVelocityFvPatchVectorField::
temperatureDirectedInletVelocityFvPatchVectorField
(
    const temperatureDirectedInletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchVectorField(ptf, p, iF, mapper),
    phiName_(ptf.phiName_),
    TName_(ptf.TName_),
    T0_(ptf.T0_, mapper),
    inletDirection_(ptf.inletDirection_, mapper),
    cylindricalCS_(ptf.cylindricalCS_),
    omega_(ptf.omega_)
{}


Foam::temperatureDirectedInletVelocityFvPatchVectorField::
temperatureDirectedInletVelocityFvPatchVectorField
(
    const temperatureDirectedInletVelocityFvPatchVectorField& ptf
)
:
    fixedValueFvPatchVectorField(ptf),
    phiName_(ptf.phiName_),
    TName_(ptf.TName_),
    T0_(ptf.T0_),
    inletDirection_(ptf.inletDirection_),
    cylindricalCS_(ptf.cylindricalCS_),
    omega_(ptf.omega_)
{}


Foam::temperatureDirectedInletVelocityFvPatchVectorField::
temperatureDirectedInletVelocityFvPatchVectorField
(
    const temperatureDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(ptf, iF),
    phiName_(ptf.phiName_),
    TName_(ptf.TName_),
    T0_(ptf.T0_),
    inletDirection_(ptf.inletDirection_),
    cylindricalCS_(ptf.cylindricalCS_),
    omega_(ptf.omega_)
{}


void Foam::temperatureDirectedInletVelocityFvPatchVectorField::autoMap
(
    const fvPatchFieldMapper& m
)
{
    fixedValueFvPatchVectorField::autoMap(m);
    T0_.autoMap(m);
    inletDirection_.autoMap(m);
}


void Foam::temperatureDirectedInletVelocityFvPatchVectorField::rmap
(
    const fvPatchVectorField& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchVectorField::rmap(ptf, addr);

    const temperatureDirectedInletVelocityFvPatchVectorField& tiptf =
        refCast<const temperatureDirectedInletVelocityFvPatchVectorField>(ptf);

    T0_.rmap(tiptf.T0_, addr);
    inletDirection_.rmap(tiptf.inletDirection_, addr);
}


void Foam::temperatureDirectedInletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    const vectorField& Cf = patch().Cf();
    const vectorField w(omega_ ^ Cf);

    // A direction of zero length stays zero instead of becoming a division by zero
    const vectorField d(inletDirection_/max(mag(inletDirection_), VSMALL));

    vectorField e(d);
    if (cylindricalCS_)
    {
        forAll(e, facei)
        {
            const scalar x = Cf[facei].x();
            const scalar y = Cf[facei].y();
            const scalar r = Foam::sqrt(x*x + y*y);

            if (r > 0)
            {
                e[facei].x() = (x*d[facei].x() - y*d[facei].y())/r;
                e[facei].y() = (y*d[facei].x() + x*d[facei].y())/r;
            }
            else
            {
                e[facei].x() = 0;
                e[facei].y() = 0;
            }
        }
    }

    const surfaceScalarField& phi =
        db().lookupObject<surfaceScalarField>(phiName_);
    const fvsPatchScalarField& phip = phi.boundaryField()[patch().index()];

    if (phi.dimensions() == dimVelocity*dimArea)
    {
        const scalarField s
        (
            stabilise((patch().nf() & inletDirection_)*patch().magSf(), machineEpsilon)
        );

        operator==(inletDirection_*phip/s - w);
    }
    else if (phi.dimensions() == dimDensity*dimVelocity*dimArea)
    {
        const fvPatchScalarField& Tp =
            patch().lookupPatchField<volScalarField, scalar>(TName_);

        const basicThermo& thermo =
            db().lookupObject<basicThermo>(basicThermo::dictName);

        const volScalarField Cp(thermo.Cp());
        const scalarField& Cpp = Cp.boundaryField()[patch().index()];

        operator==(e*sqrt((2.0*Cpp)*max(T0_ - Tp, machineEpsilon)) - w);
    }
    else
    {
        FatalErrorInFunction
            << "dimensions of phi are not correct"
            << "\n    on patch " << patch().name()
            << " of field " << internalField().name()
            << " in file " << internalField().objectPath()
            << exit(FatalError);
    }

    fixedValueFvPatchVectorField::updateCoeffs();
}


void Foam::temperatureDirectedInletVelocityFvPatchVectorField::write(Ostream& os) const
{
    fvPatchVectorField::write(os);
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
    os.writeEntryIfDifferent<word>("T", "T", TName_);
    os.writeEntry("cylindricalCS", cylindricalCS_);
    os.writeEntry("omega", omega_);
    T0_.writeEntry("T0", os);
    inletDirection_.writeEntry("inletDirection", os);
    writeEntry("value", os);
}


void Foam::temperatureDirectedInletVelocityFvPatchVectorField::operator=
(
    const fvPatchField<vector>& pvf
)
{
    fvPatchField<vector>::operator=(inletDirection_*(inletDirection_ & pvf));
}


namespace Foam
{
    makePatchTypeField
    (
        fvPatchVectorField,
        temperatureDirectedInletVelocityFvPatchVectorField
    );
}
