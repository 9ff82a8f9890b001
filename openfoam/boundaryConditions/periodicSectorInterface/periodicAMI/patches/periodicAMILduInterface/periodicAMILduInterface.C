#include "periodicAMILduInterface.H"

namespace Foam
{
    defineTypeNameAndDebug(periodicAMILduInterface, 0);
}


Foam::periodicAMILduInterface::~periodicAMILduInterface()
{}
