#include "periodicAMILduInterfaceField.H"
#include "tensorField.H"
#include "diagTensorField.H"

namespace Foam
{
    defineTypeNameAndDebug(periodicAMILduInterfaceField, 0);
}


Foam::periodicAMILduInterfaceField::~periodicAMILduInterfaceField()
{}


void Foam::periodicAMILduInterfaceField::transformCoupleField
(
    scalarField& f,
    const direction cmpt
) const
{
    if (doTransform())
    {
        if (forwardT().size() == 1)
        {
            f *= pow(diag(forwardT()[0]).component(cmpt), scalar(rank()));
        }
        else
        {
            f *= pow(diag(forwardT())().component(cmpt), scalar(rank()));
        }
    }
}
