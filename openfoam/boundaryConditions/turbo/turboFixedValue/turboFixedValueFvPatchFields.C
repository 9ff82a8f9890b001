#include "turboFixedValueFvPatchFields.H"
#include "volMesh.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
    makeTemplatePatchTypeField(scalar, turboFixedValue);
    makeTemplatePatchTypeField(vector, turboFixedValue);
}
