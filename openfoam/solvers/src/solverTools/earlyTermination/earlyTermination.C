#include "earlyTermination.H"
#include "Time.H"
#include "labelPair.H"
#include "DynamicList.H"

namespace
{

// Reads the pairs from the entry's tokens: the other ranks of a parallel run receive the re-read
// fvSolution as a binary token stream, which the contiguous list readers cannot take apart.
// Accepts an optional count before each list: N((A B) ...) and 2(A B). On failure bad is the
// offending token (undefined at the end of the entry).
bool readSkipPairs
(
    const Foam::tokenList& tokens,
    Foam::DynamicList<Foam::labelPair>& pairs,
    Foam::token& bad
)
{
    using namespace Foam;

    label i = 0;
    auto at = [&]() -> const token& { return i < tokens.size() ? tokens[i] : token::undefinedToken; };
    auto punct = [&](const token::punctuationToken p)
    {
        return at().isPunctuation() && at().pToken() == p;
    };
    auto fail = [&]() { bad = at(); return false; };

    if (at().isLabel()) ++i;
    if (!punct(token::BEGIN_LIST)) return fail();
    for (++i; !punct(token::END_LIST); ++i)
    {
        if (at().isLabel() && at().labelToken() == 2) ++i;
        if (!punct(token::BEGIN_LIST)) return fail();
        label ends[2];
        for (label& end : ends)
        {
            ++i;
            if (!at().isLabel()) return fail();
            end = at().labelToken();
        }
        ++i;
        if (!punct(token::END_LIST)) return fail();
        pairs.append(labelPair(ends[0], ends[1]));
    }
    ++i;
    if (i < tokens.size()) return fail();
    return true;
}

} // End anonymous namespace


void Foam::earlyTermination(Time& runTime, const fvMesh& mesh)
{
    const dictionary& solution = mesh.solutionDict();
    if (!solution.found("earlyTermination", keyType::LITERAL))
    {
        return;
    }

    const dictionary& dict = solution.subDict("earlyTermination");
    const entry& skipEntry = dict.lookupEntry("skip", keyType::LITERAL);

    DynamicList<labelPair> skip;
    token bad;
    if (!skipEntry.isStream() || !readSkipPairs(skipEntry.stream(), skip, bad))
    {
        FatalIOError
        (
            FUNCTION_NAME,
            __FILE__,
            __LINE__,
            runTime.globalPath()/runTime.system()/"fvSolution",
            skipEntry.startLineNumber()
        )   << "Entry earlyTermination/skip must be a list of iteration pairs"
            << " ((A B) ...); ";
        if (!skipEntry.isStream())
        {
            FatalIOError<< "it is a dictionary";
        }
        else if (bad.undefined())
        {
            FatalIOError<< "the entry ends early";
        }
        else
        {
            FatalIOError<< "unexpected " << bad;
        }
        FatalIOError<< exit(FatalIOError);
    }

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
