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
    mixedFvPatchVectorField(p, iF),
    phiName_("phi"),
    rhoName_("rho"),
    inletDirection_(p.size(), Zero),
    directionComputed_(false),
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
    mixedFvPatchVectorField(p, iF),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    rhoName_(dict.lookupOrDefault<word>("rho", "rho")),
    inletDirection_(p.size(), Zero),
    directionComputed_(false),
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
    mixedFvPatchVectorField(ptf, p, iF, mapper),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_, mapper),
    directionComputed_(ptf.directionComputed_),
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
    mixedFvPatchVectorField(ptf),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    directionComputed_(ptf.directionComputed_),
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
    mixedFvPatchVectorField(ptf, iF),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    directionComputed_(ptf.directionComputed_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    axis_(ptf.axis_),
    origin_(ptf.origin_)
{}


void Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::autoMap(const fvPatchFieldMapper& m)
{
    mixedFvPatchVectorField::autoMap(m);
    inletDirection_.autoMap(m);
}


void Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::rmap
(
    const fvPatchVectorField& ptf,
    const labelList& addr
)
{
    mixedFvPatchVectorField::rmap(ptf, addr);
    inletDirection_.rmap(refCast<const turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField>(ptf).inletDirection_, addr);
}


void Foam::turboPressureUniformDirectedInletOutletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    if (!directionComputed_)
    {
        if (mag(axis_) == 0)
        {
            FatalErrorInFunction
                << "axis needs to be nonzero vector"
                << " in file " << internalField().objectPath()
                << exit(FatalError);
        }

        Info<< "Computing inletVelocityDirection distribution on patch: "
            << patch().name() << " ... ";

        const vectorField& Cf = patchFaceCentres(patch());
        inletDirection_ =
            inletDirectionFromAxis(Cf, axis_, origin_, circAng_, merAng_, false);
        directionComputed_ = true;

        Info<< "done" << endl;
    }

    const surfaceScalarField& phi = db().lookupObject<surfaceScalarField>(phiName_);
    const fvsPatchField<scalar>& phip = patch().patchField<surfaceScalarField, scalar>(phi);

    vectorField Uin(fluxVelocity(patch(), phi, inletDirection_));
    if (!perDensity(patch(), phi, rhoName_, Uin))
    {
        FatalErrorInFunction
            << "dimensions of phi are not correct" << nl
            << "    on patch " << patch().name()
            << " of field " << internalField().name()
            << " in file " << internalField().objectPath()
            << exit(FatalError);
    }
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
