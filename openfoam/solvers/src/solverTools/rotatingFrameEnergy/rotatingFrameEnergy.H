/*---------------------------------------------------------------------------*\
Description
    The energy that MRF zones put into an enthalpy equation which carries
    h + K (absolute K) with the relative flux phi. With W = U - Omega x r the
    steady total energy balance of the absolute frame reads

        div(rho W (h + K)) = div(tau^T . U) - div(p Omega x r) - div(q)

    Over a rotor's cells the pressure term is the work of the pressure on
    the moving walls, Omega . (pressure torque), and the stress term that of
    the friction, Omega . (friction torque).

    Three discrete details keep that balance (the third in wallFlux.H):
    - the pressure is taken less its cell average: the discrete divergence
      of the frame velocity is not zero in a skewed cell, and multiplied by
      the absolute pressure level (1e5 Pa against pressure rises of 100 Pa)
      it is a source and a sink in neighbouring cells far above the shaft
      work. The sum over the zone is the same for any constant.
    - on a wall the frame velocity is the wall's own velocity: a rotating
      wall's pressure does work, a stationary one's (a shroud in the zone)
      none. The frame velocity at a shroud's facets is not tangential.
    - no fluid crosses a wall in either frame.

SourceFiles
    rotatingFrameEnergy.C
\*---------------------------------------------------------------------------*/

#ifndef rotatingFrameEnergy_H
#define rotatingFrameEnergy_H

#include "volFields.H"
#include "IOMRFZoneList.H"

namespace Foam
{

//- p less its cell average over all processors, named after p
tmp<volScalarField> gaugePressure(const volScalarField& p);

//- (p - <p>) (U - URel), named "(p*(U-URel))"; (p - <p>) U on walls when a
//  zone is active
tmp<volVectorField> framePressureFlux
(
    const volScalarField& p,
    const volVectorField& U,
    const volVectorField& URel,
    const IOMRFZoneList& MRF
);

//- div(tau^T . U) - div(framePressureFlux), Gauss linear (no scheme
//  entries needed); tau is the effective stress (-devRhoReff)
tmp<volScalarField> rotatingFrameWork
(
    const volScalarField& p,
    const volVectorField& U,
    const volVectorField& URel,
    const volSymmTensorField& tau,
    const IOMRFZoneList& MRF
);

} // End namespace Foam

#endif
