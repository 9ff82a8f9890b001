/*---------------------------------------------------------------------------*\
Description
    Phase-fraction step of the cavitation solvers, once per outer corrector:
    transport of the liquid fraction alpha1 with interface compression and
    the mixture's phase-change sources (MULES, optionally sub-cycled), the
    consistent mass flux rhoPhi, the mixture density and the interface.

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
