#include "periodicAMILduInterfaceField.H"
#include "tensorField.H"
#include "diagTensorField.H"
#include "error.H"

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
        else if (forwardT().size() == f.size())
        {
            f *= pow(diag(forwardT())().component(cmpt), scalar(rank()));
        }
        else
        {
            // A coarse multigrid level has fewer faces than the transforms of the finest
            FatalErrorInFunction
                << "Transform of " << f.size() << " values with "
                << forwardT().size() << " transforms: one transform, or one per value"
                << abort(FatalError);
        }
    }
}
