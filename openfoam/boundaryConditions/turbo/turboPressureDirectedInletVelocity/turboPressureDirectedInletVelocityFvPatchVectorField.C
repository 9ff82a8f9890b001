#include "turboPressureDirectedInletVelocityFvPatchVectorField.H"
#include "inletDirection.H"
#include "addToRunTimeSelectionTable.H"
#include "volFields.H"
#include "surfaceFields.H"

Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(p, iF),
    directionComputed_(false),
    phiName_("phi"),
    rhoName_("rho"),
    inletDirection_(p.size(), Zero),
    rCoor_(),
    circAng_(),
    merAng_()
{
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchVectorField(p, iF),
    directionComputed_(false),
    phiName_(dict.lookupOrDefault<word>("phi", "phi")),
    rhoName_(dict.lookupOrDefault<word>("rho", "rho")),
    inletDirection_("inletDirection", dict, p.size()),
    rCoor_(dict.get<scalarList>("rCoor")),
    circAng_(dict.get<scalarList>("circAng")),
    merAng_(dict.get<scalarList>("merAng"))
{
    checkRadialTable(dict, "rCoor", rCoor_, "circAng", circAng_.size());
    checkRadialTable(dict, "rCoor", rCoor_, "merAng", merAng_.size());
    fvPatchVectorField::operator=(vectorField("value", dict, p.size()));
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const turboPressureDirectedInletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchVectorField(ptf, p, iF, mapper),
    directionComputed_(ptf.directionComputed_),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_, mapper),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_)
{
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const turboPressureDirectedInletVelocityFvPatchVectorField& ptf
)
:
    fixedValueFvPatchVectorField(ptf),
    directionComputed_(ptf.directionComputed_),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_)
{
}


Foam::turboPressureDirectedInletVelocityFvPatchVectorField::turboPressureDirectedInletVelocityFvPatchVectorField
(
    const turboPressureDirectedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    fixedValueFvPatchVectorField(ptf, iF),
    directionComputed_(ptf.directionComputed_),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    rCoor_(ptf.rCoor_),
    circAng_(ptf.circAng_),
    merAng_(ptf.merAng_)
{
}


void Foam::turboPressureDirectedInletVelocityFvPatchVectorField::autoMap(const fvPatchFieldMapper& m)
{
    fixedValueFvPatchVectorField::autoMap(m);
    inletDirection_.autoMap(m);
}


void Foam::turboPressureDirectedInletVelocityFvPatchVectorField::rmap
(
    const fvPatchVectorField& ptf,
    const labelList& addr
)
{
    fixedValueFvPatchVectorField::rmap(ptf, addr);
    inletDirection_.rmap(refCast<const turboPressureDirectedInletVelocityFvPatchVectorField>(ptf).inletDirection_, addr);
}


void Foam::turboPressureDirectedInletVelocityFvPatchVectorField::updateCoeffs()
{
    if (updated())
    {
        return;
    }

    if (!directionComputed_)
    {
        Info<< "Computing inletVelocityDirection distribution on patch: "
            << patch().name() << " ... ";

        const vectorField& Cf = patchFaceCentres(patch());
        inletDirection_ = inletDirectionFromTable(Cf, rCoor_, circAng_, merAng_);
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


void Foam::turboPressureDirectedInletVelocityFvPatchVectorField::write(Ostream& os) const
{
    fvPatchVectorField::write(os);
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
    os.writeEntryIfDifferent<word>("rho", "rho", rhoName_);
    os.writeEntry("circAng", circAng_);
    os.writeEntry("merAng", merAng_);
    os.writeEntry("rCoor", rCoor_);
    inletDirection_.writeEntry("inletDirection", os);
    writeEntry("value", os);
}


void Foam::turboPressureDirectedInletVelocityFvPatchVectorField::operator=(const fvPatchField<vector>& pvf)
{
    fvPatchField<vector>::operator=(inletDirection_*(inletDirection_ & pvf));
}


namespace Foam
{
    makePatchTypeField(fvPatchVectorField, turboPressureDirectedInletVelocityFvPatchVectorField);
}
