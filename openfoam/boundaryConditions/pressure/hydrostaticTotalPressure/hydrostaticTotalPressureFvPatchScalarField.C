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
    totalInletFvPatchScalarField(p, iF),
    pInletCenter_(0)
{}


Foam::hydrostaticTotalPressureFvPatchScalarField::hydrostaticTotalPressureFvPatchScalarField
(
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const dictionary& dict
)
:
    totalInletFvPatchScalarField(p, iF, dict),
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

    readValueOrTotal(dict);
}


Foam::hydrostaticTotalPressureFvPatchScalarField::hydrostaticTotalPressureFvPatchScalarField
(
    const hydrostaticTotalPressureFvPatchScalarField& ptf,
    const fvPatch& p,
    const DimensionedField<scalar, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    totalInletFvPatchScalarField(ptf, p, iF, mapper),
    pInletCenter_(ptf.pInletCenter_)
{}


Foam::hydrostaticTotalPressureFvPatchScalarField::hydrostaticTotalPressureFvPatchScalarField
(
    const hydrostaticTotalPressureFvPatchScalarField& ptf
)
:
    totalInletFvPatchScalarField(ptf),
    pInletCenter_(ptf.pInletCenter_)
{}


Foam::hydrostaticTotalPressureFvPatchScalarField::hydrostaticTotalPressureFvPatchScalarField
(
    const hydrostaticTotalPressureFvPatchScalarField& ptf,
    const DimensionedField<scalar, volMesh>& iF
)
:
    totalInletFvPatchScalarField(ptf, iF),
    pInletCenter_(ptf.pInletCenter_)
{}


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
            total_[facei] = pInletCenter_ - (Cf[facei].z() - zc)*9.81;
        }

        Info<< "done" << endl;
        computed_ = true;
    }

    const fvsPatchField<scalar>& phip = patchFlux();

    operator==(total_ - 0.5*(1.0 - pos(phip))*magSqr(Up));

    fixedValueFvPatchScalarField::updateCoeffs();
}


void Foam::hydrostaticTotalPressureFvPatchScalarField::write(Ostream& os) const
{
    fvPatchScalarField::write(os);
    writeFieldNames(os);
    os.writeEntry("pInletCenter", pInletCenter_);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField(fvPatchScalarField, hydrostaticTotalPressureFvPatchScalarField);
}
