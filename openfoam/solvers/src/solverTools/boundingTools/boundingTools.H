/*---------------------------------------------------------------------------*\
Description
    Clipping of solver fields to the limits kept in system/fvSolution
    (sub-dictionary boundingCoeffs, else SIMPLE). The dictionary is looked up
    at every call, so limits edited while a run goes on take effect at once.

SourceFiles
    boundingTools.C
\*---------------------------------------------------------------------------*/

#ifndef boundingTools_H
#define boundingTools_H

#include "fvMesh.H"
#include "volFields.H"

namespace Foam
{

//- The bounding dictionary of the mesh's solution, or nullptr when none
const dictionary* findBoundDict(const fvMesh& mesh);

//- Clip a scalar field to <name>Min and <name>Max, both times scale
void boundScalarField
(
    volScalarField& field,
    const word& name,
    const scalar scale
);

//- Clip the magnitude of a vector field to <field>Max
void boundVectorField(volVectorField& field);

//- Record that the limit <name><ext> ("Max" or "Min") of field clipped
//  nCells cells and nWallFaces faces of non-coupled patches at this time.
//  Over the point windows of the bounding dictionary (boundCheckWindows:
//  pairs of the first and last time of each point's averaged span) a limit
//  that clipped wall faces or more than a hundredth of the cells in any
//  iteration is warned of once, at the window's end.
void recordBoundHits
(
    const fvMesh& mesh,
    const word& fieldName,
    const word& name,
    const word& ext,
    const scalar limit,
    const label nCells,
    const label nWallFaces
);

} // End namespace Foam

#endif
