#include "checkMeshLib.H"
#include "addToRunTimeSelectionTable.H"
#include "Time.H"
#include "fvMesh.H"
#include "globalMeshData.H"
#include "surfaceWriter.H"
#include "writer.H"

#include "checkTools.H"
#include "checkTopology.H"
#include "checkGeometry.H"

namespace Foam
{
    defineTypeNameAndDebug(checkMeshUtility, 0);
    addToRunTimeSelectionTable
    (
        meshStageUtility,
        checkMeshUtility,
        defaultConstructor
    );
}


int Foam::checkMeshUtility::execute(Time& runTime, polyMesh& mesh) const
{
    // The checks describe the mesh as last written, not the object in memory.
    fvMesh storedMesh
    (
        IOobject
        (
            mesh.name(),
            mesh.time().timeName(),
            mesh.time(),
            IOobject::MUST_READ,
            IOobject::NO_WRITE,
            false
        )
    );

    Info<< "Enabling all geometry checks." << nl << endl;

    (void)storedMesh.globalData();

    printMeshStats(storedMesh, false);

    autoPtr<surfaceWriter> surfWriter;
    autoPtr<writer<scalar>> setWriter;

    label nFailedChecks = checkTopology
    (
        storedMesh,
        false,
        true,
        surfWriter,
        setWriter
    );

    nFailedChecks += checkGeometry(storedMesh, true, surfWriter, setWriter);

    if (nFailedChecks == 0)
    {
        Info<< "\nMesh OK.\n" << endl;
    }
    else
    {
        Info<< "\nFailed " << nFailedChecks << " mesh checks.\n" << endl;
    }

    return 0;
}
