/*---------------------------------------------------------------------------*\
Description
    The energy that MRF zones put into an enthalpy equation which carries
    h + K (absolute K) with the relative flux phi. With W = U - Omega x r the
    steady total energy balance of the absolute frame reads

        div(rho W (h + K)) = div(tau^T . U) - div(p Omega x r) - div(q)

    Over a rotor's cells the pressure term is the work of the pressure on
    the moving walls, Omega . (pressure torque), and the stress term that of
    the friction, Omega . (friction torque).

    Three discrete details keep that balance:
    - the pressure is taken less its cell average: the discrete divergence
      of the frame velocity is not zero in a skewed cell, and multiplied by
      the absolute pressure level (1e5 Pa against pressure rises of 100 Pa)
      it is a source and a sink in neighbouring cells far above the shaft
      work. The sum over the zone is the same for any constant.
    - on a wall the frame velocity is the wall's own velocity: a rotating
      wall's pressure does work, a stationary one's (a shroud in the zone)
      none.
    - the zones give the facets of a stationary wall in a zone the frame
      flux -(Omega x r) . Sf, so in the rotating frame fluid crosses them,
      out through some facets and in through others (6% of the
      example fan's flow): the fluid the moving facets sweep. Carrying the
      wall's own value in (its cell's h, no K), an inflow facet's cell is a
      source or sink that grows with its own enthalpy (on the example fan
      at 4500 RPM cells up to 30 K off the rest, the rise through the
      rotor a third to a half off the shaft work). Here the fluid
      leaving takes the total energy of its cell and the fluid entering the
      mean of what leaves the same wall, so that the wall takes in and
      gives out the same energy, as a stationary wall does.

SourceFiles
    rotatingFrameEnergy.C
\*---------------------------------------------------------------------------*/

#ifndef rotatingFrameEnergy_H
#define rotatingFrameEnergy_H

#include "volFields.H"
#include "IOMRFZoneList.H"
#include "surfaceFields.H"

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

//- The energy source that makes the fluid crossing wall faces carry the
//  total energy of the fluid beside the wall: phi is the relative mass flux,
//  h0 what the convective terms carry (convectedTotalEnergy), cell and
//  boundary values. Leaving fluid takes its cell's h0, entering fluid the
//  mean h0 of what leaves the same patch (wallCrossingValues).
tmp<volScalarField> wallCrossingEnergy
(
    const surfaceScalarField& phi,
    const volScalarField& h0
);

//- What the convective terms of an energy equation in he carry: he + K,
//  with p/rho when he is the internal energy e
tmp<volScalarField> convectedTotalEnergy
(
    const volScalarField& he,
    const volScalarField& K,
    const volScalarField& p,
    const volScalarField& rho
);

} // End namespace Foam

#endif
