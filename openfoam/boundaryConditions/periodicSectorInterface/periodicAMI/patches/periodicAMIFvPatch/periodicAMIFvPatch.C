#include "periodicAMIFvPatch.H"
#include "addToRunTimeSelectionTable.H"
#include "fvMesh.H"
#include "transform.H"

namespace Foam
{
    defineTypeNameAndDebug(periodicAMIFvPatch, 0);
    addToRunTimeSelectionTable(fvPatch, periodicAMIFvPatch, polyPatch);
}


bool Foam::periodicAMIFvPatch::coupled() const
{
    return
        Pstream::parRun()
     || (this->size() && neighbPatch().size());
}


void Foam::periodicAMIFvPatch::makeWeights(scalarField& w) const
{
    if (!coupled())
    {
        fvPatch::makeWeights(w);
        return;
    }

    const periodicAMIFvPatch& nbrPatch = neighbPatch();

    const scalarField deltas(nf() & coupledFvPatch::delta());

    const scalarField nbrDeltas
    (
        periodicAMIPolyPatch_.interpolate
        (
            scalarField(nbrPatch.nf() & nbrPatch.coupledFvPatch::delta()),
            applyLowWeightCorrection() ? scalarField(size(), 1.0) : scalarField()
        )
    );

    forAll(deltas, facei)
    {
        w[facei] = nbrDeltas[facei]/(deltas[facei] + nbrDeltas[facei]);
    }
}


Foam::tmp<Foam::vectorField> Foam::periodicAMIFvPatch::delta() const
{
    const periodicAMIFvPatch& nbrPatch = neighbPatch();

    if (!coupled())
    {
        return coupledFvPatch::delta();
    }

    const vectorField patchD(coupledFvPatch::delta());

    const vectorField nbrPatchD
    (
        periodicAMIPolyPatch_.interpolate
        (
            nbrPatch.coupledFvPatch::delta()(),
            applyLowWeightCorrection() ? vectorField(size(), Zero) : vectorField()
        )
    );

    tmp<vectorField> tpdv(new vectorField(patchD.size()));
    vectorField& pdv = tpdv.ref();

    if (parallel())
    {
        forAll(patchD, facei)
        {
            pdv[facei] = patchD[facei] - nbrPatchD[facei];
        }
    }
    else
    {
        const tensor& T = forwardT()[0];
        forAll(patchD, facei)
        {
            pdv[facei] = patchD[facei] - (T & nbrPatchD[facei]);
        }
    }

    return tpdv;
}


Foam::tmp<Foam::labelField> Foam::periodicAMIFvPatch::interfaceInternalField
(
    const labelUList& internalData
) const
{
    return patchInternalField(internalData);
}


Foam::tmp<Foam::labelField> Foam::periodicAMIFvPatch::internalFieldTransfer
(
    const Pstream::commsTypes commsType,
    const labelUList& iF
) const
{
    return neighbPatch().patchInternalField(iF);
}
