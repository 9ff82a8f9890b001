/*---------------------------------------------------------------------------*\
Class
    Foam::scotchDecomp

Description
    OpenFOAM's scotch decomposition method, v1912's own scotchDecomp.C, with
    every mapping made in a deterministic Scotch context.

    Debian's libscotch 7 maps a graph on several threads; the order in which
    they work, and so the partition, changes from one run to the next, which
    SCOTCH_randomReset alone does not prevent. A context with the
    deterministic and fixed-seed options gives the same partition on every run
    and whatever the number of cores.

\*---------------------------------------------------------------------------*/

#include "scotch.h"

namespace
{

int deterministicGraphMap
(
    SCOTCH_Graph* graph,
    const SCOTCH_Arch* arch,
    SCOTCH_Strat* strategy,
    SCOTCH_Num* parttab
)
{
    SCOTCH_Context context;
    if (SCOTCH_contextInit(&context))
    {
        return 1;
    }

    SCOTCH_Graph bound;
    int result =
        SCOTCH_contextOptionSetNum
        (
            &context, SCOTCH_OPTIONNUMDETERMINISTIC, 1
        )
     || SCOTCH_contextOptionSetNum
        (
            &context, SCOTCH_OPTIONNUMRANDOMFIXEDSEED, 1
        )
     || SCOTCH_graphInit(&bound);

    if (!result)
    {
        result = SCOTCH_contextBindGraph(&context, graph, &bound);
        if (!result)
        {
            result = SCOTCH_graphMap(&bound, arch, strategy, parttab);
        }
        SCOTCH_graphExit(&bound);
    }
    SCOTCH_contextExit(&context);

    return result;
}

} // End anonymous namespace

// scotch.h is included above: within the method's source, its mapping call
// is the deterministic one.
#define SCOTCH_graphMap deterministicGraphMap
#include "scotchDecomp.C"
#undef SCOTCH_graphMap

// ************************************************************************* //
