#include "turboPressureUniformDirectedInletVelocityFvPatchVectorField.H"
#include "inletDirection.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(p, iF),
    phiName_("phi"),
    rhoName_("rho"),
    inletDirection_(p.size(), Zero),
    directionComputed_(false),
    circAng_(0),
    merAng_(0),
    axis_(Zero),
    origin_(Zero)
{}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchVectorField(p, iF),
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
    merAng_ = dict.get<scalar>("merAng");}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchVectorField(ptf, p, iF, mapper),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_, mapper),
    directionComputed_(ptf.directionComputed_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    axis_(ptf.axis_),
    origin_(ptf.origin_)
{}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletVelocityFvPatchVectorField& ptf
)
:
    fixedValueFvPatchVectorField(ptf),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    directionComputed_(ptf.directionComputed_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    axis_(ptf.axis_),
    origin_(ptf.origin_)
{}


Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::turboPressureUniformDirectedInletVelocityFvPatchVectorField
(
    const turboPressureUniformDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(ptf, iF),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    directionComputed_(ptf.directionComputed_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_),
    axis_(ptf.axis_),
    origin_(ptf.origin_)
{}


void Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::autoMap(const fvPatchFieldMapper& m)
{
    fixedValueFvPatchVectorField::autoMap(m);
    inletDirection_.autoMap(m);
}


void Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::rmap
(
    const fvPatchVectorField& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchVectorField::rmap(ptf, addr);
    inletDirection_.rmap(refCast<const turboPressureUniformDirectedInletVelocityFvPatchVectorField>(ptf).inletDirection_, addr);
}


void Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::updateCoeffs()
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
    operator==(Uin);

    fixedValueFvPatchVectorField::updateCoeffs();
}


void Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::write(Ostream& os) const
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


void Foam::turboPressureUniformDirectedInletVelocityFvPatchVectorField::operator=(const fvPatchField<vector>& pvf)
{
    fvPatchField<vector>::operator=(inletDirection_*(inletDirection_ & pvf));
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboPressureUniformDirectedInletVelocityFvPatchVectorField);
}
