/*---------------------------------------------------------------------------*\
Application
    meshStage

Description
    Pre-processing runner: applies the meshStage utilities named by -exec, in
    order, to the mesh of the case. After a utility that changes the mesh,
    the mesh is written back into the instance it was read from, so that the
    next step reads the changed mesh.

Usage
    meshStage -exec '( createPatch checkMesh )'

\*---------------------------------------------------------------------------*/

#include "argList.H"
#include "Time.H"
#include "polyMesh.H"
#include "topoSet.H"
#include "meshStageUtility.H"

using namespace Foam;

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Apply meshStage utilities (checkMesh, createPatch) in order to the"
        " mesh of the case"
    );
    argList::noFunctionObjects();
    argList::addOption
    (
        "exec",
        "list",
        "list of meshStage utilities to apply in order, e.g. '(createPatch checkMesh)'"
    );

    #include "setRootCase.H"

    if (!args.found("exec"))
    {
        FatalErrorInFunction
            << "Missing option -exec with the list of meshStage utilities"
            << exit(FatalError);
    }
    const wordList utilities(args.getList<word>("exec"));

    #include "createTime.H"

    Info<< "Create polyMesh for time = " << runTime.timeName() << nl << endl;
    polyMesh mesh
    (
        IOobject
        (
            polyMesh::defaultRegion,
            runTime.timeName(),
            runTime,
            IOobject::MUST_READ
        )
    );
    const word meshInstance = mesh.pointsInstance();

    for (const word& name : utilities)
    {
        autoPtr<meshStageUtility> utility = meshStageUtility::New(name);

        Info<< nl << "meshStage: running " << utility->type() << nl << endl;

        const int result = utility->execute(runTime, mesh);
        if (result != 0)
        {
            FatalErrorInFunction
                << "meshStage utility " << name << " failed with code "
                << result << exit(FatalError);
        }

        if (utility->meshChange())
        {
            IOstream::defaultPrecision(max(10u, IOstream::defaultPrecision()));
            mesh.setInstance(meshInstance);

            Info<< "Writing mesh to " << meshInstance << nl << endl;
            if (!mesh.write())
            {
                FatalErrorInFunction
                    << "Cannot write the mesh to " << meshInstance
                    << exit(FatalError);
            }
            // Sets of the old face and cell numbering would no longer fit.
            topoSet::removeFiles(mesh);
        }
    }

    Info<< "End\n" << endl;

    return 0;
}
