#include "mixingInterfaceFvPatch.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
    defineTypeNameAndDebug(mixingInterfaceFvPatch, 0);
    addToRunTimeSelectionTable(fvPatch, mixingInterfaceFvPatch, polyPatch);
}
