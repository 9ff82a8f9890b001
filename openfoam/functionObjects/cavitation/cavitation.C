#include "cavitation.H"
#include "resultTables.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "wallPolyPatch.H"
#include "zeroGradientFvPatchFields.H"
#include "IOmanip.H"
#include "OSspecific.H"
#include "Pstream.H"
#include "SortableList.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
namespace functionObjects
{
    defineTypeNameAndDebug(cavitation, 0);
    addToRunTimeSelectionTable(functionObject, cavitation, dictionary);
}
}

// Loading the library registers the class; this function only gives it a plain symbol.
extern "C" void libNYRAcavitationLoad()
{}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::functionObjects::cavitation::cavitation
(
    const word& name,
    const Time& runTime,
    const dictionary& dict
)
:
    fvMeshFunctionObject(name, runTime, dict),
    pName_("p"),
    UName_("U"),
    rhoName_("rho"),
    pRef_("pRef", dimPressure, Zero),
    rhoRef_("rhoRef", dimDensity, Zero),
    pVapour_("pVapour", dimless, Zero),
    temperature_("temperature", dimTemperature, Zero),
    resultName_("cavitation"),
    paMode_(false),
    active_(true),
    pVapourGiven_(false),
    nCavitatingCells_(0),
    nCavitatingFaces_(0),
    cavitatingVolume_(0),
    volumePercentage_(0),
    valueWidth_(20),
    timeWidth_(12),
    inletPatch_(-1),
    cavitationIndex_(false),
    cavitationRisk_(false),
    NPSH_(false),
    cavitationNumber_(0),
    cavitationNumber01_(0),
    cavitationNumber05_(0),
    cavitationNumber10_(0),
    cavitatingArea_(0),
    areaPercentage_(0),
    NPSHValue_(0),
    finalWriting_(false),
    g_(9.81)
{
    read(dict);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::scalar Foam::functionObjects::cavitation::threshold() const
{
    return paMode_ ? pVapour_.value() : pVapour_.value() - pRef_.value()/rhoRef_.value();
}


Foam::scalar Foam::functionObjects::cavitation::pVapourPa() const
{
    return paMode_ ? pVapour_.value() : pVapour_.value()*rhoRef_.value();
}


Foam::scalar Foam::functionObjects::cavitation::toPa(const scalar p) const
{
    return paMode_ ? p : p*rhoRef_.value() + pRef_.value();
}


void Foam::functionObjects::cavitation::checkDimensions
(
    const volScalarField& p
) const
{
    if (p.dimensions() != pVapour_.dimensions())
    {
        FatalErrorIn("Foam::functionObjects::cavitation::calculateCavitation()")
            << "Wrong dimensions, " << p.dimensions() << " != "
            << pVapour_.dimensions() << exit(FatalError);
    }
}


Foam::dimensionedScalar
Foam::functionObjects::cavitation::getSaturatedVapourPressureFromTemperature
(
    const dimensionedScalar temperature
)
{
    // Antoine coefficients for water, NIST Chemistry WebBook; p in bar.
    static const scalar coeffs[4][3] =
    {
        {5.40221, 1838.675, -31.737},
        {5.20389, 1733.926, -39.485},
        {5.0768,  1659.793, -45.854},
        {5.08354, 1663.125, -45.622}
    };

    const scalar T = temperature.value();

    if (T < 273 || T > 373)
    {
        WarningIn
        (
            "Foam::functionObjects::cavitation::"
            "getSaturatedVapourPressureFromTemperature(const dimensionedScalar)"
        )
            << "Unexpected value of temperature:" << nl
            << "TMin = " << 273 << nl
            << "TMax = " << 373 << nl
            << "T = " << T << nl
            << "be sure to enter temperature in K, not °C" << endl;
    }

    label set = 3;
    if (T <= 303)
    {
        set = 0;
    }
    else if (T <= 333)
    {
        set = 1;
    }
    else if (T <= 353)
    {
        set = 2;
    }

    const scalar A = coeffs[set][0];
    const scalar B = coeffs[set][1];
    const scalar C = coeffs[set][2];

    return dimensionedScalar
    (
        "saturatedVapourPressure",
        dimPressure,
        Foam::pow(10.0, A - B/(T + C))*100000
    );
}


void Foam::functionObjects::cavitation::setPVapour
(
    const dimensionedScalar& pVapour
)
{
    const scalar value =
        pVapourGiven_
      ? pVapour.value()
      : getSaturatedVapourPressureFromTemperature(temperature_).value();

    if (paMode_)
    {
        pVapour_.dimensions().reset(dimPressure);
        pVapour_.value() = value;
    }
    else
    {
        pVapour_.dimensions().reset(dimPressure/dimDensity);
        pVapour_.value() = value/rhoRef_.value();
    }
}


void Foam::functionObjects::cavitation::countCavitatingCellsAndFaces()
{
    nCavitatingCells_ = 0;
    nCavitatingFaces_ = 0;
    cavitatingVolume_ = 0;
    cavitatingArea_ = 0;

    const scalar limit = threshold();

    const volScalarField& p = lookupObject<volScalarField>(pName_);
    checkDimensions(p);

    const scalarField& V = mesh_.V();
    scalar totalVolume = 0;
    forAll(p, celli)
    {
        totalVolume += V[celli];
        if (p[celli] <= limit)
        {
            ++nCavitatingCells_;
            cavitatingVolume_ += V[celli];
        }
    }
    reduce(nCavitatingCells_, sumOp<label>());
    reduce(cavitatingVolume_, sumOp<scalar>());
    reduce(totalVolume, sumOp<scalar>());
    volumePercentage_ = totalVolume > 0 ? cavitatingVolume_/totalVolume*100 : 0;

    DynamicList<scalar> areas;
    DynamicList<scalar> pressures;
    scalar totalArea = 0;
    for (const label patchi : cavitatingPatches_.sortedToc())
    {
        const scalarField& magSf = mesh_.magSf().boundaryField()[patchi];
        const scalarField& pp = p.boundaryField()[patchi];
        forAll(pp, facei)
        {
            totalArea += magSf[facei];
            if (pp[facei] <= limit)
            {
                ++nCavitatingFaces_;
                cavitatingArea_ += magSf[facei];
            }
            areas.append(magSf[facei]);
            pressures.append(pp[facei]);
        }
    }
    reduce(nCavitatingFaces_, sumOp<label>());
    reduce(cavitatingArea_, sumOp<scalar>());
    reduce(totalArea, sumOp<scalar>());
    // Without any examined face nothing cavitates.
    areaPercentage_ = totalArea > 0 ? cavitatingArea_/totalArea*100 : 0;

    if (!cavitationIndex_)
    {
        return;
    }

    List<scalarList> allAreas(Pstream::nProcs());
    List<scalarList> allPressures(Pstream::nProcs());
    allAreas[Pstream::myProcNo()] = areas;
    allPressures[Pstream::myProcNo()] = pressures;
    Pstream::gatherList(allAreas);
    Pstream::gatherList(allPressures);

    FixedList<scalar, 3> percentile(Zero);
    FixedList<bool, 3> found(false);

    if (Pstream::master())
    {
        DynamicList<facePressure> faces;
        forAll(allAreas, proci)
        {
            forAll(allAreas[proci], i)
            {
                faces.append(facePressure{allAreas[proci][i], allPressures[proci][i]});
            }
        }
        std::stable_sort(faces.begin(), faces.end());

        const FixedList<scalar, 3> fractions({0.001, 0.005, 0.01});
        label k = 0;
        scalar sum = 0;
        forAll(faces, i)
        {
            sum += faces[i].area;
            // The next face's pressure; several fractions reached at once share it.
            while (k < 3 && sum >= fractions[k]*totalArea)
            {
                percentile[k] = faces[min(i + 1, faces.size() - 1)].pressure;
                found[k] = true;
                ++k;
            }
            if (k == 3)
            {
                break;
            }
        }
    }

    const scalar n01 = calculateCavitationIndex(toPa(percentile[0]));
    const scalar n05 = calculateCavitationIndex(toPa(percentile[1]));
    const scalar n10 = calculateCavitationIndex(toPa(percentile[2]));

    cavitationNumber01_ = found[0] ? n01 : 0;
    cavitationNumber05_ = found[1] ? n05 : 0;
    cavitationNumber10_ = found[2] ? n10 : 0;
}


Foam::scalar Foam::functionObjects::cavitation::calculateCavitationIndex
(
    const scalar pressure
) const
{
    const volScalarField& p = lookupObject<volScalarField>(pName_);
    const volVectorField& U = lookupObject<volVectorField>(UName_);

    const scalarField& magSf = mesh_.magSf().boundaryField()[inletPatch_];
    const scalar area = gSum(magSf);
    if (area <= 0)
    {
        return 0;
    }

    const scalar pMean =
        toPa(gSum(magSf*p.boundaryField()[inletPatch_])/area);
    const scalar UMean = gSum(magSf*mag(U.boundaryField()[inletPatch_]))/area;

    // rhoRef is not read in the Pa mode: the inlet's mean density stands for it.
    scalar rho = rhoRef_.value();
    if (paMode_)
    {
        const volScalarField& rhoField = lookupObject<volScalarField>(rhoName_);
        rho = gSum(magSf*rhoField.boundaryField()[inletPatch_])/area;
    }

    const scalar dynamic = rho*sqr(UMean);
    return dynamic > 0 ? (pMean - pressure)/dynamic : 0;
}


Foam::scalar Foam::functionObjects::cavitation::calculateNPSH
(
    const scalar pressure
) const
{
    const volScalarField& p = lookupObject<volScalarField>(pName_);
    const volVectorField& U = lookupObject<volVectorField>(UName_);

    const scalarField& magSf = mesh_.magSf().boundaryField()[inletPatch_];
    const scalar area = gSum(magSf);
    if (area <= 0)
    {
        return 0;
    }

    const scalarField& pp = p.boundaryField()[inletPatch_];
    const scalarField magSqrU(magSqr(U.boundaryField()[inletPatch_]));

    if (paMode_)
    {
        const volScalarField& rho = lookupObject<volScalarField>(rhoName_);
        const scalarField& rhop = rho.boundaryField()[inletPatch_];

        const scalar pTotal = gSum(magSf*(pp + 0.5*rhop*magSqrU))/area;
        const scalar rhoMean = gAverage(rho.primitiveField());

        return (pTotal - pressure)/(rhoMean*g_);
    }

    const scalar pTotal = toPa(gSum(magSf*(pp + 0.5*magSqrU))/area);

    return (pTotal - pressure)/(rhoRef_.value()*g_);
}


void Foam::functionObjects::cavitation::calculateCavitation()
{
    const volScalarField& p = lookupObject<volScalarField>(pName_);
    checkDimensions(p);

    volScalarField& field = lookupObjectRef<volScalarField>(resultName_);

    const scalar limit = threshold();
    forAll(field, celli)
    {
        field[celli] = p[celli] <= limit ? 1 : 0;
    }
    field.correctBoundaryConditions();
}


void Foam::functionObjects::cavitation::createCavitationField()
{
    if (foundObject<volScalarField>(resultName_))
    {
        return;
    }

    mesh_.objectRegistry::store
    (
        new volScalarField
        (
            IOobject
            (
                resultName_,
                time_.timeName(),
                mesh_,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh_,
            dimensionedScalar(dimless, Zero),
            zeroGradientFvPatchScalarField::typeName
        )
    );
}


void Foam::functionObjects::cavitation::makeFile
(
    autoPtr<OFstream>& file,
    const word& fname
)
{
    if (file.valid() || !Pstream::master())
    {
        return;
    }

    if (debug)
    {
        Info<< "Creating cavitation file." << endl;
    }

    const fileName dir = tableDirectory(time_, name());
    file.reset(new OFstream(dir/fname));
    writeFileHeader(file);
}


void Foam::functionObjects::cavitation::writeRow(OFstream& os) const
{
    os  << setw(timeWidth_) << time_.value() << ",";

    if (cavitationRisk_)
    {
        os  << setw(valueWidth_) << cavitatingVolume_ << ","
            << setw(valueWidth_) << volumePercentage_ << ","
            << setw(valueWidth_) << cavitatingArea_ << ","
            << setw(valueWidth_) << areaPercentage_ << ",";
    }
    if (cavitationIndex_)
    {
        os  << setw(valueWidth_) << cavitationNumber_ << ","
            << setw(valueWidth_) << cavitationNumber01_ << ","
            << setw(valueWidth_) << cavitationNumber05_ << ","
            << setw(valueWidth_) << cavitationNumber10_ << ",";
    }
    if (NPSH_)
    {
        os  << setw(valueWidth_) << NPSHValue_ << ",";
    }
    os  << endl;
}


void Foam::functionObjects::cavitation::writeField()
{
    if (foundObject<volScalarField>(resultName_))
    {
        lookupObject<volScalarField>(resultName_).write();
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::functionObjects::cavitation::writeFileHeader
(
    autoPtr<OFstream>& file
)
{
    OFstream& os = file();
    const int w = valueWidth_ + 1;

    os  << "#" << setw(timeWidth_) << "time,";
    if (cavitationRisk_)
    {
        os  << setw(w) << "cavitationgVol [m3],"
            << setw(w) << "cavitationgVol [%],"
            << setw(w) << "cavitationgSurf [m2],"
            << setw(w) << "cavitationgSurf [%],";
    }
    if (cavitationIndex_)
    {
        os  << setw(w) << "cav. ind. [-],"
            << setw(w) << "cav. ind. 0.1% [-],"
            << setw(w) << "cav. ind. 0.5% [-],"
            << setw(w) << "cav. ind. 1.0% [-],";
    }
    if (NPSH_)
    {
        os  << setw(w) << "NPSH [m],";
    }
    os  << endl;
}


bool Foam::functionObjects::cavitation::read(const dictionary& dict)
{
    static const char* const readFunction =
        "Foam::functionObjects::cavitation::read(const dictionary&)";

    if (!active_)
    {
        return true;
    }

    // log: "true" and "debug" switch the log lines on, any other word off.
    dictionary baseDict(dict);
    const word logWord(dict.lookupOrDefault<word>("log", "true"));
    baseDict.set("log", Switch(logWord == "true" || logWord == "debug"));
    fvMeshFunctionObject::read(baseDict);

    Info<< type() << " " << name() << ":" << endl;

    cavitationRisk_ = dict.get<Switch>("cavitationRisk");
    cavitationIndex_ = dict.get<Switch>("cavitationIndex");
    NPSH_ = dict.get<Switch>("NPSH");
    pName_ = dict.lookupOrDefault<word>("pName", "p");
    UName_ = dict.lookupOrDefault<word>("UName", "U");
    rhoName_ = dict.lookupOrDefault<word>("rhoName", "rho");

    active_ = dict.lookupOrDefault<bool>("enabled", true);
    if (!active_)
    {
        return true;
    }

    if (dict.found("finalWriteTimes"))
    {
        finalWriting_ = true;
        for (const scalar t : dict.get<scalarList>("finalWriteTimes"))
        {
            finalWriteTimes_.insert(Time::timeName(t));
        }
    }
    if (dict.found("finalWriteIntervals"))
    {
        finalWriting_ = true;
        scalar t = 0;
        for (const scalar dt : dict.get<scalarList>("finalWriteIntervals"))
        {
            t += dt;
            finalWriteTimes_.insert(Time::timeName(t));
        }
    }

    paMode_ =
        lookupObject<volScalarField>(pName_).dimensions() == dimPressure;

    dimensionedScalar pGiven("saturatedVapourPressure", dimPressure, Zero);
    if (dict.found("saturatedVapourPressure"))
    {
        pGiven.value() = dict.get<scalar>("saturatedVapourPressure");
        pVapourGiven_ = true;
    }
    else if (dict.found("temperature"))
    {
        temperature_.value() = dict.get<scalar>("temperature");
        pVapourGiven_ = false;
    }
    else
    {
        FatalErrorIn(readFunction)
            << "temperature or saturatedVapourPressure is needed for calculation"
            << exit(FatalError);
    }

    if (!paMode_)
    {
        if (!dict.found("rhoRef"))
        {
            FatalErrorIn(readFunction)
                << "rhoRef is needed for incompressible calculation"
                << exit(FatalError);
        }
        rhoRef_.value() = dict.get<scalar>("rhoRef");

        if (!dict.found("pRef"))
        {
            FatalErrorIn(readFunction)
                << "pRef is needed for incompressible calculation"
                << exit(FatalError);
        }
        pRef_.value() = dict.get<scalar>("pRef");
    }

    setPVapour(pGiven);

    if (!pVapourGiven_)
    {
        Info<< " temperature = " << temperature_.value() << " K" << endl;
    }
    if (!paMode_)
    {
        Info<< " reference pressure = " << pRef_.value() << " Pa" << nl
            << " reference density = " << rhoRef_.value() << " kg/m3" << nl
            << " saturated vapour pressure = " << pVapour_.value()
            << " Pa/(kg/m3)" << endl;
    }
    else
    {
        Info<< " saturated vapour pressure = " << pVapour_.value() << " Pa"
            << endl;
    }
    Info<< endl;

    if (cavitationIndex_ || NPSH_)
    {
        const word inletName(dict.get<word>("inletPatch"));
        inletPatch_ = mesh_.boundaryMesh().findPatchID(inletName);
        if (inletPatch_ == -1)
        {
            FatalErrorIn("void functionObjects::cavitation::read(const dictionary)")
                << "Found no patch matching \"" << inletName << "\""
                << abort(FatalError);
        }
    }

    cavitatingPatches_.clear();
    const wordList patchNames
    (
        dict.lookupOrDefault<wordList>("cavitatingPatches", wordList())
    );
    if (patchNames.size())
    {
        Info<< " cavitatingPatches are " << patchNames << endl;
        for (const word& patchName : patchNames)
        {
            const label patchi = mesh_.boundaryMesh().findPatchID(patchName);
            if (patchi == -1)
            {
                FatalErrorIn
                (
                    "functionObjects::cavitation::read(const dictionary& dict)"
                )   << "Found no patch \"" << patchName << "\" in region "
                    << mesh_.name() << abort(FatalError);
            }
            cavitatingPatches_.insert(patchi);
        }
    }
    else
    {
        Info<< " cavitatingPatches is empty, using all walls" << endl;
        forAll(mesh_.boundaryMesh(), patchi)
        {
            if (isA<wallPolyPatch>(mesh_.boundaryMesh()[patchi]))
            {
                cavitatingPatches_.insert(patchi);
            }
        }
    }

    g_ = dict.lookupOrDefault<scalar>("g", 9.81);

    return true;
}


bool Foam::functionObjects::cavitation::execute()
{
    if (!active_)
    {
        return true;
    }

    makeFile(file_, "cavitation.csv");
    if (finalWriting_)
    {
        makeFile(finalFile_, "cavitation-final.csv");
    }

    countCavitatingCellsAndFaces();

    if (NPSH_)
    {
        NPSHValue_ = calculateNPSH(pVapourPa());
    }
    if (cavitationIndex_)
    {
        cavitationNumber_ = calculateCavitationIndex(pVapourPa());
    }

    Info<< endl;
    if (cavitationRisk_)
    {
        Info<< " number of cavitating cells [-] = " << nCavitatingCells_ << nl
            << " volume of cavitating cells [m3] = " << cavitatingVolume_ << nl
            << " percentage of cavitating volume [%] = " << volumePercentage_
            << " %" << nl
            << " number of cavitating faces [-] = " << nCavitatingFaces_ << nl
            << " area of cavitating faces [m2] = " << cavitatingArea_ << nl
            << " percentage of cavitating surface [%] = " << areaPercentage_
            << " %" << endl;
    }
    if (cavitationIndex_)
    {
        Info<< " cavitation number [-] = " << cavitationNumber_ << endl;
    }
    if (NPSH_)
    {
        Info<< " NPSH [m] = " << NPSHValue_ << endl;
    }
    Info<< endl;

    if (Pstream::master())
    {
        writeRow(file_());
        if (finalWriting_ && finalWriteTimes_.found(time_.timeName()))
        {
            writeRow(finalFile_());
        }
    }

    return true;
}


bool Foam::functionObjects::cavitation::write()
{
    if (!active_ || !cavitationRisk_)
    {
        return true;
    }

    Info<< "Writing the cavitation field in region " << mesh_.name() << "."
        << nl << endl;

    createCavitationField();
    calculateCavitation();
    writeField();

    return true;
}


bool Foam::functionObjects::cavitation::end()
{
    return true;
}
