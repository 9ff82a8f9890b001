#include "periodicAMIGAMGInterface.H"
#include "addToRunTimeSelectionTable.H"
#include "Map.H"

namespace Foam
{
    defineTypeNameAndDebug(periodicAMIGAMGInterface, 0);
    addToRunTimeSelectionTable(GAMGInterface, periodicAMIGAMGInterface, lduInterface);
}


void Foam::periodicAMIGAMGInterface::numberFirstSeen
(
    const labelUList& restrictAddressing,
    labelList& numbers,
    labelList& distinct
)
{
    DynamicList<label> dynNumbers(restrictAddressing.size());
    DynamicList<label> dynDistinct(restrictAddressing.size());
    Map<label> coarseFace(restrictAddressing.size());

    for (const label coarseCell : restrictAddressing)
    {
        const auto iter = coarseFace.cfind(coarseCell);
        if (iter.found())
        {
            dynNumbers.append(iter.val());
        }
        else
        {
            const label facei = dynDistinct.size();
            dynNumbers.append(facei);
            dynDistinct.append(coarseCell);
            coarseFace.insert(coarseCell, facei);
        }
    }

    numbers.transfer(dynNumbers);
    distinct.transfer(dynDistinct);
}


Foam::periodicAMIGAMGInterface::periodicAMIGAMGInterface
(
    const label index,
    const lduInterfacePtrsList& coarseInterfaces,
    const lduInterface& fineInterface,
    const labelField& localRestrictAddressing,
    const labelField& neighbourRestrictAddressing,
    const label,
    const label
)
:
    GAMGInterface(index, coarseInterfaces),
    fineInterface_(refCast<const periodicAMILduInterface>(fineInterface))
{
    // One coarse face per distinct coarse cell next to the interface
    labelList numbers, cells;
    numberFirstSeen(localRestrictAddressing, numbers, cells);
    faceCells_.transfer(cells);
    faceRestrictAddressing_.transfer(numbers);

    if (fineInterface_.owner())
    {
        labelList nbrNumbers, nbrCells;
        numberFirstSeen(neighbourRestrictAddressing, nbrNumbers, nbrCells);

        amiPtr_.reset
        (
            new periodicAMIInterpolation
            (
                fineInterface_.AMI(),
                faceRestrictAddressing_,
                nbrNumbers,
                false
            )
        );
    }
}


Foam::tmp<Foam::labelField> Foam::periodicAMIGAMGInterface::internalFieldTransfer
(
    const Pstream::commsTypes,
    const labelUList& iF
) const
{
    const labelUList& nbrFaceCells = neighbPatch().faceCells();

    tmp<labelField> tpnf(new labelField(nbrFaceCells.size()));
    labelField& pnf = tpnf.ref();
    forAll(pnf, facei)
    {
        pnf[facei] = iF[nbrFaceCells[facei]];
    }
    return tpnf;
}


void Foam::periodicAMIGAMGInterface::write(Ostream&) const
{
    FatalErrorInFunction
        << "Not implemented"
        << abort(FatalError);
}
