#include "listOptions.H"
#include "debug.H"
#include "fvPatchField.H"
#include "volFields.H"
#include "functionObject.H"
#include "fvOption.H"
#include "turbulentFluidThermoModel.H"

namespace Foam
{

void addListOptions()
{
    argList::addBoolOption
    (
        "listSwitches",
        "List switches declared in libraries but not set in etc/controlDict"
    );
    argList::addBoolOption
    (
        "listRegisteredSwitches",
        "List switches registered for run-time modification"
    );
    argList::addBoolOption
    (
        "listUnsetSwitches",
        "List switches declared in libraries but not set in etc/controlDict"
    );
    argList::addBoolOption
    (
        "listScalarBCs",
        "List scalar field boundary conditions (fvPatchField<scalar>)"
    );
    argList::addBoolOption
    (
        "listVectorBCs",
        "List vector field boundary conditions (fvPatchField<vector>)"
    );
    argList::addBoolOption("listFunctionObjects", "List functionObjects");
    argList::addBoolOption("listFvOptions", "List fvOptions");
    argList::addBoolOption("listTurbulenceModels", "List turbulenceModels");
}


bool printListOptions(const argList& args)
{
    // -listUnsetSwitches widens both switch listings to the unset switches
    const bool unset = args.found("listUnsetSwitches");
    bool printed = false;

    if (args.found("listSwitches"))
    {
        debug::listSwitches(unset);
        printed = true;
    }
    if (args.found("listRegisteredSwitches"))
    {
        debug::listRegisteredSwitches(unset);
        printed = true;
    }
    if (args.found("listScalarBCs"))
    {
        Info<< "scalarBCs"
            << fvPatchField<scalar>::dictionaryConstructorTablePtr_->sortedToc()
            << endl;
        printed = true;
    }
    if (args.found("listVectorBCs"))
    {
        Info<< "vectorBCs"
            << fvPatchField<vector>::dictionaryConstructorTablePtr_->sortedToc()
            << endl;
        printed = true;
    }
    if (args.found("listFunctionObjects"))
    {
        Info<< "functionObjects"
            << functionObject::dictionaryConstructorTablePtr_->sortedToc()
            << endl;
        printed = true;
    }
    if (args.found("listFvOptions"))
    {
        Info<< "fvOptions"
            << fv::option::dictionaryConstructorTablePtr_->sortedToc()
            << endl;
        printed = true;
    }
    if (args.found("listTurbulenceModels"))
    {
        Info<< "Turbulence models"
            << compressible::turbulenceModel::dictionaryConstructorTablePtr_
               ->sortedToc()
            << endl;
        Info<< "RAS models"
            << compressible::RASModel::dictionaryConstructorTablePtr_->sortedToc()
            << endl;
        Info<< "LES models"
            << compressible::LESModel::dictionaryConstructorTablePtr_->sortedToc()
            << endl;
        return true;
    }

    return printed;
}

} // End namespace Foam
