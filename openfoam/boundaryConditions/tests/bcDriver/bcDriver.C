// Evaluates boundary conditions on a case, the way a solver does, and prints what they impose.
//
// system/bcDriverDict:
//   thermo          false;          // construct the fluidThermo of constant/thermophysicalProperties
//   volScalarFields (rho psi);      // fields read from the start time (unless registered already)
//   volVectorFields (U);
//   surfaceScalarFields (phi);
//   evaluate        (p U);          // fields whose boundary conditions are updated, in order
//   patches         (inlet outlet); // patches printed
//   steps           3;              // time steps
//   updatesPerStep  1;              // evaluations per time step
//   inputs          (U phi);        // re-read from a time directory when it holds them
//   perturb         { p 2; }        // cell values scaled by it before every further update of a step
//   assign          { U (1 0 0); }  // after the last update: printed patches assigned a value
//   write           false;          // write the evaluated fields at the end
//
// Output lines: "BCGEOM <patch> <face> <centre> <area vector>" once, then
// "BCVALUE <field> <patch> <time index> <update> <values...>" after every update (update 0: as
// constructed; update updatesPerStep + 1 of the last step: after the assignment).

#include "fvCFD.H"
#include "fluidThermo.H"
#include "IOmanip.H"

using namespace Foam;

template<class GeoField>
void readFields(const fvMesh& mesh, const wordList& names, PtrList<GeoField>& fields)
{
    forAll(names, i)
    {
        if (mesh.foundObject<GeoField>(names[i]))
        {
            continue;
        }
        fields.append
        (
            new GeoField
            (
                IOobject
                (
                    names[i],
                    mesh.time().timeName(),
                    mesh,
                    IOobject::MUST_READ,
                    IOobject::AUTO_WRITE
                ),
                mesh
            )
        );
    }
}


template<class GeoField>
bool reloadInput(const fvMesh& mesh, const word& name)
{
    if (!mesh.foundObject<GeoField>(name))
    {
        return false;
    }
    IOobject io(name, mesh.time().timeName(), mesh, IOobject::MUST_READ, IOobject::NO_WRITE, false);
    if (!io.typeHeaderOk<GeoField>(true))
    {
        return true;
    }
    GeoField input(io, mesh);
    GeoField& field = mesh.lookupObjectRef<GeoField>(name);
    field.primitiveFieldRef() = input.primitiveField();
    forAll(field.boundaryField(), patchi)
    {
        field.boundaryFieldRef()[patchi] == input.boundaryField()[patchi];
    }
    Info<< "BCINPUT " << name << " " << mesh.time().timeName() << endl;
    return true;
}


template<class GeoField>
bool printField
(
    const fvMesh& mesh,
    const word& name,
    const wordList& patches,
    const label update
)
{
    if (!mesh.foundObject<GeoField>(name))
    {
        return false;
    }
    const GeoField& field = mesh.lookupObject<GeoField>(name);
    forAll(patches, i)
    {
        const label patchi = mesh.boundaryMesh().findPatchID(patches[i]);
        Info<< "BCVALUE " << name << " " << patches[i] << " " << mesh.time().timeIndex()
            << " " << update;
        forAll(field.boundaryField()[patchi], facei)
        {
            Info<< " " << field.boundaryField()[patchi][facei];
        }
        Info<< endl;
    }
    return true;
}


template<class GeoField>
bool evaluateField(const fvMesh& mesh, const word& name)
{
    if (!mesh.foundObject<GeoField>(name))
    {
        return false;
    }
    mesh.lookupObjectRef<GeoField>(name).correctBoundaryConditions();
    return true;
}


template<class GeoField>
bool perturbField(const fvMesh& mesh, const word& name, const dictionary& dict)
{
    if (!mesh.foundObject<GeoField>(name))
    {
        return false;
    }
    GeoField& field = mesh.lookupObjectRef<GeoField>(name);
    field.primitiveFieldRef() *= dict.get<scalar>(name);
    return true;
}


// Assigns a uniform value to the patches through their operator=(const fvPatchField&)
template<class Type>
bool assignField
(
    const fvMesh& mesh,
    const word& name,
    const wordList& patches,
    const dictionary& dict
)
{
    typedef GeometricField<Type, fvPatchField, volMesh> GeoField;
    if (!mesh.foundObject<GeoField>(name))
    {
        return false;
    }
    GeoField& field = mesh.lookupObjectRef<GeoField>(name);
    const Type value(dict.get<Type>(name));
    forAll(patches, i)
    {
        const label patchi = mesh.boundaryMesh().findPatchID(patches[i]);
        fvPatchField<Type>& pf = field.boundaryFieldRef()[patchi];
        const fvPatchField<Type> given(pf.patch(), field.internalField(), value);
        pf = given;
    }
    return true;
}


