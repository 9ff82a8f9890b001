#include "hydrostaticTotalPressureFvPatchScalarField.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "boundBox.H"

Foam::hydrostaticTotalPressureFvPatchScalarField::hydrostaticTotalPressureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchScalarField(p, iF),
    computed_(false),
    UName_("U"),
    phiName_("phi"),
    p0_(p.size(), Zero),
    pInletCenter_(0)
{}


Foam::hydrostaticTotalPressureFvPatchScalarField::hydrostaticTotalPressureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchScalarField(p, iF, dict, false),
    computed_(false),
    UName_(dict.lookupOrDefault<word>("U", "U")),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    p0_(p.size(), Zero),
    pInletCenter_(dict.lookupOrDefault<scalar>("pInletCenter", 0))
{
    if (!dict.found("pInletCenter"))
    {
        FatalError
        (
            "hydrostaticTotalPressureFvPatchScalarField::"
            "hydrostaticTotalPressureFvPatchScalarField()",
            "hydrostaticTotalPressureFvPatchScalarField",
            __LINE__
        )   << " keyword pInletCenter not found"
            << " in file " << iF.objectPath()
            << exit(FatalError, 1);
    }

    if (dict.found("value"))
    {
        fvPatchScalarField::operator=(scalarField("value", dict, p.size()));
    }
    else
    {
        fvPatchScalarField::operator=(p0_);
    }
}


Foam::hydrostaticTotalPressureFvPatchScalarField::hydrostaticTotalPressureFvPatchScalarField
(
    const hydrostaticTotalPressureFvPatchScalarField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchScalarField(ptf, p, iF, mapper),
    computed_(ptf.computed_),
    UName_(ptf.UName_),
    phiName_(ptf.phiName_),
    p0_(ptf.p0_, mapper),
    pInletCenter_(ptf.pInletCenter_)
{}


Foam::hydrostaticTotalPressureFvPatchScalarField::hydrostaticTotalPressureFvPatchScalarField
(
    const hydrostaticTotalPressureFvPatchScalarField& ptf
)
:
    fixedValueFvPatchScalarField(ptf),
    computed_(ptf.computed_),
    UName_(ptf.UName_),
    phiName_(ptf.phiName_),
    p0_(ptf.p0_),
    pInletCenter_(ptf.pInletCenter_)
{}


Foam::hydrostaticTotalPressureFvPatchScalarField::hydrostaticTotalPressureFvPatchScalarField
(
    const hydrostaticTotalPressureFvPatchScalarField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    fixedValueFvPatchScalarField(ptf, iF),
    computed_(ptf.computed_),
    UName_(ptf.UName_),
    phiName_(ptf.phiName_),
    p0_(ptf.p0_),
    pInletCenter_(ptf.pInletCenter_)
{}


void Foam::hydrostaticTotalPressureFvPatchScalarField::autoMap(const fvPatchFieldMapper& m)
{
    fixedValueFvPatchScalarField::autoMap(m);
    p0_.autoMap(m);
}


void Foam::hydrostaticTotalPressureFvPatchScalarField::rmap
(
    const fvPatchScalarField& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchScalarField::rmap(ptf, addr);
    p0_.rmap(refCast<const hydrostaticTotalPressureFvPatchScalarField>(ptf).p0_, addr);
}


void Foam::hydrostaticTotalPressureFvPatchScalarField::updateCoeffs()
{
    updateCoeffs(patch().lookupPatchField<volVectorField, vector>(UName_));
}


void Foam::hydrostaticTotalPressureFvPatchScalarField::updateCoeffs(const vectorField& Up)
{
    if (updated())
    {
        return;
    }

    if (!computed_)
    {
        const label patchi = patch().boundaryMesh().findPatchID(patch().name());
        const vectorField& Cf = patch().boundaryMesh().mesh().Cf().boundaryField()[patchi];

        // Reduced over all processors: the middle height of the whole patch
        const boundBox bb(patch().patch().localPoints(), true);
        const scalar zc = (bb.min().z() + bb.max().z())*0.5;

        forAll(Cf, facei)
        {
            p0_[facei] = pInletCenter_ - (Cf[facei].z() - zc)*9.81;
        }

        Info<< "done" << endl;
        computed_ = true;
    }

    const fvsPatchField<scalar>& phip =
        patch().lookupPatchField<surfaceScalarField, scalar>(phiName_);

    operator==(p0_ - 0.5*(1.0 - pos(phip))*magSqr(Up));

    fixedValueFvPatchScalarField::updateCoeffs();
}


void Foam::hydrostaticTotalPressureFvPatchScalarField::write(Ostream& os) const
{
    fvPatchScalarField::write(os);
    os.writeEntryIfDifferent<word>("U", "U", UName_);
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
    os.writeEntry("pInletCenter", pInletCenter_);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchScalarField, hydrostaticTotalPressureFvPatchScalarField);
}
