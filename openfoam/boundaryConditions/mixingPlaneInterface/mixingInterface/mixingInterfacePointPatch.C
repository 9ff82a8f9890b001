#include "mixingInterfacePointPatch.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
    defineTypeNameAndDebug(mixingInterfacePointPatch, 0);
    addToRunTimeSelectionTable(facePointPatch, mixingInterfacePointPatch, polyPatch);
}
