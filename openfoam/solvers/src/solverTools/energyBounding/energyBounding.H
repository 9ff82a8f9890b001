/*---------------------------------------------------------------------------*\
Description
    Clipping of the energy variable of a thermophysical model to the
    temperature limits TMin and TMax of the bounding dictionary. The limits
    are the model's own energy at TMin and TMax, cell by cell and face by
    face (at the local pressure and composition), so every clipped value has
    a temperature even where the energy is not proportional to it (e.g. the
    internal energy of a Boussinesq fluid at absolute pressure). The report
    gives the extrema as temperatures of the clipped energy.

SourceFiles
    energyBounding.C
\*---------------------------------------------------------------------------*/

#ifndef energyBounding_H
#define energyBounding_H

#include "basicThermo.H"

namespace Foam
{

//- Clip thermo.he() to the model's energy at TMin and TMax
void boundEnergy(basicThermo& thermo);

} // End namespace Foam

#endif
