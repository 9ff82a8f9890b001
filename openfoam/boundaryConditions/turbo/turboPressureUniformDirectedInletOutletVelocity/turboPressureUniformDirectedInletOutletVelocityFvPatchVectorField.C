#include "turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField.H"
#include "inletDirection.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(p, iF),
    angles_(vector(Zero))
{
    refValue() = *this;
    refGrad() = Zero;
    valueFraction() = 0.0;
}


Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    directedInletVelocityFvPatchVectorField(p, iF, dict, readsPhiAndRho, false),
    angles_(dict)
{
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
    angles_.readAngles(dict);
    refValue() = *this;
    refGrad() = Zero;
    valueFraction() = 0.0;
}


Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    directedInletVelocityFvPatchVectorField(ptf, p, iF, mapper),
    angles_(ptf.angles_)
{}


Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    angles_(ptf.angles_)
{}


Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(ptf, iF),
    angles_(ptf.angles_)
{}


void Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::checkDirectionInputs
(
    const char* function
) const
{
    checkAxis(function, angles_.axis);
}


Foam::tmp<Foam::vectorField>
Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::faceDirections(const char*) const
{
    return angles_.directions(patchFaceCentres(patch()), false);
}


void Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    updateDirection(FUNCTION_NAME);

    const surfaceScalarField& phi = flux();
    const fvsPatchField<scalar>& phip = patch().patchField<surfaceScalarField, scalar>(phi);

    vectorField Uin(fluxVelocity(patch(), phi, inletDirection_));
    perFluxDensity(FUNCTION_NAME, Uin);
    refValue() = Uin;
    valueFraction() = 1.0 - pos0(phip);

    mixedFvPatchVectorField::updateCoeffs();
}


void Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::write(Ostream& os) const
{
    fvPatchVectorField::write(os);
    os.writeEntry("phi", phiName_);
    os.writeEntry("rho", rhoName_);
    angles_.write(os);
    writeEntry("value", os);
}


void Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::operator=(const fvPatchField<vector>& pvf)
{
    fvPatchField<vector>::operator=
    (
        valueFraction()*(inletDirection_*(inletDirection_ & pvf))
      + (1 - valueFraction())*pvf
    );
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField);
}
