/*---------------------------------------------------------------------------*\
Application
    faceLoadExport

Description
    Writes, for every selected time and every patch listed in
    system/faceLoadExportDict (bcs), the table
    postProcessing/surfaceQuantities/<time>/<patch>/surfaceQuantities.csv
    with the face centre, the face force (pressure and viscous part), the
    face temperature when there is one, and the face area.

\*---------------------------------------------------------------------------*/

#include "argList.H"
#include "Time.H"
#include "fvMesh.H"
#include "volFields.H"
#include "fvcGrad.H"
#include "IOdictionary.H"
#include "OFstream.H"
#include "OSspecific.H"

using namespace Foam;

namespace
{

void writeTable
(
    const fileName& path,
    const fvPatch& patch,
    const vectorField& force,
    const scalarField& T
)
{
    // A temperature column only for a patch whose first face has a real temperature.
    const bool hasT = patch.size() > 0 && T[0] >= 0;

    OFstream os(path);
    if (hasT)
    {
        os  << "#" << " \tx,\t\t y,\t z,\t\t fx,\t\t fy,\t\t fz,\t\t T,\t\t dA" << nl;
    }
    else
    {
        os  << "#" << " \t\tx,\t\t y,\t\t z,\t\t fx,\t\t fy,\t\t fz,\t\t dA" << nl;
    }

    const vectorField& Cf = patch.Cf();
    const scalarField& magSf = patch.magSf();
    forAll(Cf, facei)
    {
        os  << "\t" << Cf[facei].x() << ",\t" << Cf[facei].y() << ",\t"
            << Cf[facei].z() << ",\t" << force[facei].x() << ",\t"
            << force[facei].y() << ",\t" << force[facei].z() << ",\t";
        if (hasT)
        {
            os  << T[facei] << ",\t";
        }
        os  << magSf[facei] << nl;
    }
}

} // End anonymous namespace


int main(int argc, char *argv[])
{
    argList::addBoolOption
    (
        "constant",
        "include the 'constant/' dir in the times list"
    );
    argList::addBoolOption("latestTime", "select the latest time");
    argList::addBoolOption
    (
        "noZero",
        "exclude the '0/' dir from the times list"
    );
    argList::addOption("time", "time", "specify a single time value to select");

    #include "setRootCase.H"

    Info<< "Create time\n" << endl;
    Time runTime(Time::controlDictName, args);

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

    const fileName outDir("postProcessing/surfaceQuantities");
    mkDir("postProcessing", 0777);
    mkDir(outDir, 0777);

    const IOdictionary transportProperties
    (
        IOobject
        (
            "transportProperties",
            runTime.constant(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        )
    );
    const IOdictionary exportDict
    (
        IOobject
        (
            "faceLoadExportDict",
            runTime.system(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        )
    );

    const wordList bcs(exportDict.get<wordList>("bcs"));
    const dimensionedScalar nu("nu", dimViscosity, transportProperties);

    const dictionary* rhoDict =
        exportDict.found("rho") ? &exportDict
      : transportProperties.found("rho") ? &transportProperties
      : nullptr;
    const dimensionedScalar rho
    (
        rhoDict
      ? dimensionedScalar("rho", dimDensity, *rhoDict)
      : dimensionedScalar("noRho", dimless, 1)
    );
    if (rhoDict)
    {
        Info<< "Resetting rho to " << rho << " (Assuming incompressible case)"
            << nl << endl;
    }

    instantList times = runTime.times();

    label startIndex = 0;
    if
    (
        !args.found("constant")
     && times.size() > 1
     && times[0].name() == runTime.constant()
    )
    {
        startIndex = 1;
    }
    scalar timeValue;
    if (args.readIfPresent("time", timeValue))
    {
        startIndex = Time::findClosestTimeIndex(times, timeValue);
    }
    if (args.found("latestTime"))
    {
        startIndex = times.size() - 1;
    }

    for (label timei = max(startIndex, 0); timei < times.size(); ++timei)
    {
        runTime.setTime(times[timei], timei);

        const fileName timeDir = outDir/runTime.timeName();
        mkDir(timeDir, 0777);

        Info<< "Time = " << runTime.timeName() << endl;

        IOobject pHeader
        (
            "p",
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        );
        if (!pHeader.typeHeaderOk<volScalarField>(true))
        {
            Info<< "p file does not exist, skipping time "
                << runTime.timeName() << endl;
            continue;
        }
        IOobject UHeader
        (
            "U",
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        );
        if (!UHeader.typeHeaderOk<volVectorField>(true))
        {
            Info<< "U file does not exist, skipping time "
                << runTime.timeName() << endl;
            continue;
        }

        Info<< "Reading/calculating p" << endl;
        const volScalarField p(pHeader, mesh);

        Info<< "Reading/calculating U" << endl;
        const volVectorField U(UHeader, mesh);

        Info<< "Defining/calculating Stress tensor" << endl;
        const volSymmTensorField tau
        (
            "tau",
            (-rho*nu)*dev(twoSymm(fvc::grad(U)))
        );

        Info<< "Reading/calculating T (if exists)" << endl;
        IOobject THeader
        (
            "T",
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        );
        const volScalarField T
        (
            THeader.typeHeaderOk<volScalarField>(true)
          ? volScalarField(THeader, mesh)
          : volScalarField
            (
                IOobject("T", runTime.timeName(), mesh),
                mesh,
                dimensionedScalar("T", dimless, -1)
            )
        );

        for (const word& patchName : bcs)
        {
            const label patchi = mesh.boundaryMesh().findPatchID(patchName);
            if (patchi == -1)
            {
                Info<< "Warning: There is no patch named " << patchName
                    << "!!!" << nl << "\t ... skipping this patch" << endl;
                continue;
            }

            const fileName patchDir = timeDir/patchName;
            mkDir(patchDir, 0777);

            const fvPatch& patch = mesh.boundary()[patchi];
            const vectorField& Sf = patch.Sf();
            const vectorField force
            (
                rho.value()*p.boundaryField()[patchi]*Sf
              + (Sf & tau.boundaryField()[patchi])
            );

            writeTable
            (
                patchDir/"surfaceQuantities.csv",
                patch,
                force,
                T.boundaryField()[patchi]
            );
        }

        Info<< endl;
    }

    Info<< "End\n" << endl;

    return 0;
}