int main(int argc, char *argv[])
{
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    Info().precision(15);

    IOdictionary driverDict
    (
        IOobject("bcDriverDict", runTime.system(), mesh, IOobject::MUST_READ)
    );

    autoPtr<fluidThermo> thermo;
    if (driverDict.lookupOrDefault<bool>("thermo", false))
    {
        thermo = fluidThermo::New(mesh);
    }

    PtrList<volScalarField> vsf;
    PtrList<volVectorField> vvf;
    PtrList<surfaceScalarField> ssf;
    readFields(mesh, driverDict.lookupOrDefault<wordList>("surfaceScalarFields", wordList()), ssf);
    readFields(mesh, driverDict.lookupOrDefault<wordList>("volScalarFields", wordList()), vsf);
    readFields(mesh, driverDict.lookupOrDefault<wordList>("volVectorFields", wordList()), vvf);

    const wordList evaluate(driverDict.get<wordList>("evaluate"));
    forAll(evaluate, i)
    {
        IOobject io(evaluate[i], runTime.timeName(), mesh, IOobject::MUST_READ);
        if (mesh.foundObject<regIOobject>(evaluate[i]) || !io.typeHeaderOk<regIOobject>(false))
        {
            continue;
        }
        if (io.headerClassName() == volScalarField::typeName)
        {
            readFields(mesh, wordList(1, evaluate[i]), vsf);
        }
        else if (io.headerClassName() == volVectorField::typeName)
        {
            readFields(mesh, wordList(1, evaluate[i]), vvf);
        }
    }
    const wordList patches(driverDict.get<wordList>("patches"));
    const wordList inputs(driverDict.lookupOrDefault<wordList>("inputs", wordList()));
    const label steps = driverDict.lookupOrDefault<label>("steps", 1);
    const label updatesPerStep = driverDict.lookupOrDefault<label>("updatesPerStep", 1);
    const dictionary perturb(driverDict.subOrEmptyDict("perturb"));

    forAll(patches, i)
    {
        const label patchi = mesh.boundaryMesh().findPatchID(patches[i]);
        if (patchi < 0)
        {
            FatalErrorInFunction << "No patch " << patches[i] << exit(FatalError);
        }
        const vectorField& Cf = mesh.Cf().boundaryField()[patchi];
        const vectorField& Sf = mesh.Sf().boundaryField()[patchi];
        forAll(Cf, facei)
        {
            Info<< "BCGEOM " << patches[i] << " " << facei << " " << Cf[facei] << " "
                << Sf[facei] << " " << mesh.boundary()[patchi].deltaCoeffs()[facei] << endl;
        }
    }

    auto print = [&](const label update)
    {
        forAll(evaluate, i)
        {
            printField<volScalarField>(mesh, evaluate[i], patches, update)
         || printField<volVectorField>(mesh, evaluate[i], patches, update);
        }
    };

    print(0);

    for (label step = 0; step < steps; ++step)
    {
        ++runTime;
        Info<< "BCTIME " << runTime.timeName() << endl;

        forAll(inputs, i)
        {
            reloadInput<volScalarField>(mesh, inputs[i])
         || reloadInput<volVectorField>(mesh, inputs[i])
         || reloadInput<surfaceScalarField>(mesh, inputs[i]);
        }

        for (label update = 1; update <= updatesPerStep; ++update)
        {
            if (update > 1)
            {
                forAllConstIters(perturb, iter)
                {
                    perturbField<volScalarField>(mesh, iter().keyword(), perturb)
                 || perturbField<volVectorField>(mesh, iter().keyword(), perturb);
                }
            }
            forAll(evaluate, i)
            {
                if
                (
                    !evaluateField<volScalarField>(mesh, evaluate[i])
                 && !evaluateField<volVectorField>(mesh, evaluate[i])
                )
                {
                    FatalErrorInFunction << "No field " << evaluate[i] << exit(FatalError);
                }
            }
            print(update);
        }
    }

    const dictionary assign(driverDict.subOrEmptyDict("assign"));
    if (assign.size())
    {
        forAllConstIters(assign, iter)
        {
            assignField<scalar>(mesh, iter().keyword(), patches, assign)
         || assignField<vector>(mesh, iter().keyword(), patches, assign);
        }
        print(updatesPerStep + 1);
    }

    if (driverDict.lookupOrDefault<bool>("write", false))
    {
        forAll(evaluate, i)
        {
            mesh.lookupObject<regIOobject>(evaluate[i]).write();
        }
    }

    Info<< "End" << endl;
    return 0;
}
