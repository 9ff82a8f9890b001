/*---------------------------------------------------------------------------*\
Application
    gridUnion

Description
    Merges the meshes of several cases into the mesh of the current case,
    overwriting it. Every added mesh becomes the cell zone "<name>_zone";
    every -rotorZones group becomes the cell zone "referenceFrame<N>".

Usage
    gridUnion -mergeCases '(../component1 ../component2)'
              -meshNames '(rotor stator)' -rotorZones '((rotor_zone) ())'
              -scale 0.001

\*---------------------------------------------------------------------------*/

#include "argList.H"
#include "Time.H"
#include "mergePolyMesh.H"
#include "cellZone.H"
#include "wordRe.H"
#include "HashSet.H"
#include "OSspecific.H"

#include <cmath>

using namespace Foam;

namespace
{

// Case paths as the user means them: "", "." and "x/.." below the working directory.
fileName normalisedCase(fileName path)
{
    path.clean();
    if (path.empty() || path == ".")
    {
        return cwd();
    }
    if (!path.isAbsolute() && path.name() == "..")
    {
        path = cwd()/path;
        path.clean();
    }
    return path;
}


// The first cell zone, in zone order, whose whole name matches pattern; -1 when none does.
label firstMatchingZone(const cellZoneMesh& zones, const wordRe& pattern)
{
    forAll(zones, zonei)
    {
        if (pattern.match(zones[zonei].name()))
        {
            return zonei;
        }
    }
    return -1;
}

} // End anonymous namespace


int main(int argc, char *argv[])
{
    argList::addNote("merge multiple meshes, overwriting the current mesh");
    argList::noParallel();
    argList::noFunctionObjects();

    argList::addOption
    (
        "mergeCases",
        "cases",
        "paths to the cases whose meshes to merge"
    );
    argList::addOption
    (
        "meshNames",
        "names",
        "names of the individual merged mesh zones"
    );
    argList::addOption
    (
        "rotorZones",
        "zones",
        "list of lists of zones to form individual MRF zones"
    );
    argList::addOption("scale", "number", "mesh scale factor");

    argList args(argc, argv);
    if (!args.check())
    {
        FatalError.exit();
    }

    const List<fileName> mergeCases(args.getList<fileName>("mergeCases"));
    const List<wordRe> meshNames(args.getList<wordRe>("meshNames"));
    List<List<wordRe>> rotorZones;
    args.readListIfPresent("rotorZones", rotorZones);
    const scalar scale = args.getOrDefault<scalar>("scale", 1);
    // A factor of zero or below collapses or inverts every cell.
    if (!(scale > 0) || !std::isfinite(scale))
    {
        FatalErrorInFunction
            << "Mesh scale factor -scale " << scale
            << " must be a positive number."
            << exit(FatalError);
    }

    if (mergeCases.empty())
    {
        Info<< nl << "No meshes to merge." << nl << "End." << endl;
        return 0;
    }
    if (mergeCases.size() != meshNames.size())
    {
        FatalErrorInFunction
            << "Incompatible number of arguments -mergeCases and -meshNames"
            << exit(FatalError);
    }

    const fileName masterCase = normalisedCase(args.path());
    List<fileName> addCases(mergeCases.size());
    wordList zoneNames(mergeCases.size());
    forAll(mergeCases, i)
    {
        addCases[i] = normalisedCase(mergeCases[i]);
        zoneNames[i] = word(meshNames[i] + "_zone", false);
        Info<< "Mesh to add #" << i+1 << " (" << word(meshNames[i]) << "): "
            << addCases[i].c_str() << endl;
    }

    Info<< nl << "Create Times" << endl;

    Time runTimeMaster
    (
        Time::controlDictName,
        masterCase.path(),
        fileName(masterCase.name())
    );
    runTimeMaster.functionObjects().off();

    PtrList<Time> addTimes(addCases.size());
    forAll(addCases, i)
    {
        addTimes.set
        (
            i,
            new Time
            (
                Time::controlDictName,
                addCases[i].path(),
                fileName(addCases[i].name())
            )
        );
        addTimes[i].functionObjects().off();
    }

    Info<< "Reading master mesh for time = " << runTimeMaster.timeName() << endl;
    mergePolyMesh masterMesh
    (
        IOobject
        (
            polyMesh::defaultRegion,
            runTimeMaster.timeName(),
            runTimeMaster
        )
    );
    const word meshInstance = masterMesh.pointsInstance();

    PtrList<polyMesh> addMeshes(addCases.size());
    forAll(addCases, i)
    {
        Info<< nl << "Reading mesh to add #" << i+1 << " for time = "
            << addTimes[i].timeName() << endl;

        addMeshes.set
        (
            i,
            new polyMesh
            (
                IOobject
                (
                    polyMesh::defaultRegion,
                    addTimes[i].timeName(),
                    addTimes[i]
                )
            )
        );
        polyMesh& mesh = addMeshes[i];
        cellZoneMesh& zones = mesh.cellZones();

        if (zones.findZoneID(zoneNames[i]) == -1)
        {
            // In memory only: the case to add is never written.
            zones.append
            (
                new cellZone
                (
                    zoneNames[i],
                    identity(mesh.nCells()),
                    zones.size(),
                    zones
                )
            );
            zones.clearAddressing();
            Info<< "Adding zone \"" << zoneNames[i] << "\" ("
                << mesh.nCells() << " cells)" << endl;
        }
        else
        {
            WarningInFunction
                << "Zone \"" << zoneNames[i] << "\" already exists" << endl;
        }
    }

    Info<< nl << "Writing combined mesh to " << runTimeMaster.timeName() << endl;

    forAll(addMeshes, i)
    {
        masterMesh.addMesh(addMeshes[i]);
    }
    masterMesh.merge();

    Info<< nl << "Scaling mesh by " << scale << endl;
    masterMesh.movePoints(scale*masterMesh.points());

    Info<< nl << "Writing combined mesh to " << runTimeMaster.timeName() << endl;

    cellZoneMesh& zones = masterMesh.cellZones();
    forAll(rotorZones, groupi)
    {
        const List<wordRe>& group = rotorZones[groupi];
        if (group.empty())
        {
            continue;
        }

        labelList taken(group.size());
        forAll(group, i)
        {
            const wordRe pattern(group[i], wordRe::REGEX);
            taken[i] = pattern.empty() ? -1 : firstMatchingZone(zones, pattern);
            if (taken[i] == -1)
            {
                FatalErrorInFunction
                    << "Zone \"" << group[i] << "\" not found."
                    << exit(FatalError);
            }
        }

        // A cell of overlapping zones belongs to the frame once.
        DynamicList<label> cells;
        labelHashSet seen;
        for (const label zonei : taken)
        {
            for (const label celli : zones[zonei])
            {
                if (seen.insert(celli))
                {
                    cells.append(celli);
                }
            }
        }

        zones.append
        (
            new cellZone
            (
                "referenceFrame" + Foam::name(groupi + 1),
                cells,
                zones.size(),
                zones
            )
        );
    }
    zones.clearAddressing();

    masterMesh.setInstance(meshInstance);
    if (!masterMesh.write())
    {
        FatalErrorInFunction
            << "Cannot write the merged mesh to " << meshInstance
            << exit(FatalError);
    }

    Info<< "End\n" << endl;

    return 0;
}
