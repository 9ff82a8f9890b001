#include "meshStageUtility.H"
#include "error.H"

namespace Foam
{
    defineTypeNameAndDebug(meshStageUtility, 0);
    defineRunTimeSelectionTable(meshStageUtility, defaultConstructor);
}


Foam::autoPtr<Foam::meshStageUtility> Foam::meshStageUtility::New(word name)
{
    auto cstrIter = defaultConstructorConstructorTablePtr_->cfind(name);

    if (!cstrIter.found())
    {
        FatalErrorInFunction
            << "Unknown meshStage utility type " << name << nl << nl
            << "Valid meshStage utility types are:" << nl
            << defaultConstructorConstructorTablePtr_->sortedToc() << nl
            << exit(FatalError);
    }

    return autoPtr<meshStageUtility>(cstrIter()());
}


bool Foam::meshStageUtility::meshChange() const
{
    return false;
}
