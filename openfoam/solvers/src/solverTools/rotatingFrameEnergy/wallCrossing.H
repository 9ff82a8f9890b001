/*---------------------------------------------------------------------------*\
Description
    What the fluid crossing the faces of a wall carries. A wall at rest inside
    a moving region (or a rotating frame) has faces that fluid crosses in the
    relative frame: out through some, in through others, as the faces sweep
    volume. The fluid leaving takes its cell's value; the fluid entering takes
    the flux-weighted mean of what leaves the same patch, so that the wall
    gives out as much of the quantity as it takes in.

    The fluid a wall at rest in a rotating frame passes, -rho_f (Omega x r).S_f
    per face, nets to zero over the wall only where the density is uniform:
    balanceWallCrossing scales what leaves and what enters each wall patch so
    that the wall takes in as much mass as it gives out.

SourceFiles
    wallCrossing.C
\*---------------------------------------------------------------------------*/

#ifndef wallCrossing_H
#define wallCrossing_H

#include "volFields.H"
#include "surfaceFields.H"

namespace Foam
{

//- Per patch, the value the relative flux phi carries through each face: on
//  wall patches through which fluid leaves, the cell value where it leaves
//  and the mean value of what leaves where it enters; elsewhere the field's
//  own boundary value
FieldField<Field, scalar> wallCrossingValues
(
    const surfaceScalarField& phi,
    const volScalarField& field
);

//- Scale the outflow and the inflow of phi through each wall patch to their
//  harmonic mean, so that the patch passes no net flux; faces keep their
//  direction
void balanceWallCrossing(surfaceScalarField& phi);

//- The same for the flux phid*p of a transonic pressure equation: the wall
//  values of phid are scaled so that phid*p, with p's boundary values, nets to
//  zero over each wall patch
void balanceWallCrossing(surfaceScalarField& phid, const volScalarField& p);

//- The same for the flux a pressure equation leaves on the walls,
//  phiHbyA - rhorAUf*magSf*snGrad(p): on fixedFluxPressure walls the gradient
//  (set by constrainPressure) is set again from the balanced flux, on
//  zeroGradient walls phiHbyA itself is balanced
void balanceWallCrossing
(
    volScalarField& p,
    surfaceScalarField& phiHbyA,
    const surfaceScalarField& rhorAUf
);

} // End namespace Foam

#endif
