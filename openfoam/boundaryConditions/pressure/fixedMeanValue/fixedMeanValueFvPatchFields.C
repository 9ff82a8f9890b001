#include "fixedMeanValueFvPatchFields.H"
#include "volMesh.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
    makePatchFields(fixedMeanValue);
}
