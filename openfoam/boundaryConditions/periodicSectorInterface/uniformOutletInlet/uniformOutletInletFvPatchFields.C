#include "uniformOutletInletFvPatchFields.H"
#include "volFields.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
    makePatchFields(uniformOutletInlet);
}
