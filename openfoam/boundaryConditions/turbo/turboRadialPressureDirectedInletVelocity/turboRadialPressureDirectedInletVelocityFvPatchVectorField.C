#include "turboRadialPressureDirectedInletVelocityFvPatchVectorField.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "inletDirection.H"

Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::
turboRadialPressureDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(p, iF),
    phiName_("phi"),
    rhoName_("rho"),
    inletDirection_(p.size(), Zero),
    axis_(1, 0, 0),
    cofr_(Zero),
    radAng_(90),
    directionComputed_(false)
{}


Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::
turboRadialPressureDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchVectorField(p, iF),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    rhoName_(dict.lookupOrDefault<word>("rho", "rho")),
    inletDirection_("inletDirection", dict, p.size()),
    axis_(dict.get<vector>("axis")),
    cofr_(dict.lookupOrDefault<point>("cofr", Zero)),
    radAng_(dict.lookupOrDefault<scalar>("radAng", 90)),
    directionComputed_(false)
{
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
}


Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::
turboRadialPressureDirectedInletVelocityFvPatchVectorField
(
    const turboRadialPressureDirectedInletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchVectorField(ptf, p, iF, mapper),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_, mapper),
    axis_(ptf.axis_),
    cofr_(ptf.cofr_),
    radAng_(ptf.radAng_),
    directionComputed_(ptf.directionComputed_)
{}


Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::
turboRadialPressureDirectedInletVelocityFvPatchVectorField
(
    const turboRadialPressureDirectedInletVelocityFvPatchVectorField& ptf
)
:
    fixedValueFvPatchVectorField(ptf),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    axis_(ptf.axis_),
    cofr_(ptf.cofr_),
    radAng_(ptf.radAng_),
    directionComputed_(ptf.directionComputed_)
{}


Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::
turboRadialPressureDirectedInletVelocityFvPatchVectorField
(
    const turboRadialPressureDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(ptf, iF),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    axis_(ptf.axis_),
    cofr_(ptf.cofr_),
    radAng_(ptf.radAng_),
    directionComputed_(ptf.directionComputed_)
{}


void Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::autoMap
(
    const fvPatchFieldMapper& m
)
{
    fixedValueFvPatchVectorField::autoMap(m);
    inletDirection_.autoMap(m);
}


void Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::rmap
(
    const fvPatchVectorField& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchVectorField::rmap(ptf, addr);
    inletDirection_.rmap
    (
        refCast<const turboRadialPressureDirectedInletVelocityFvPatchVectorField>(ptf)
       .inletDirection_,
        addr
    );
}


void Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    if (!directionComputed_)
    {
        Info<< "Computing inletVelocityDirection distribution on patch: "
            << patch().name() << " ... ";
        Info<< "axis   = " << axis_ << endl;
        Info<< "radAng = " << radAng_ << endl;

        const vectorField& Cf = patchFaceCentres(patch());

        const scalar pi = 3.141592653589793;
        forAll(Cf, facei)
        {
            const vector& C = Cf[facei];
            vector t(Zero);
            if (axis_ == vector(1, 0, 0))
            {
                const scalar b = (90 - radAng_)*pi/180;
                const scalar dy = cofr_.y() - C.y(), dz = cofr_.z() - C.z();
                t = vector(0, dy*cos(b) - dz*sin(b), dy*sin(b) + dz*cos(b));
            }
            else if (axis_ == vector(0, 1, 0))
            {
                const scalar b = (90 - radAng_)*pi/180;
                const scalar dx = cofr_.x() - C.x(), dz = cofr_.z() - C.z();
                t = vector(dx*cos(b) - dz*sin(b), 0, dx*sin(b) + dz*cos(b));
            }
            else if (axis_ == vector(0, 0, 1))
            {
                const scalar g = radAng_*-pi/180;
                const scalar dx = cofr_.x() - C.x(), dy = cofr_.y() - C.y();
                t = vector(dx*cos(g) - dy*sin(g), dx*sin(g) + dy*cos(g), 0);
            }
            else
            {
                FatalErrorInFunction
                    << "you set axis parameter to " << axis_ << endl
                    << "axis parameter has to be set to (1,0,0) or (0,1,0) or (0,0,1)"
                    << "\n    on patch " << patch().name()
                    << " of field " << internalField().name()
                    << " in file " << internalField().objectPath()
                    << exit(FatalError);
            }
            // A face on the line through cofr along the axis has no direction
            const scalar l = mag(t);
            inletDirection_[facei] = l > 0 ? t/l : vector(Zero);
        }

        Info<< "done" << endl;
        directionComputed_ = true;
    }

    const surfaceScalarField& phi = db().lookupObject<surfaceScalarField>(phiName_);
    const fvsPatchField<scalar>& phip = patch().patchField<surfaceScalarField, scalar>(phi);
    const scalarField invNdA(inverseNormalArea(patch(), inletDirection_));

    if (phi.dimensions() == dimVelocity*dimArea)
    {
        operator==(inletDirection_*phip*invNdA);
    }
    else if (phi.dimensions() == dimDensity*dimVelocity*dimArea)
    {
        const fvPatchScalarField& rhop =
            patch().lookupPatchField<volScalarField, scalar>(rhoName_);
        operator==(inletDirection_*(1.0 - pos(phip))*phip*invNdA/rhop);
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


void Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::write
(
    Ostream& os
) const
{
    fvPatchVectorField::write(os);
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
    os.writeEntryIfDifferent<word>("rho", "rho", rhoName_);
    os.writeEntry("axis", axis_);
    os.writeEntry("cofr", cofr_);
    os.writeEntry("radAng", radAng_);
    inletDirection_.writeEntry("inletDirection", os);
    writeEntry("value", os);
}


void Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::operator=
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
        turboRadialPressureDirectedInletVelocityFvPatchVectorField
    );
}
