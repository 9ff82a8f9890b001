/*---------------------------------------------------------------------------*\
Description
    What the fluid crossing the faces of a wall carries. A wall at rest inside
    a moving region (or a rotating frame) has faces that fluid crosses in the
    relative frame: out through some, in through others, as the faces sweep
    volume. The fluid leaving takes its cell's value; the fluid entering takes
    the flux-weighted mean of what leaves the same patch, so that the wall
    gives out as much of the quantity as it takes in.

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

} // End namespace Foam

#endif
