/*---------------------------------------------------------------------------*\
Class
    Foam::mixingInterfaceFvPatch

Description
    Finite-volume side of mixingInterfacePatch: an ordinary uncoupled patch.

\*---------------------------------------------------------------------------*/

#ifndef mixingInterfaceFvPatch_H
#define mixingInterfaceFvPatch_H

#include "fvPatch.H"
#include "mixingInterfacePolyPatch.H"

namespace Foam
{

class mixingInterfaceFvPatch
:
    public fvPatch
{
public:

    TypeName(mixingInterfacePolyPatch::typeName_());

    mixingInterfaceFvPatch(const polyPatch& patch, const fvBoundaryMesh& bm)
    :
        fvPatch(patch, bm)
    {}

    virtual ~mixingInterfaceFvPatch() = default;
};

} // End namespace Foam

#endif
