#include "directedInletVelocityFvPatchVectorField.H"
#include "inletDirection.H"

template<class PatchFieldBase>
Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::
directedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF
)
:
    PatchFieldBase(p, iF),
    phiName_("phi"),
    rhoName_("rho"),
    inletDirection_(p.size(), Zero),
    directionComputed_(false)
{}


template<class PatchFieldBase>
Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::
directedInletVelocityFvPatchVectorField
(
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const dictionary& dict,
    const fluxNames names,
    const bool readDirection
)
:
    PatchFieldBase(p, iF),
    phiName_(names == readsNoNames ? word("phi") : dict.lookupOrDefault<word>("phi", "phi")),
    rhoName_(names == readsPhiAndRho ? dict.lookupOrDefault<word>("rho", "rho") : word("rho")),
    inletDirection_
    (
        readDirection
      ? vectorField("inletDirection", dict, p.size())
      : vectorField(p.size(), Zero)
    ),
    directionComputed_(false)
{}


template<class PatchFieldBase>
Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::
directedInletVelocityFvPatchVectorField
(
    const directedInletVelocityFvPatchVectorField& ptf,
    const fvPatch& p,
    const DimensionedField<vector, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    PatchFieldBase(ptf, p, iF, mapper),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_, mapper),
    directionComputed_(ptf.directionComputed_)
{}


template<class PatchFieldBase>
Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::
directedInletVelocityFvPatchVectorField
(
    const directedInletVelocityFvPatchVectorField& ptf
)
:
    PatchFieldBase(ptf),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    directionComputed_(ptf.directionComputed_)
{}


template<class PatchFieldBase>
Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::
directedInletVelocityFvPatchVectorField
(
    const directedInletVelocityFvPatchVectorField& ptf,
    const DimensionedField<vector, volMesh>& iF
)
:
    PatchFieldBase(ptf, iF),
    phiName_(ptf.phiName_),
    rhoName_(ptf.rhoName_),
    inletDirection_(ptf.inletDirection_),
    directionComputed_(ptf.directionComputed_)
{}


template<class PatchFieldBase>
void Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::fatalOnPatch
(
    const char* function,
    const char* what
) const
{
    FatalError(function, __FILE__, __LINE__)
        << what << nl
        << "    on patch " << this->patch().name()
        << " of field " << this->internalField().name()
        << " in file " << this->internalField().objectPath()
        << exit(FatalError);
}


template<class PatchFieldBase>
void Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::checkAxis
(
    const char* function,
    const vector& axis
) const
{
    if (mag(axis) == 0)
    {
        FatalError(function, __FILE__, __LINE__)
            << "axis needs to be nonzero vector"
            << " in file " << this->internalField().objectPath()
            << exit(FatalError);
    }
}


template<class PatchFieldBase>
void Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::updateDirection
(
    const char* function
)
{
    if (directionComputed_)
    {
        return;
    }

    checkDirectionInputs(function);

    Info<< "Computing inletVelocityDirection distribution on patch: "
        << this->patch().name() << " ... ";

    inletDirection_ = faceDirections(function);
    directionComputed_ = true;

    Info<< "done" << endl;
}


template<class PatchFieldBase>
const Foam::surfaceScalarField&
Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::flux() const
{
    return this->db().template lookupObject<surfaceScalarField>(phiName_);
}


template<class PatchFieldBase>
void Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::perFluxDensity
(
    const char* function,
    vectorField& U
) const
{
    if (!perDensity(this->patch(), flux(), rhoName_, U))
    {
        fatalOnPatch(function, "dimensions of phi are not correct");
    }
}


template<class PatchFieldBase>
void Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::writeFluxNames
(
    Ostream& os
) const
{
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
    os.writeEntryIfDifferent<word>("rho", "rho", rhoName_);
}


template<class PatchFieldBase>
void Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::autoMap
(
    const fvPatchFieldMapper& m
)
{
    PatchFieldBase::autoMap(m);
    inletDirection_.autoMap(m);
}


template<class PatchFieldBase>
void Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::rmap
(
    const fvPatchField<vector>& ptf,
    const labelList& addr
)
{
    PatchFieldBase::rmap(ptf, addr);
    inletDirection_.rmap
    (
        refCast<const directedInletVelocityFvPatchVectorField>(ptf).inletDirection_,
        addr
    );
}


template<class PatchFieldBase>
void Foam::directedInletVelocityFvPatchVectorField<PatchFieldBase>::operator=
(
    const fvPatchField<vector>& pvf
)
{
    fvPatchField<vector>::operator=(inletDirection_*(inletDirection_ & pvf));
}
