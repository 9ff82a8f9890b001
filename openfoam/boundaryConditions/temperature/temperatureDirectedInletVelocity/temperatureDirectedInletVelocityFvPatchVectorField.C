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
    directedInletVelocityFvPatchVectorField(p, iF),
    TName_("T"),
    T0_(p.size(), Zero),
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
    directedInletVelocityFvPatchVectorField(p, iF, dict, readsPhi, false),
    TName_(dict.lookupOrDefault<word>("T", "T")),
    T0_("T0", dict, p.size()),
    cylindricalCS_(false),
    omega_(Zero)
{
    // Read in the order the entries have always been asked for
    patchType() = dict.lookupOrDefault<word>("patchType", word::null);
    inletDirection_ = vectorField("inletDirection", dict, p.size());
    cylindricalCS_ = dict.get<Switch>("cylindricalCS");
    omega_ = dict.get<vector>("omega");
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
    directedInletVelocityFvPatchVectorField(ptf, p, iF, mapper),
    TName_(ptf.TName_),
    T0_(ptf.T0_, mapper),
    cylindricalCS_(ptf.cylindricalCS_),
    omega_(ptf.omega_)
{}


Foam::temperatureDirectedInletVelocityFvPatchVectorField::
temperatureDirectedInletVelocityFvPatchVectorField
(
    const temperatureDirectedInletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    TName_(ptf.TName_),
    T0_(ptf.T0_),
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
    directedInletVelocityFvPatchVectorField(ptf, iF),
    TName_(ptf.TName_),
    T0_(ptf.T0_),
    cylindricalCS_(ptf.cylindricalCS_),
    omega_(ptf.omega_)
{}


void Foam::temperatureDirectedInletVelocityFvPatchVectorField::autoMap
(
    const fvPatchFieldMapper& m
)
{
    directedInletVelocityFvPatchVectorField::autoMap(m);
    T0_.autoMap(m);
}


void Foam::temperatureDirectedInletVelocityFvPatchVectorField::rmap
(
    const fvPatchVectorField& ptf,
    const labelList& addr
)
{
    directedInletVelocityFvPatchVectorField::rmap(ptf, addr);
    T0_.rmap(refCast<const temperatureDirectedInletVelocityFvPatchVectorField>(ptf).T0_, addr);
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

    const surfaceScalarField& phi = flux();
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
        fatalOnPatch(FUNCTION_NAME, "dimensions of phi are not correct");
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


namespace Foam
{
    makePatchTypeField
    (
        fvPatchVectorField,
        temperatureDirectedInletVelocityFvPatchVectorField
    );
}
