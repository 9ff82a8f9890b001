#include "periodicAMIFvPatchField.H"
#include "transformField.H"

template<class Type>
template<class Type2>
Foam::tmp<Foam::Field<Type2>> Foam::periodicAMIFvPatchField<Type>::gatherNeighbour
(
    const UList<Type2>& internal
) const
{
    return tmp<Field<Type2>>::New
    (
        internal,
        periodicAMIPatch_.periodicAMIPatch().neighbPatch().faceCells()
    );
}


template<class Type>
void Foam::periodicAMIFvPatchField<Type>::checkSolver() const
{
    const periodicAMIPolyPatch& pp = periodicAMIPatch_.periodicAMIPatch();
    if (!pp.owner() || pp.segments() == pp.neighbPatch().segments())
    {
        return;
    }

    // The rows of each side hold 1/segments of the machine: the coupled matrix is symmetric
    // only once every row is scaled by its side's segments
    const dictionary& fvSol = static_cast<const solution&>(this->internalField().mesh());
    const dictionary* solvers = fvSol.findDict("solvers");
    if (!solvers)
    {
        return;
    }

    const word& name = this->internalField().name();
    for (const word& key : {name, word(name + "Final")})
    {
        const dictionary* controls = solvers->findDict(key, keyType::REGEX);
        if (!controls)
        {
            continue;
        }
        const word solver(controls->getOrDefault<word>("solver", word::null));
        if (solver == "PCG" || solver == "PPCG" || solver == "PPCR")
        {
            WarningInFunction
                << "solver " << solver << " of " << key << " needs a symmetric matrix, "
                << "but the coupling of periodicAMI patches " << pp.name() << " (segments "
                << pp.segments() << ") and " << pp.neighbPatch().name() << " (segments "
                << pp.neighbPatch().segments() << ") is not symmetric: " << key
                << " will not converge. Use GAMG or PBiCGStab." << endl;
            return;
        }
    }
}


template<class Type>
Foam::periodicAMIFvPatchField<Type>::periodicAMIFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF
)
:
    periodicAMILduInterfaceField(),
    coupledFvPatchField<Type>(p, iF),
    periodicAMIPatch_(refCast<const periodicAMIFvPatch>(p))
{
    // Defined values until the first evaluation or assignment
    Field<Type>::operator=(this->patchInternalField());
}


template<class Type>
Foam::periodicAMIFvPatchField<Type>::periodicAMIFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const dictionary& dict
)
:
    periodicAMILduInterfaceField(),
    coupledFvPatchField<Type>(p, iF, dict, dict.found("value")),
    periodicAMIPatch_(refCast<const periodicAMIFvPatch>(p))
{
    checkSolver();

    if (!dict.found("value"))
    {
        if (this->coupled())
        {
            this->evaluate(Pstream::commsTypes::blocking);
        }
        else
        {
            Field<Type>::operator=(this->patchInternalField());
        }
    }
}


template<class Type>
Foam::periodicAMIFvPatchField<Type>::periodicAMIFvPatchField
(
    const periodicAMIFvPatchField<Type>& ptf,
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    periodicAMILduInterfaceField(),
    coupledFvPatchField<Type>(ptf, p, iF, mapper),
    periodicAMIPatch_(refCast<const periodicAMIFvPatch>(p))
{}


template<class Type>
Foam::periodicAMIFvPatchField<Type>::periodicAMIFvPatchField
(
    const periodicAMIFvPatchField<Type>& ptf
)
:
    periodicAMILduInterfaceField(),
    coupledFvPatchField<Type>(ptf),
    periodicAMIPatch_(ptf.periodicAMIPatch_)
{}


template<class Type>
Foam::periodicAMIFvPatchField<Type>::periodicAMIFvPatchField
(
    const periodicAMIFvPatchField<Type>& ptf,
    const DimensionedField<Type, volMesh>& iF
)
:
    periodicAMILduInterfaceField(),
    coupledFvPatchField<Type>(ptf, iF),
    periodicAMIPatch_(ptf.periodicAMIPatch_)
{}


template<class Type>
Foam::tmp<Foam::Field<Type>>
Foam::periodicAMIFvPatchField<Type>::patchNeighbourField() const
{
    const Field<Type> pnf(gatherNeighbour(this->primitiveField()));
    const periodicAMIPolyPatch& pp = periodicAMIPatch_.periodicAMIPatch();

    tmp<Field<Type>> tpnf
    (
        periodicAMIPatch_.applyLowWeightCorrection()
      ? pp.interpolate(pnf, this->patchInternalField()())
      : pp.interpolate(pnf)
    );

    // Rotated after the transfer
    if (doTransform())
    {
        tpnf.ref() = transform(forwardT(), tpnf());
    }

    return tpnf;
}


template<class Type>
void Foam::periodicAMIFvPatchField<Type>::updateInterfaceMatrix
(
    solveScalarField& result,
    const bool add,
    const solveScalarField& psiInternal,
    const scalarField& coeffs,
    const direction cmpt,
    const Pstream::commsTypes
) const
{
    const periodicAMIPolyPatch& pp = periodicAMIPatch_.periodicAMIPatch();
    scalarField pnf(gatherNeighbour(psiInternal));

    transformCoupleField(pnf, cmpt);

    if (periodicAMIPatch_.applyLowWeightCorrection())
    {
        const scalarField pif(psiInternal, periodicAMIPatch_.faceCells());
        pnf = pp.interpolate(pnf, pif);
    }
    else
    {
        pnf = pp.interpolate(pnf);
    }

    this->addToInternalField(result, !add, coeffs, pnf);
}


template<class Type>
void Foam::periodicAMIFvPatchField<Type>::updateInterfaceMatrix
(
    Field<Type>& result,
    const bool add,
    const Field<Type>& psiInternal,
    const scalarField& coeffs,
    const Pstream::commsTypes
) const
{
    const periodicAMIPolyPatch& pp = periodicAMIPatch_.periodicAMIPatch();
    Field<Type> pnf(gatherNeighbour(psiInternal));

    // Rotated before the transfer
    if (doTransform())
    {
        pnf = transform(forwardT(), pnf);
    }

    if (periodicAMIPatch_.applyLowWeightCorrection())
    {
        const Field<Type> pif(psiInternal, periodicAMIPatch_.faceCells());
        pnf = pp.interpolate(pnf, pif);
    }
    else
    {
        pnf = pp.interpolate(pnf);
    }

    this->addToInternalField(result, !add, coeffs, pnf);
}


template<class Type>
void Foam::periodicAMIFvPatchField<Type>::write(Ostream& os) const
{
    fvPatchField<Type>::write(os);
    this->writeEntry("value", os);
}
