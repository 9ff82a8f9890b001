/*---------------------------------------------------------------------------*\
Application
    densityRescale

Description
    Converts a kinematic pressure field into a pressure field,
    p_out = rho*p + pRef on every internal and patch value, and writes it
    under another name in each selected time directory.

Usage
    densityRescale -rho 998.2 -pRef 101325 [-pName p] [-pOutName p_rgh]

\*---------------------------------------------------------------------------*/

#include "argList.H"
#include "timeSelector.H"
#include "fvMesh.H"
#include "volFields.H"
#include "fixedValueFvPatchFields.H"

using namespace Foam;

int main(int argc, char *argv[])
{
    timeSelector::addOptions(true, false);
    argList::addOption("region", "name", "specify alternative mesh region");
    argList::addOption("rho", "rho", "specify density value");
    argList::addOption
    (
        "pRef",
        "pRef",
        "reference pressure, that will be added to the field, e.g. to prevent"
        " zero at outlet (default is 0)"
    );
    argList::addOption
    (
        "pName",
        "pName",
        "name of field to be converted (default is p)"
    );
    argList::addOption
    (
        "pOutName",
        "pOutName",
        "name of output field (default is p_rgh)"
    );

    #include "setRootCase.H"

    // Only the default region is converted: an accepted -region would be silently ignored.
    if (args.found("region"))
    {
        FatalErrorInFunction
            << "Option -region " << args["region"].c_str() << " is not supported:"
            << " densityRescale converts the default region only"
            << exit(FatalError);
    }

    Info<< "Create time\n" << endl;
    Time runTime(Time::controlDictName, args);

    instantList timeDirs = timeSelector::select0(runTime, args);

    Info<< "Create mesh for time = " << runTime.timeName() << nl << endl;
    fvMesh mesh
    (
        IOobject
        (
            fvMesh::defaultRegion,
            runTime.timeName(),
            runTime,
            IOobject::MUST_READ
        )
    );

    const dimensionedScalar rho("rho", dimDensity, args.get<scalar>("rho"));
    const dimensionedScalar pRef
    (
        "pRef",
        dimPressure,
        args.getOrDefault<scalar>("pRef", 0)
    );
    const word pName(args.getOrDefault<word>("pName", "p"));
    const word pOutName(args.getOrDefault<word>("pOutName", "p_rgh"));

    forAll(timeDirs, timei)
    {
        runTime.setTime(timeDirs[timei], timei);
        Info<< "Time = " << runTime.timeName() << endl;

        mesh.readUpdate();

        volScalarField p
        (
            IOobject
            (
                pName,
                runTime.timeName(),
                mesh,
                IOobject::MUST_READ,
                IOobject::NO_WRITE,
                false
            ),
            mesh
        );

        p *= rho;
        p += pRef;

        // Fixed-value kinds ignore *= and +=: convert their values directly.
        forAll(p.boundaryField(), patchi)
        {
            fvPatchScalarField& pp = p.boundaryFieldRef()[patchi];
            if (isA<fixedValueFvPatchScalarField>(pp))
            {
                scalarField& values = pp;
                forAll(values, facei)
                {
                    values[facei] = rho.value()*values[facei] + pRef.value();
                }
            }
        }

        p.rename(pOutName);
        p.write();
        Info<< nl << "writing field " << pOutName << endl;
    }

    Info<< "End\n" << endl;

    return 0;
}
