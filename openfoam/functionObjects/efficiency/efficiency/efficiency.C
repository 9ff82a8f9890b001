#include "efficiency.H"
#include "resultTables.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "IOdictionary.H"
#include "Switch.H"
#include "addToRunTimeSelectionTable.H"

#include <cmath>
#include <iomanip>

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace functionObjects
{
    defineTypeNameAndDebug(efficiency, 0);
    addToRunTimeSelectionTable(functionObject, efficiency, dictionary);
}
}

// Loading the library registers the class; this function only gives it a plain symbol.
extern "C" void libNYRAefficiencyLoad()
{}


namespace
{
    const char* const quantityUnits[Foam::functionObjects::N_OUTPUT_QUANTITIES] =
    {
        "[-]", "[kg/s]", "[kg/s]", "[m3/s]", "[m3/s]", "[N.m]", "[W]",
        "[Pa]", "[Pa]", "[Pa]", "[Pa]", "[K]", "[K]", "[K]", "[K]", "[-]",
        "[Pa]", "[m/s]", "[m/s]", "[-]", "[-]", "[deg]", "[m]", "[-]", "[K]",
        "[-]", "[N]", "[-]", "[-]", "[-]"
    };
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::functionObjects::efficiency::efficiency
(
    const word& name,
    const Time& runTime,
    const dictionary& dict
)
:
    fvMeshFunctionObject(name, runTime, dict),
    name_(name),
    registry_(mesh_),
    active_(true),
    log_(true),
    debugLog_(false),
    fluxWeights_(false),
    averagingWindow_(0),
    transientWindow_(0),
    averager_(),
    nMoles_("nMoles", dimless, 0),
    molWeight_("molWeight", dimMass/dimMoles, 0),
    R_("R", dimEnergy/dimMoles/dimTemperature, 0),
    Rspec_("Rspec", dimGasConstant, 0),
    Cp_("Cp", dimSpecificHeatCapacity, 0),
    Cv_("Cv", dimSpecificHeatCapacity, 0),
    kappa_("kappa", dimless, 0),
    kappaExp_("kappaExp", dimless, 0),
    omega_(Zero),
    axis_(Zero),
    machineType_(),
    pName_("p"),
    pTotName_("pTot"),
    UName_("U"),
    URelName_("URel"),
    rhoName_("rho"),
    TName_("T"),
    TTotName_("TTot"),
    phiName_("phi"),
    rhoRef_("rhoInf", dimDensity, -1),
    pRef_("pRef", dimPressure/dimDensity, 0),
    pRefPa_(0),
    refDimension_("refDimension", dimLength, 0),
    g_(9.81),
    origin_(Zero),
    forcesMoments_
    (
        vectorPair(dimensionedVector(dimForce, Zero), dimensionedVector(dimForce, Zero)),
        vectorPair
        (
            dimensionedVector(dimForce*dimLength, Zero),
            dimensionedVector(dimForce*dimLength, Zero)
        )
    ),
    finalWrite_(false),
    finalTimes_(128),
    circAng_(false),
    valueWidth_(30),
    timeWidth_(12)
{
    read(dict);
    averager_.restore(*this, time_.value(), 0.5*time_.deltaTValue());
    Info<< endl;
}


// * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * * //

Foam::word Foam::functionObjects::efficiency::outputQuantityName(const label q)
{
    return word(machineFormulas::quantityName(q), false);
}


Foam::word Foam::functionObjects::efficiency::outputQuantityUnit(const label q)
{
    return word(quantityUnits[q], false);
}


Foam::dimensionSet
Foam::functionObjects::efficiency::outputQuantityDimensions(const label q)
{
    switch (q)
    {
        case MASS_FLOW_IN: case MASS_FLOW_OUT: return dimMass/dimTime;
        case VOL_FLOW_IN: case VOL_FLOW_OUT: return dimVolume/dimTime;
        case TORQUE: return dimForce*dimLength;
        case POWER: return dimPower;
        case P_IN: case P_OUT: case P_TOT_IN: case P_TOT_OUT: case DELTA_P_TOT:
            return dimPressure;
        case T_IN: case T_OUT: case T_TOT_IN: case T_TOT_OUT: case DELTA_T_TOT:
            return dimTemperature;
        case MAG_U_OUT: case MAG_U_IN: return dimVelocity;
        case HEAD: return dimLength;
        case AX_FORCE: return dimForce;
        default: return dimless;
    }
}


Foam::label Foam::functionObjects::efficiency::nameToQuantity(const word& name)
{
    for (label q = 0; q < N_OUTPUT_QUANTITIES; ++q)
    {
        if (name == machineFormulas::quantityName(q))
        {
            return q;
        }
    }

    FatalErrorInFunction
        << "Quantity name " << name << " not recognized."
        << exit(FatalError);
    return -1;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::functionObjects::efficiency::readPatches(const dictionary& dict)
{
    const fvMesh& mesh = mesh_;

    if (machineType_ != "stator")
    {
        const bool allowEmpty = machineType_ == "virtualTunnel";
        if (dict.isDict("torquePatchesDict"))
        {
            torqueSet_ = patchesZones(mesh, dict.subDict("torquePatchesDict"), allowEmpty);
        }
        else if (dict.found("torquePatches"))
        {
            torqueSet_ = patchesZones(mesh, dict, "torque", allowEmpty);
        }
        else if (dict.found("momentPatches"))
        {
            torqueSet_ = patchesZones(mesh, dict, "moment", allowEmpty);
        }
        else
        {
            FatalIOErrorInFunction(dict)
                << "Not found torquePatchesDict nor torquePatches, one of these is required"
                << exit(FatalIOError);
        }
    }
    else
    {
        torqueSet_ = patchesZones();
    }

    for (const char* sideName : {"inlet", "outlet"})
    {
        const word side(sideName);
        patchesZones& set = side == "inlet" ? inletSet_ : outletSet_;
        if (dict.isDict(side + "PatchesDict"))
        {
            set = patchesZones(mesh, dict.subDict(side + "PatchesDict"), false);
        }
        else if (dict.found(side + "Patches"))
        {
            set = patchesZones(mesh, dict, side, true);
        }
        else
        {
            FatalIOErrorInFunction(dict)
                << "Not found " << side << "PatchesDict nor " << side
                << "Patches, one of these is required"
                << exit(FatalIOError);
        }
    }

    if (dict.found("circAngPatches"))
    {
        circAngSet_ = patchesZones(mesh, dict, "circAng", 1, false);
        circAng_ = true;

        if (!mesh.foundObject<volScalarField>("circAng"))
        {
            volScalarField* fieldPtr = new volScalarField
            (
                IOobject
                (
                    "circAng",
                    time_.timeName(),
                    mesh,
                    IOobject::NO_READ,
                    IOobject::NO_WRITE
                ),
                mesh,
                dimensionedScalar(dimless, Zero),
                "calculated"
            );
            fieldPtr->store();
        }
    }
}


void Foam::functionObjects::efficiency::readGasConstants()
{
    if (!registry_.foundObject<IOdictionary>("thermophysicalProperties"))
    {
        FatalErrorInFunction
            << "Not found thermophysicalProperties"
            << abort(FatalError);
    }

    const dictionary& mixture =
        registry_.lookupObject<IOdictionary>("thermophysicalProperties")
       .subDict("mixture");
    const dictionary& specie = mixture.subDict("specie");

    // v1912's specie dictionaries have no nMoles: one mole
    nMoles_ = dimensionedScalar("nMoles", dimless, specie.lookupOrDefault<scalar>("nMoles", 1));
    molWeight_ = dimensionedScalar("molWeight", dimMass/dimMoles, specie);
    Cp_ = dimensionedScalar
    (
        "Cp",
        dimSpecificHeatCapacity,
        mixture.subDict("thermodynamics").get<scalar>("Cp")
    );
    // J/(kmol K), with molWeight in kg/kmol
    R_ = dimensionedScalar("R", dimEnergy/dimMoles/dimTemperature, 8314.462175);
    Rspec_ = R_/(nMoles_*molWeight_);
    Cv_ = Cp_ - Rspec_;
    kappa_ = Cp_/Cv_;
    kappaExp_ = (kappa_ - 1)/kappa_;

    Info<< " reading constants: " << nl
        << " nMoles =\t" << nMoles_.value() << nl
        << " molWeight =\t" << molWeight_.value() << nl
        << " cp =\t\t" << Cp_.value() << nl
        << " cv =\t\t" << Cv_.value() << nl
        << " R = \t\t" << R_.value() << nl
        << " Rspec = \t" << Rspec_.value() << nl
        << " kappa = \t" << kappa_.value() << endl;
}


bool Foam::functionObjects::efficiency::read(const dictionary& dict)
{
    if (log_)
    {
        Info<< type() << " " << name_ << ":" << endl;
    }

    if (!active_)
    {
        return true;
    }

    if (!dict.found("machineType"))
    {
        FatalIOErrorInFunction(dict)
            << "Could not find machineType in " << dict.name()
            << exit(FatalIOError);
    }
    machineType_ = dict.get<word>("machineType");

    const word logWord = dict.lookupOrDefault<word>("log", "true");
    debugLog_ = logWord == "debug";
    log_ = debugLog_ || logWord == "true";

    averagingWindow_ = dict.lookupOrDefault<label>("averagingWindow", 0);
    transientWindow_ = dict.lookupOrDefault<scalar>("transientWindow", 0);

    readFinalTimes(dict, finalWrite_, finalTimes_);

    readPatches(dict);

    pName_ = dict.lookupOrDefault<word>("pName", "p");
    pTotName_ = dict.lookupOrDefault<word>("pTotName", "pTot");
    UName_ = dict.lookupOrDefault<word>("UName", "U");
    URelName_ = dict.lookupOrDefault<word>("URelName", "URel");
    rhoName_ = dict.lookupOrDefault<word>("rhoName", "rho");
    TName_ = dict.lookupOrDefault<word>("TName", "T");
    TTotName_ = dict.lookupOrDefault<word>("TTotName", "TTot");
    phiName_ = dict.lookupOrDefault<word>("phiName", "phi");

    if
    (
        !registry_.foundObject<volVectorField>(UName_)
     || !registry_.foundObject<volScalarField>(pName_)
    )
    {
        // Without them nothing can be measured: the object stays idle
        active_ = false;
        WarningInFunction
            << "Could not find " << UName_ << " or " << pName_
            << " in database." << endl;
        return true;
    }

    rhoRef_ = dimensionedScalar
    (
        "rhoInf",
        dimDensity,
        dict.lookupOrDefault<scalar>("rhoInf", -1)
    );
    if
    (
        !registry_.foundObject<volScalarField>(rhoName_)
     && (rhoRef_.value() == -1 || rhoRef_.value() == 0)
    )
    {
        FatalIOErrorInFunction(dict)
            << "Not found field rho and rhoInf not specified or zero!" << nl
            << "rhoName = " << rhoName_ << nl
            << "rhoRef_ = " << rhoRef_
            << exit(FatalIOError);
    }

    const volScalarField& p = registry_.lookupObject<volScalarField>(pName_);
    pRefPa_ = dict.lookupOrDefault<scalar>("pRef", 0);
    pRef_ = dimensionedScalar
    (
        "pRef",
        dimPressure/dimDensity,
        dict.lookupOrDefault<scalar>("pRef", 0)/rhoRef_.value()
    );
    if (p.dimensions() == dimPressure)
    {
        pRef_.value() = 0;
    }

    refDimension_.value() = dict.lookupOrDefault<scalar>("refDimension", 0);
    if
    (
        (machineType_ == "propeller" || machineType_ == "windTurbine")
     && !dict.found("refDimension")
    )
    {
        FatalIOErrorInFunction(dict)
            << "No refDimension found. Entry refDimension is mandatory for"
            << machineType_ << ".\n"
            << exit(FatalIOError);
    }

    if (machineType_ != "stator")
    {
        origin_ = dict.get<vector>("origin");
        const vector axis(dict.get<vector>("axis"));
        const scalar omega = dict.get<scalar>("omega");
        if (mag(axis) == 0)
        {
            FatalIOErrorInFunction(dict)
                << "Axis magnitude is zero." << exit(FatalIOError);
        }
        axis_ = axis/mag(axis);
        omega_ = axis_*omega;
    }

    // A fan or stator of a heat-transfer case takes its total temperature from T and Cp
    if
    (
        machineType_ == "compressor" || machineType_ == "turbine"
     || registry_.foundObject<IOdictionary>("thermophysicalProperties")
    )
    {
        readGasConstants();
    }

    fluxWeights_ = dict.lookupOrDefault<Switch>("fluxWeights", false);

    averager_.reset(averagingWindow_, N_OUTPUT_QUANTITIES, transientWindow_);

    if (log_)
    {
        Info<< " machineType = " << machineType_ << nl
            << " omega = " << omega_ << nl
            << " CofR = " << origin_ << nl
            << " averagingWindow = " << averagingWindow_ << endl;
    }

    g_ = dict.lookupOrDefault<scalar>("g", 9.81);

    return true;
}


bool Foam::functionObjects::efficiency::execute()
{
    return true;
}


bool Foam::functionObjects::efficiency::end()
{
    return true;
}


void Foam::functionObjects::efficiency::makeFile
(
    autoPtr<OFstream>& file,
    const word& tableName
)
{
    if (file.valid())
    {
        return;
    }

    if (debug)
    {
        Info<< "Creating efficiency file." << endl;
    }

    if (!Pstream::master())
    {
        return;
    }

    const fileName dir = tableDirectory(time_, name_);

    file.reset(new OFstream(dir/tableName));
    file->precision(IOstream::defaultPrecision());
    writeFileHeader(file());
}


void Foam::functionObjects::efficiency::writeFileHeader(OFstream& os) const
{
    std::ostream& out = os.stdStream();
    out << "#" << std::setw(timeWidth_ - 1) << "time" << ",";
    for (label q = 0; q < N_OUTPUT_QUANTITIES; ++q)
    {
        const std::string name(machineFormulas::quantityName(q));
        const std::string unit(quantityUnits[q]);
        out << std::setw(valueWidth_) << name + unit << ","
            << std::setw(valueWidth_) << name + "-avg" + unit << ",";
    }
    out << "\n";
    out.flush();
}


void Foam::functionObjects::efficiency::writeRow
(
    OFstream& os,
    const dimensionedScalar* values,
    const dimensionedScalar* averages
) const
{
    std::ostream& out = os.stdStream();
    out << std::setw(timeWidth_) << time_.value() << ",";
    const auto field = [&out, this](const scalar v)
    {
        if (std::isfinite(v))
        {
            out << std::setw(valueWidth_) << v << ",";
        }
        else
        {
            out << std::setw(valueWidth_) << "" << ",";
        }
    };
    for (label q = 0; q < N_OUTPUT_QUANTITIES; ++q)
    {
        field(values[q].value());
        field(averages[q].value());
    }
    out << "\n";
    out.flush();
}


bool Foam::functionObjects::efficiency::write()
{
    if (!active_)
    {
        return true;
    }

    makeFile(file_, "efficiency.csv");
    if (finalWrite_)
    {
        makeFile(finalFile_, "efficiency-final.csv");
    }

    forcesMoments_ = calcForcesMoment(torqueSet_);

    // The end of an operating point
    const bool finalTime = finalWrite_ && finalTimes_.found(time_.timeName());

    List<dimensionedScalar> values
    (
        N_OUTPUT_QUANTITIES,
        dimensionedScalar("undefined", dimless, 0)
    );
    List<dimensionedScalar> averages(values);
    averager_.setPointLength
    (
        pointSteps(finalTimes_, time_.value(), time_.deltaTValue())
    );

    try
    {
        machineEfficiency(machineType_, values.begin(), averages.begin());
    }
    catch (const word& reason)
    {
        Info<< "Atempt to divide by zero: " << reason.c_str()
            << ". Function object " << name_
            << " for this timestep will be skiped." << endl;
        averager_.endStep(*this, time_, finalTime);
        return true;
    }

    if (!undefinedBy_.empty())
    {
        Info<< "Atempt to divide by zero: " << undefinedBy_.c_str()
            << ". Function object " << name_ << " leaves "
            << undefinedNames_.c_str() << " empty for this timestep." << endl;
    }

    if (finalTime)
    {
        averager_.calcPointEndAverages(averages.begin());
    }

    if (Pstream::master())
    {
        writeRow(file_(), values.cdata(), averages.cdata());
        if (finalTime)
        {
            writeRow(finalFile_(), values.cdata(), averages.cdata());
        }
    }
    averager_.endStep(*this, time_, finalTime);

    if (circAng_)
    {
        calculateCircAng(URelName_);
    }

    return true;
}


void Foam::functionObjects::efficiency::calculateCircAng(const word& URelName)
{
    const fvMesh& mesh = mesh_;
    const volVectorField& URel = mesh.lookupObject<volVectorField>(URelName);
    volScalarField& circAng = mesh.lookupObjectRef<volScalarField>("circAng");

    // The unit axis: the rotation vector's direction, and defined at rest too
    const vector e = axis_;

    for (const polyPatch* pp : circAngSet_.patches())
    {
        const label patchi = pp->index();
        const vectorField& Cf = mesh.C().boundaryField()[patchi];
        const vectorField& u = URel.boundaryField()[patchi];
        scalarField& angle = circAng.boundaryFieldRef()[patchi];

        forAll(angle, facei)
        {
            const vector r = Cf[facei] - e*(e & Cf[facei]);
            const vector uPerp = u[facei] - e*(e & u[facei]);
            const scalar s =
                (r & uPerp)/(mag(uPerp)*mag(r) + machineFormulas::eps);
            angle[facei] =
                std::asin(max(-1.0, min(1.0, s)))*180/3.141592653589793;
        }
    }

    if (time_.writeTime())
    {
        circAng.write();
    }
}
