/*---------------------------------------------------------------------------*\
Description
    Phase-fraction step of the cavitation solvers, once per outer corrector:
    transport of the liquid fraction alpha1 with interface compression and
    the mixture's phase-change sources (MULES, optionally sub-cycled), the
    consistent mass flux rhoPhi, the mixture density and the interface.

    Fluid that enters through the faces of a wall (a wall at rest inside a
    moving mesh, whose faces sweep volume) carries the mean fraction of what
    leaves the same wall, so that the wall gives out as much liquid as it
    takes in; without it, cells next to such a wall gain or lose liquid that
    never crossed it (on the example fan as a cavitating pump, 1.6% of the
    mass flow leaves through the shroud and cells reach a fraction of 1.08).

    Controls from the solver dictionary of alpha1: nAlphaCorr,
    nAlphaSubCycles (required), MULESCorr (false), icAlpha (0).

SourceFiles
    phaseFraction.C
\*---------------------------------------------------------------------------*/

#ifndef phaseFraction_H
#define phaseFraction_H

#include "volFields.H"
#include "surfaceFields.H"

namespace Foam
{

class phaseChangeTwoPhaseMixture;
class interfaceProperties;

//- Solve alpha1 over the time step; returns the mass flux "rhoPhi" for the
//  momentum equation and leaves alpha1, alpha2, rho and the interface updated
tmp<surfaceScalarField> solvePhaseFraction
(
    phaseChangeTwoPhaseMixture& mixture,
    interfaceProperties& interface,
    const volVectorField& U,
    const surfaceScalarField& phi,
    volScalarField& rho
);

} // End namespace Foam

#endif
