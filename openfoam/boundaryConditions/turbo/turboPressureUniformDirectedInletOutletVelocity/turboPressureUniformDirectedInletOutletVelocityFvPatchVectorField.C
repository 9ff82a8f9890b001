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
    circAng_(0),
    merAng_(0),
    axis_(Zero),
    origin_(Zero)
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
    directedInletVelocityFvPatchVectorField(p, iF, dict, false),
    circAng_(0),
    merAng_(0),
    axis_(dict.get<vector>("axis")),
    origin_(dict.lookupOrDefault<point>("origin", Zero))
{
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
    circAng_ = dict.get<scalar>("circAng");
    merAng_ = dict.get<scalar>("merAng");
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
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    axis_(ptf.axis_),
    origin_(ptf.origin_)
{}


Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    axis_(ptf.axis_),
    origin_(ptf.origin_)
{}


Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(ptf, iF),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    axis_(ptf.axis_),
    origin_(ptf.origin_)
{}


void Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::checkDirectionInputs
(
    const char* function
) const
{
    checkAxis(function, axis_);
}


Foam::tmp<Foam::vectorField>
Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::faceDirections(const char*) const
{
    return inletDirectionFromAxis
    (
        patchFaceCentres(patch()), axis_, origin_, circAng_, merAng_, false
    );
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
    os.writeEntry("axis", axis_);
    os.writeEntry("origin", origin_);
    os.writeEntry("circAng", circAng_);
    os.writeEntry("merAng", merAng_);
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
