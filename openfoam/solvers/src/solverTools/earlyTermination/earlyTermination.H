/*---------------------------------------------------------------------------*\
Description
    Jump of a steady run over an iteration range: the pairs (A B) of
    earlyTermination { skip (...); } in system/fvSolution, appended while the
    solver runs, advance the time from inside (A, B-1) to B.

SourceFiles
    earlyTermination.C
\*---------------------------------------------------------------------------*/

#ifndef earlyTermination_H
#define earlyTermination_H

#include "fvMesh.H"

namespace Foam
{

//- Advance runTime to the end of the first skip range holding the current time
void earlyTermination(Time& runTime, const fvMesh& mesh);

} // End namespace Foam

#endif
