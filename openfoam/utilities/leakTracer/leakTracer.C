/*---------------------------------------------------------------------------*\
Application
    leakTracer

Description
    Searches the cell graph for a shortest chain of face neighbours from the
    cell holding the inside point to a cell on the target patch, and stores
    it as the cell set "path": shows where a leaking mesh reaches the
    unassigned boundary.

Usage
    leakTracer [-locationInMesh '(x y z)'] [-targetPatch defaultPatch]

\*---------------------------------------------------------------------------*/

#include "argList.H"
#include "timeSelector.H"
#include "Time.H"
#include "polyMesh.H"
#include "IOdictionary.H"
#include "cellSet.H"

using namespace Foam;

int main(int argc, char *argv[])
{
    timeSelector::addOptions();
    argList::addOption("region", "name", "specify alternative mesh region");
    argList::addOption
    (
        "locationInMesh",
        "point",
        "specify point point, where the path starts (default is location in"
        " mesh in snappyHexMesh)"
    );
    argList::addOption
    (
        "targetPatch",
        "nameOfPatch",
        "specify target patch, where the path ends (default is defaultPatch)"
    );

    #include "setRootCase.H"

    Info<< "Create time\n" << endl;
    Time runTime(Time::controlDictName, args);

    instantList timeDirs = timeSelector::select0(runTime, args);

    word regionName = polyMesh::defaultRegion;
    if (args.readIfPresent("region", regionName))
    {
        Info<< "Create polyMesh " << regionName << " for time = "
            << runTime.timeName() << nl << endl;
    }
    else
    {
        Info<< "Create polyMesh for time = " << runTime.timeName() << nl << endl;
    }
    polyMesh mesh
    (
        IOobject(regionName, runTime.timeName(), runTime, IOobject::MUST_READ)
    );

    point location;
    if (!args.readIfPresent("locationInMesh", location))
    {
        const IOdictionary snappyDict
        (
            IOobject
            (
                "snappyHexMeshDict",
                runTime.system(),
                mesh,
                IOobject::MUST_READ,
                IOobject::NO_WRITE
            )
        );
        location = snappyDict.subDict("castellatedMeshControls")
            .get<point>("locationInMesh");
    }
    Info<< "location in mesh = " << location << endl;

    const word targetName(args.getOrDefault<word>("targetPatch", "defaultPatch"));

    forAll(timeDirs, timei)
    {
        runTime.setTime(timeDirs[timei], timei);
        const polyMesh::readUpdateState state = mesh.readUpdate();

        if
        (
            timei > 0
         && state != polyMesh::TOPO_CHANGE
         && state != polyMesh::TOPO_PATCH_CHANGE
        )
        {
            continue;
        }

        Info<< "Time = " << runTime.timeName() << endl;

        // Neither case has a meaningful search: name the culprit instead.
        const label targetPatch = mesh.boundaryMesh().findPatchID(targetName);
        if (targetPatch == -1)
        {
            FatalErrorInFunction
                << "Target patch " << targetName << " not found in mesh "
                << mesh.name() << nl << "Valid patches: "
                << mesh.boundaryMesh().names() << exit(FatalError);
        }

        boolList isTarget(mesh.nCells(), false);
        for (const label celli : mesh.boundaryMesh()[targetPatch].faceCells())
        {
            isTarget[celli] = true;
        }

        const label startCell = mesh.findCell(location, polyMesh::CELL_TETS);
        if (startCell == -1)
        {
            FatalErrorInFunction
                << "Location in mesh " << location
                << " is not inside any cell of mesh " << mesh.name()
                << exit(FatalError);
        }

        Info<< "building a graph" << endl;
        List<DynamicList<label>> neighbours(mesh.nCells());
        for (label facei = 0; facei < mesh.nInternalFaces(); ++facei)
        {
            const label own = mesh.faceOwner()[facei];
            const label nei = mesh.faceNeighbour()[facei];
            neighbours[own].append(nei);
            neighbours[nei].append(own);
        }
        Info<< "graph build" << endl;

        labelList predecessor(mesh.nCells(), -1);
        predecessor[startCell] = startCell;

        // First-in first-out: every cell enters at most once, so a list with a head index serves.
        DynamicList<label> queue(mesh.nCells());
        queue.append(startCell);
        label head = 0;

        label found = -1;
        label nTraversed = 0;
        while (head < queue.size() && found == -1)
        {
            const label celli = queue[head];
            for (const label nbr : neighbours[celli])
            {
                if (predecessor[nbr] == -1)
                {
                    predecessor[nbr] = celli;
                    queue.append(nbr);
                    if (isTarget[nbr])
                    {
                        found = nbr;
                        break;
                    }
                }
            }
            if (found == -1)
            {
                ++head;
                ++nTraversed;
            }
        }

        Info<< "cells traversed " << nTraversed << endl;

        if (found == -1)
        {
            Info<< "target not reached" << endl;
            continue;
        }

        Info<< "target reached in cell " << found << endl;

        cellSet path(mesh, "path", 128);
        for (label celli = found; ; celli = predecessor[celli])
        {
            path.insert(celli);
            if (predecessor[celli] == celli)
            {
                break;
            }
        }
        path.write();
    }

    Info<< "End\n" << endl;

    return 0;
}
