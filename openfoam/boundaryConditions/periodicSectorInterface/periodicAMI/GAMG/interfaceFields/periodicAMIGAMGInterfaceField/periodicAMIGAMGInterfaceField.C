#include "periodicAMIGAMGInterfaceField.H"
#include "addToRunTimeSelectionTable.H"
#include "lduMatrix.H"

namespace Foam
{
    defineTypeNameAndDebug(periodicAMIGAMGInterfaceField, 0);
    addToRunTimeSelectionTable
    (
        GAMGInterfaceField,
        periodicAMIGAMGInterfaceField,
        lduInterface
    );
    addToRunTimeSelectionTable
    (
        GAMGInterfaceField,
        periodicAMIGAMGInterfaceField,
        lduInterfaceField
    );
}


Foam::periodicAMIGAMGInterfaceField::periodicAMIGAMGInterfaceField
(
    const GAMGInterface& GAMGCp,
    const lduInterfaceField& fineInterface
)
:
    GAMGInterfaceField(GAMGCp, fineInterface),
    interface_(refCast<const periodicAMIGAMGInterface>(GAMGCp)),
    doTransform_(false),
    rank_(0)
{
    const periodicAMILduInterfaceField& p =
        refCast<const periodicAMILduInterfaceField>(fineInterface);
    doTransform_ = p.doTransform();
    rank_ = p.rank();
}


Foam::periodicAMIGAMGInterfaceField::periodicAMIGAMGInterfaceField
(
    const GAMGInterface& GAMGCp,
    const bool doTransform,
    const int rank
)
:
    GAMGInterfaceField(GAMGCp, doTransform, rank),
    interface_(refCast<const periodicAMIGAMGInterface>(GAMGCp)),
    doTransform_(doTransform),
    rank_(rank)
{}


void Foam::periodicAMIGAMGInterfaceField::updateInterfaceMatrix
(
    solveScalarField& result,
    const bool add,
    const solveScalarField& psiInternal,
    const scalarField& coeffs,
    const direction cmpt,
    const Pstream::commsTypes
) const
{
    const periodicAMIGAMGInterface& nbr = interface_.neighbPatch();

    scalarField pnf(nbr.interfaceInternalField(psiInternal));

    transformCoupleField(pnf, cmpt);

    if (interface_.owner())
    {
        const periodicAMIInterpolation& ami = interface_.AMI();
        List<scalar> received(ami.srcAddress().size(), Zero);
        ami.interpolateToSource(pnf, multiplyWeightedOp<scalar, plusEqOp<scalar>>
            (plusEqOp<scalar>()), received, UList<scalar>::null());
        pnf.transfer(received);
    }
    else
    {
        const periodicAMIInterpolation& ami = nbr.AMI();
        List<scalar> received(ami.tgtAddress().size(), Zero);
        ami.interpolateToTarget(pnf, multiplyWeightedOp<scalar, plusEqOp<scalar>>
            (plusEqOp<scalar>()), received, UList<scalar>::null());
        pnf.transfer(received);
    }

    this->addToInternalField(result, !add, coeffs, pnf);
}
