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
    directedInletVelocityFvPatchVectorField(p, iF),
    axis_(1, 0, 0),
    cofr_(Zero),
    radAng_(90)
{}


Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::
turboRadialPressureDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    directedInletVelocityFvPatchVectorField(p, iF, dict, readsPhiAndRho, true),
    axis_(dict.get<vector>("axis")),
    cofr_(dict.lookupOrDefault<point>("cofr", Zero)),
    radAng_(dict.lookupOrDefault<scalar>("radAng", 90))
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
    directedInletVelocityFvPatchVectorField(ptf, p, iF, mapper),
    axis_(ptf.axis_),
    cofr_(ptf.cofr_),
    radAng_(ptf.radAng_)
{}


Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::
turboRadialPressureDirectedInletVelocityFvPatchVectorField
(
    const turboRadialPressureDirectedInletVelocityFvPatchVectorField& ptf
)
:
    directedInletVelocityFvPatchVectorField(ptf),
    axis_(ptf.axis_),
    cofr_(ptf.cofr_),
    radAng_(ptf.radAng_)
{}


Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::
turboRadialPressureDirectedInletVelocityFvPatchVectorField
(
    const turboRadialPressureDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    directedInletVelocityFvPatchVectorField(ptf, iF),
    axis_(ptf.axis_),
    cofr_(ptf.cofr_),
    radAng_(ptf.radAng_)
{}


Foam::tmp<Foam::vectorField>
Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::faceDirections
(
    const char* function
) const
{
    Info<< "axis   = " << axis_ << endl;
    Info<< "radAng = " << radAng_ << endl;

    const vectorField& Cf = patchFaceCentres(patch());
    tmp<vectorField> td(new vectorField(Cf.size()));
    vectorField& d = td.ref();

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
            FatalError(function, __FILE__, __LINE__)
                << "you set axis parameter to " << axis_ << endl
                << "axis parameter has to be set to (1,0,0) or (0,1,0) or (0,0,1)"
                << "\n    on patch " << patch().name()
                << " of field " << internalField().name()
                << " in file " << internalField().objectPath()
                << exit(FatalError);
        }
        // A face on the line through cofr along the axis has no direction
        const scalar l = mag(t);
        d[facei] = l > 0 ? t/l : vector(Zero);
    }

    return td;
}


void Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    updateDirection(FUNCTION_NAME);

    const surfaceScalarField& phi = flux();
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
        fatalOnPatch(FUNCTION_NAME, "dimensions of phi are not correct");
    }

    fixedValueFvPatchVectorField::updateCoeffs();
}


void Foam::turboRadialPressureDirectedInletVelocityFvPatchVectorField::write
(
    Ostream& os
) const
{
    fvPatchVectorField::write(os);
    writeFluxNames(os);
    os.writeEntry("axis", axis_);
    os.writeEntry("cofr", cofr_);
    os.writeEntry("radAng", radAng_);
    inletDirection_.writeEntry("inletDirection", os);
    writeEntry("value", os);
}


namespace Foam
{
    makePatchTypeField
    (
        fvPatchVectorField,
        turboRadialPressureDirectedInletVelocityFvPatchVectorField
    );
}
