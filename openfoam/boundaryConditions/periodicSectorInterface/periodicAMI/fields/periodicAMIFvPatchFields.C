#include "periodicAMIFvPatchFields.H"
#include "volFields.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
    makePatchFields(periodicAMI);
}
