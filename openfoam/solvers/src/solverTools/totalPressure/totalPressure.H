/*---------------------------------------------------------------------------*\
Description
    Total pressure pTot = p + 1/2 |U|^2 (kinematic p) or p + 1/2 rho |U|^2
    (p in Pa), cell by cell and face by face, in place.

SourceFiles
    totalPressure.C
\*---------------------------------------------------------------------------*/

#ifndef totalPressure_H
#define totalPressure_H

#include "volFields.H"

namespace Foam
{

//- pTot = p + 0.5 |U|^2, with the log line "Calculating pTot ... DONE"
void updateTotalPressure
(
    volScalarField& pTot,
    const volScalarField& p,
    const volVectorField& U
);

//- pTot = p + 0.5 rho |U|^2, with the same log line
void updateTotalPressure
(
    volScalarField& pTot,
    const volScalarField& p,
    const volVectorField& U,
    const volScalarField& rho
);

} // End namespace Foam

#endif
