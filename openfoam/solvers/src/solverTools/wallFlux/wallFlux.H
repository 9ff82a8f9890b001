/*---------------------------------------------------------------------------*\
Description
    Walls that take no flux in rotating zones. A stationary wall inside a
    rotating zone (a shroud) is a surface of revolution, so no fluid crosses
    it in either frame; the zones give the faces of its facets the frame flux
    -(Omega x r) . Sf, which lets fluid in through some facets and out
    through others (an eighth of the example fan's flow) and, where the sum
    is not zero, mass that carries no energy. Rotating walls already take
    none. Without an active zone nothing changes.

SourceFiles
    wallFlux.C
\*---------------------------------------------------------------------------*/

#ifndef wallFlux_H
#define wallFlux_H

#include "surfaceFields.H"
#include "IOMRFZoneList.H"

namespace Foam
{

//- Zero the flux through every wall patch when a rotating zone is active
void zeroWallFlux(surfaceScalarField& phi, const IOMRFZoneList& MRF);


//- The MRF zones for constrainPressure with walls that take no flux: the
//  zones' relative boundary flux, zero on wall patches when a zone is active
class wallTightMRF
{
    const IOMRFZoneList& MRF_;
    const fvMesh& mesh_;

public:

    wallTightMRF(const IOMRFZoneList& MRF, const fvMesh& mesh)
    :
        MRF_(MRF),
        mesh_(mesh)
    {}

    tmp<scalarField> relative
    (
        const tmp<scalarField>& phi,
        const label patchi
    ) const;
};

} // End namespace Foam

#endif
