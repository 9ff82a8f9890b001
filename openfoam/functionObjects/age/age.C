#include "age.H"
#include "fvmDiv.H"
#include "fvmLaplacian.H"
#include "fvcDiv.H"
#include "turbulenceModel.H"
#include "inletOutletFvPatchField.H"
#include "wallFvPatch.H"
#include "zeroGradientFvPatchField.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
namespace functionObjects
{
    defineTypeNameAndDebug(age, 0);
    addToRunTimeSelectionTable(functionObject, age, dictionary);
}
}

// Loading the library registers the class; this function only gives it a plain symbol.
extern "C" void libNYRAageLoad()
{}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::wordList Foam::functionObjects::age::patchTypes() const
{
    wordList types
    (
        mesh_.boundary().size(),
        inletOutletFvPatchField<scalar>::typeName
    );

    forAll(mesh_.boundary(), patchi)
    {
        if (isA<wallFvPatch>(mesh_.boundary()[patchi]))
        {
            types[patchi] = zeroGradientFvPatchField<scalar>::typeName;
        }
    }

    return types;
}


bool Foam::functionObjects::age::converged
(
    const int nCorr,
    const scalar initialResidual
) const
{
    if (initialResidual < tolerance_)
    {
        Log << "Field " << typeName << " converged in " << nCorr
            << " correctors" << nl << endl;
        return true;
    }

    return false;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::functionObjects::age::age
(
    const word& name,
    const Time& runTime,
    const dictionary& dict
)
:
    fvMeshFunctionObject(name, runTime, dict),
    phiName_(),
    rhoName_(),
    nCorr_(0),
    schemesField_(),
    diffusion_(false),
    tolerance_(1e-5)
{
    read(dict);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::functionObjects::age::read(const dictionary& dict)
{
    // log: "true" and "debug" switch the log lines on, any other word off.
    dictionary baseDict(dict);
    const word logWord(dict.lookupOrDefault<word>("log", "true"));
    baseDict.set("log", Switch(logWord == "true" || logWord == "debug"));
    fvMeshFunctionObject::read(baseDict);

    phiName_ = dict.lookupOrDefault<word>("phi", "phi");
    rhoName_ = dict.lookupOrDefault<word>("rho", "rho");
    nCorr_ = dict.lookupOrDefault<int>("nCorr", 5);
    schemesField_ = dict.lookupOrDefault<word>("schemesField", typeName);
    diffusion_ = dict.lookupOrDefault<Switch>("diffusion", false);
    tolerance_ = dict.lookupOrDefault<scalar>("tolerance", 1e-5);

    return true;
}


bool Foam::functionObjects::age::execute()
{
    // Not registered: write() finds nothing, execute writes the field itself.
    volScalarField age
    (
        IOobject
        (
            typeName,
            mesh_.time().timeName(),
            mesh_,
            IOobject::READ_IF_PRESENT,
            IOobject::NO_WRITE,
            false
        ),
        mesh_,
        dimensionedScalar(dimTime, Zero),
        patchTypes()
    );

    const word divScheme("div(phi," + schemesField_ + ")");

    const scalar relaxCoeff =
        mesh_.relaxEquation(schemesField_)
      ? mesh_.equationRelaxationFactor(schemesField_)
      : 0;

    const surfaceScalarField& phi =
        mesh_.lookupObject<surfaceScalarField>(phiName_);

    const dictionary& solverDict = mesh_.solverDict(schemesField_);

    if (phi.dimensions() == dimMass/dimTime)
    {
        const volScalarField& rho =
            mesh_.lookupObject<volScalarField>(rhoName_);

        tmp<volScalarField> tmuEff;
        word laplacianScheme;

        if (diffusion_)
        {
            tmuEff =
                mesh_.lookupObject<turbulenceModel>
                (
                    turbulenceModel::propertiesName
                ).muEff();

            laplacianScheme =
                "laplacian(" + tmuEff().name() + ',' + schemesField_ + ")";
        }

        for (int i = 0; i <= nCorr_; ++i)
        {
            fvScalarMatrix ageEqn
            (
                fvm::div(phi, age, divScheme) == rho
            );

            if (diffusion_)
            {
                ageEqn -= fvm::laplacian(tmuEff(), age, laplacianScheme);
            }

            ageEqn.relax(relaxCoeff);

            if (converged(i, ageEqn.solve(solverDict).initialResidual()))
            {
                break;
            }
        }
    }
    else
    {
        tmp<volScalarField> tnuEff;
        word laplacianScheme;

        if (diffusion_)
        {
            tnuEff =
                mesh_.lookupObject<turbulenceModel>
                (
                    turbulenceModel::propertiesName
                ).nuEff();

            laplacianScheme =
                "laplacian(" + tnuEff().name() + ',' + schemesField_ + ")";
        }

        for (int i = 0; i <= nCorr_; ++i)
        {
            fvScalarMatrix ageEqn
            (
                fvm::div(phi, age, divScheme)
             == dimensionedScalar("one", dimless, 1.0)
            );

            if (diffusion_)
            {
                ageEqn -= fvm::laplacian(tnuEff(), age, laplacianScheme);
            }

            ageEqn.relax(relaxCoeff);

            if (converged(i, ageEqn.solve(solverDict).initialResidual()))
            {
                break;
            }
        }
    }

    Log << "Min/max age:" << min(age).value() << ' ' << max(age).value()
        << endl;

    age.write();

    return true;
}


bool Foam::functionObjects::age::write()
{
    return writeObject(typeName);
}
