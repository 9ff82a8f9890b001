#include "meshStageUtility.H"
#include "error.H"

// Fatal errors name this source relative to the library folder, however the build passes its path.
#undef FatalErrorInFunction
#define FatalErrorInFunction ::Foam::FatalError(FUNCTION_NAME, "meshStageUtility/meshStageUtility.C", __LINE__)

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
