/*---------------------------------------------------------------------------*\
Description
    The eight list options of the heat-transfer solvers (switches, boundary
    conditions, function objects, finite-volume options and compressible
    turbulence models). Registered after the post-processing test, handled
    after the root-case check and before the time is created.

SourceFiles
    listOptions.C
\*---------------------------------------------------------------------------*/

#ifndef listOptions_H
#define listOptions_H

#include "argList.H"

namespace Foam
{

//- Register the eight options
void addListOptions();

//- Print what the given options ask for; true when anything was printed.
//  -listTurbulenceModels is the last of them.
bool printListOptions(const argList& args);

} // End namespace Foam

#endif
