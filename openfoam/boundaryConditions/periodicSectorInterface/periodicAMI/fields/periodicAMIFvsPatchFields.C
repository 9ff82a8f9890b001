#include "periodicAMIFvsPatchFields.H"
#include "fvsPatchFields.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
    makeFvsPatchFields(periodicAMI);
}
