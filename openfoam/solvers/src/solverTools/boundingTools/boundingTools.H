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

} // End namespace Foam

#endif
