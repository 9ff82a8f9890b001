#include "earlyTermination.H"
#include "Time.H"
#include "labelPair.H"

void Foam::earlyTermination(Time& runTime, const fvMesh& mesh)
{
    const dictionary& solution = mesh.solutionDict();
    if (!solution.found("earlyTermination", keyType::LITERAL))
    {
        return;
    }

    const List<labelPair> skip
    (
        solution.subDict("earlyTermination").lookup("skip")
    );

    const scalar t = runTime.value();
    for (const labelPair& range : skip)
    {
        if (range.first() < t && t < range.second() - 1)
        {
            while (runTime.timeIndex() < range.second())
            {
                ++runTime;
            }
            return;
        }
    }
}
