#include "interfaces.H"
#include "resultTables.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "linear.H"
#include "patchesZones.H"
#include "addToRunTimeSelectionTable.H"

#include <iomanip>

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace functionObjects
{
    defineTypeNameAndDebug(interfaces, 0);
    addToRunTimeSelectionTable(functionObject, interfaces, dictionary);
}
}

// Loading the library registers the class; this function only gives it a plain symbol.
extern "C" void libNYRAinterfacesLoad()
{}


const Foam::Enum<Foam::functionObjects::interfaces::tOrientation>
Foam::functionObjects::interfaces::tOrientationNames
({
    { tOrientation::axial, "axial" },
    { tOrientation::radial, "radial" },
    { tOrientation::unknown, "unknown" },
});


namespace
{
    constexpr Foam::scalar eps = 2.220446049250313e-16;

    Foam::scalar degrees(const Foam::scalar radians)
    {
        return radians*180/3.141592653589793;
    }

    Foam::scalar clampedAcos(const Foam::scalar c)
    {
        return std::acos(Foam::max(-1.0, Foam::min(1.0, c)));
    }

    // dimensionSet's assignment only checks: reset the dimensions instead
    void setValue
    (
        Foam::dimensionedScalar& d,
        const Foam::word& name,
        const Foam::dimensionSet& dims,
        const Foam::scalar value
    )
    {
        d.name() = name;
        d.dimensions().reset(dims);
        d.value() = value;
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::functionObjects::interfaces::interfaces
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
    set_(),
    fieldNames_(),
    weightFieldName_("none"),
    URelName_("URel"),
    finalWrite_(false),
    finalTimes_(128),
    rhoRef_(1),
    pRef_(0),
    averager_(),
    valueWidth_(20),
    timeWidth_(12),
    averagingWindow_(0),
    transientWindow_(0),
    nColumns_(0),
    calculateAngles_(false),
    axis_(Zero),
    axisGiven_(false),
    rotationSense_(1),
    omegaGiven_(false),
    multiplier_(1),
    orientation_(unknown)
{
    read(dict);
    averager_.restore(*this, time_.value(), 0.5*time_.deltaTValue());
    Info<< endl;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::fvMesh& Foam::functionObjects::interfaces::setMesh
(
    const patchesAndFaceZones& set
) const
{
    return time_.lookupObject<fvMesh>(set.region);
}


Foam::functionObjects::interfaces::patchesAndFaceZones
Foam::functionObjects::interfaces::readPatchesZones
(
    const word& patchesKey,
    const word& regionKey,
    const dictionary& dict
) const
{
    patchesAndFaceZones set;
    set.region = dict.lookupOrDefault<word>(regionKey, registry_.name());
    const fvMesh& mesh = setMesh(set);

    for (const wordRe& name : dict.get<List<wordRe>>(patchesKey))
    {
        const label patchi = mesh.boundaryMesh().findPatchID(name);
        if (patchi >= 0)
        {
            set.patches.insert(patchi);
            continue;
        }

        const label zonei = mesh.faceZones().findZoneID(name);
        if (zonei >= 0)
        {
            set.faceZones.insert(zonei);
            continue;
        }

        FatalErrorInFunction
            << "Found neither patch nor faceZone matching \"" << name
            << "\" in region " << set.region
            << abort(FatalError);
    }

    if (debugLog_)
    {
        Info<< " region: " << set.region << nl << " patches: ";
        for (const label patchi : set.patches)
        {
            Info<< mesh.boundaryMesh()[patchi].name() << " ";
        }
        Info<< nl << " faceZones: ";
        for (const label zonei : set.faceZones)
        {
            Info<< mesh.faceZones()[zonei].name() << " ";
        }
        Info<< endl;
    }

    return set;
}


bool Foam::functionObjects::interfaces::read(const dictionary& dict)
{
    if (log_)
    {
        Info<< type() << " " << name_ << ":" << endl;
    }

    if (!active_)
    {
        return true;
    }

    const word logWord = dict.lookupOrDefault<word>("log", "true");
    debugLog_ = logWord == "debug";
    log_ = debugLog_ || logWord == "true";

    readFinalTimes(dict, finalWrite_, finalTimes_);

    set_ = readPatchesZones("patches", "region", dict);

    weightFieldName_ = dict.lookupOrDefault<word>("weightField", "none");
    URelName_ = dict.lookupOrDefault<word>("URelName", "URel");
    multiplier_ = dict.lookupOrDefault<scalar>("multiplier", 1);

    if
    (
        weightFieldName_ != "none"
     && !registry_.foundObject<surfaceScalarField>(weightFieldName_)
    )
    {
        active_ = false;
        FatalIOErrorInFunction(dict)
            << "Could not find weight field " << weightFieldName_
            << " in database." << exit(FatalIOError);
    }

    fieldNames_ = dict.get<List<wordRe>>("fields");
    calculateAngles_ = dict.lookupOrDefault<Switch>("calculateAngles", false);

    axisGiven_ = dict.found("axis");
    if (axisGiven_)
    {
        axis_ = dict.get<vector>("axis");
        if (mag(axis_) == 0)
        {
            FatalIOErrorInFunction(dict)
                << "Axis cannot be zero vector" << exit(FatalIOError);
        }
        axis_ /= mag(axis_);
    }

    omegaGiven_ = dict.found("omega");
    if (omegaGiven_)
    {
        const scalar omega = dict.get<scalar>("omega");
        if (omega == 0)
        {
            FatalIOErrorInFunction(dict)
                << "Omega cannot be zero" << exit(FatalIOError);
        }
        rotationSense_ = omega/mag(omega);
    }

    orientation_ =
        tOrientationNames.lookupOrDefault("orientation", dict, unknown);

    if (calculateAngles_)
    {
        if (!axisGiven_ || !omegaGiven_ || orientation_ == unknown)
        {
            FatalIOErrorInFunction(dict)
                << "Calculation of angles is on but orientation is unknown "
                << "or axis or omega is not set" << exit(FatalIOError);
        }
        fieldNames_.append(wordRe("circAng"));
        fieldNames_.append(wordRe("meriAng"));
    }

    nColumns_ = fieldNames_.size();
    rhoRef_ = dict.lookupOrDefault<scalar>("rhoInf", 1);
    pRef_ = dict.lookupOrDefault<scalar>("pRef", 0);

    wordList names(fieldNames_.size());
    forAll(fieldNames_, k)
    {
        names[k] = fieldNames_[k];
    }
    Info<< " weight field: " << weightFieldName_ << nl
        << " fields: " << names << endl;

    averagingWindow_ = dict.lookupOrDefault<label>("averagingWindow", 0);
    transientWindow_ = dict.lookupOrDefault<scalar>("transientWindow", 0);
    averager_.reset(averagingWindow_, nColumns_, transientWindow_);

    return true;
}


bool Foam::functionObjects::interfaces::execute()
{
    return true;
}


bool Foam::functionObjects::interfaces::end()
{
    return true;
}


Foam::dimensionedScalar Foam::functionObjects::interfaces::calcMassFlow
(
    const patchesAndFaceZones& set
) const
{
    const fvMesh& mesh = setMesh(set);
    const surfaceScalarField& phi = mesh.lookupObject<surfaceScalarField>("phi");
    const surfaceScalarField::Boundary& phib = phi.boundaryField();

    scalar flow = 0;
    if (set.faceZones.empty())
    {
        for (const label patchi : set.patches.sortedToc())
        {
            flow += gSum(phib[patchi]);
        }
        flow = mag(flow);
    }
    else
    {
        for (const label zonei : set.faceZones.sortedToc())
        {
            forZoneFaces
            (
                mesh.faceZones()[zonei],
                [&](label facei, label patchi, label localFacei)
                {
                    flow += mag(patchi < 0 ? phi[facei] : phib[patchi][localFacei]);
                }
            );
        }
        reduce(flow, sumOp<scalar>());

        for (const label patchi : set.patches.sortedToc())
        {
            flow += gSum(mag(phib[patchi]));
        }
    }

    return dimensionedScalar("massFlow", phi.dimensions(), flow);
}


Foam::dimensionedScalar Foam::functionObjects::interfaces::weightedAverage
(
    const volScalarField& field,
    const surfaceScalarField& w,
    const patchesAndFaceZones& set
) const
{
    const fvMesh& mesh = setMesh(set);
    const surfaceScalarField::Boundary& wb = w.boundaryField();

    scalar S = 0;
    scalar W = 0;
    if (!set.faceZones.empty())
    {
        tmp<surfaceScalarField> tv = linearInterpolate(field);
        const surfaceScalarField& v = tv();
        const surfaceScalarField::Boundary& vb = v.boundaryField();

        for (const label zonei : set.faceZones.sortedToc())
        {
            forZoneFaces
            (
                mesh.faceZones()[zonei],
                [&](label facei, label patchi, label localFacei)
                {
                    const scalar wf =
                        mag(patchi < 0 ? w[facei] : wb[patchi][localFacei]);
                    S += wf*(patchi < 0 ? v[facei] : vb[patchi][localFacei]);
                    W += wf;
                }
            );
        }
        reduce(S, sumOp<scalar>());
        reduce(W, sumOp<scalar>());
    }

    for (const label patchi : set.patches.sortedToc())
    {
        const scalarField magW(mag(wb[patchi]));
        S += gSum(field.boundaryField()[patchi]*magW);
        W += gSum(magW);
    }

    return dimensionedScalar
    (
        "weightedAverage(" + field.name() + ")",
        field.dimensions(),
        S/max(W, eps)
    );
}


Foam::dimensionedScalar
Foam::functionObjects::interfaces::weightedSurfaceAverage
(
    const surfaceScalarField& field,
    const surfaceScalarField& w,
    const patchesAndFaceZones& set
) const
{
    const fvMesh& mesh = setMesh(set);
    const surfaceScalarField::Boundary& wb = w.boundaryField();
    const surfaceScalarField::Boundary& fb = field.boundaryField();

    // Zone faces weigh by magnitude too, as in the cell-field average: a
    // negative weight sum would leave no meaningful mean
    scalar S = 0;
    scalar W = 0;
    for (const label zonei : set.faceZones.sortedToc())
    {
        forZoneFaces
        (
            mesh.faceZones()[zonei],
            [&](label facei, label patchi, label localFacei)
            {
                const scalar wf =
                    mag(patchi < 0 ? w[facei] : wb[patchi][localFacei]);
                S += wf*(patchi < 0 ? field[facei] : fb[patchi][localFacei]);
                W += wf;
            }
        );
    }
    reduce(S, sumOp<scalar>());
    reduce(W, sumOp<scalar>());

    for (const label patchi : set.patches.sortedToc())
    {
        const scalarField magW(mag(wb[patchi]));
        S += gSum(fb[patchi]*magW);
        W += gSum(magW);
    }

    return dimensionedScalar
    (
        "weightedSurfaceAverage(" + field.name() + ")",
        field.dimensions(),
        S/max(W, eps)
    );
}


Foam::surfaceScalarField& Foam::functionObjects::interfaces::findAngleField
(
    const word& fieldName
)
{
    const fvMesh& mesh = setMesh(set_);
    if (!mesh.foundObject<surfaceScalarField>(fieldName))
    {
        surfaceScalarField* fieldPtr = new surfaceScalarField
        (
            IOobject
            (
                fieldName,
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
    return mesh.lookupObjectRef<surfaceScalarField>(fieldName);
}


void Foam::functionObjects::interfaces::calculateAngles
(
    surfaceScalarField& circAngField,
    surfaceScalarField& meriAngField
) const
{
    const fvMesh& mesh = setMesh(set_);
    const volVectorField& U = mesh.lookupObject<volVectorField>(URelName_);
    const vector& a = axis_;
    const scalar s = rotationSense_;

    for (const label patchi : set_.patches.sortedToc())
    {
        const vectorField& C = mesh.C().boundaryField()[patchi];
        const vectorField& Ub = U.boundaryField()[patchi];
        scalarField& circ = circAngField.boundaryFieldRef()[patchi];
        scalarField& meri = meriAngField.boundaryFieldRef()[patchi];

        forAll(C, facei)
        {
            const vector& u = Ub[facei];
            circ[facei] = 0;
            meri[facei] = 0;

            const vector r = C[facei] - a*(C[facei] & a);
            if (mag(r) == 0)
            {
                continue;
            }
            const vector rHat = r/mag(r);
            const vector t = s*(a ^ rHat);
            if (mag(t) == 0)
            {
                continue;
            }
            const vector tHat = t/mag(t);

            const vector um = u - tHat*(u & tHat);
            scalar m = degrees(clampedAcos((a & um)/max(mag(um), eps)));
            if ((rHat & u) < 0 && m < 179.9)
            {
                m = -m;
            }
            meri[facei] = m;

            scalar c = 0;
            if (orientation_ == radial)
            {
                const vector uc = u - a*(a & u);
                c = degrees(clampedAcos((tHat & uc)/max(mag(uc), eps)));
                if ((rHat & u) < 0)
                {
                    c = -c;
                }
            }
            else
            {
                const vector uc = u - rHat*(rHat & u);
                c = degrees(clampedAcos((tHat & uc)/max(mag(uc), eps)));
                if ((a & u) < 0)
                {
                    c = -c;
                }
            }
            circ[facei] = c;
        }
    }

    if (time_.writeTime())
    {
        circAngField.write();
        meriAngField.write();
    }
}


void Foam::functionObjects::interfaces::calculateCircAng
(
    surfaceScalarField& circAngField
) const
{
    const fvMesh& mesh = setMesh(set_);
    const volVectorField& U = mesh.lookupObject<volVectorField>(URelName_);
    const vector& a = axis_;

    for (const label patchi : set_.patches.sortedToc())
    {
        const vectorField& C = mesh.C().boundaryField()[patchi];
        const vectorField& Ub = U.boundaryField()[patchi];
        scalarField& circ = circAngField.boundaryFieldRef()[patchi];

        forAll(C, facei)
        {
            const vector& u = Ub[facei];
            const vector r = C[facei] - a*(C[facei] & a);
            const vector n = a ^ r;
            const vector uc = u - a*(a & u);
            scalar c = degrees(clampedAcos((n & uc)/(mag(uc)*mag(n) + eps)));
            if ((r & u) < 0)
            {
                c = -c;
            }
            circ[facei] = c;
        }
    }
}


void Foam::functionObjects::interfaces::calculateFieldAverages
(
    UList<dimensionedScalar>& values,
    UList<dimensionedScalar>& averages
)
{
    const fvMesh& mesh = setMesh(set_);
    const surfaceScalarField& w =
        weightFieldName_ == "none"
      ? mesh.magSf()
      : registry_.lookupObject<surfaceScalarField>(weightFieldName_);

    const label n = fieldNames_.size();
    for (label k = 0; k < n; ++k)
    {
        const word name(fieldNames_[k]);

        if (name == "phi")
        {
            const dimensionedScalar flow = calcMassFlow(set_);
            setValue(values[k], name, flow.dimensions(), multiplier_*flow.value());
            setValue(averages[k], name, flow.dimensions(), 0);
        }
        else if (name == "magU")
        {
            const volVectorField& U = registry_.lookupObject<volVectorField>("U");
            tmp<volScalarField> magU(mag(U));
            magU.ref().rename("magU");
            const dimensionedScalar v = weightedAverage(magU(), w, set_);
            setValue(values[k], name, v.dimensions(), v.value());
            setValue(averages[k], name, v.dimensions(), 0);
        }
        else if (name == "circAng")
        {
            surfaceScalarField& circ = findAngleField("circularAngle");
            surfaceScalarField& meri = findAngleField("meridionalAngle");
            calculateAngles(circ, meri);

            setValue(values[k], name, dimless, weightedSurfaceAverage(circ, w, set_).value());
            setValue(averages[k], name, dimless, 0);
            // The meridional angle fills the next column, when there is one
            const scalar meriAverage = weightedSurfaceAverage(meri, w, set_).value();
            if (k + 1 < n)
            {
                setValue(values[k + 1], word(fieldNames_[k + 1]), dimless, meriAverage);
                setValue(averages[k + 1], word(fieldNames_[k + 1]), dimless, 0);
            }
        }
        else if (name == "meriAng")
        {
            continue;
        }
        else
        {
            const volScalarField& field = registry_.lookupObject<volScalarField>(name);
            dimensionedScalar v = weightedAverage(field, w, set_);
            dimensionSet dims(v.dimensions());
            scalar value = v.value();
            if
            (
                dims == dimPressure/dimDensity
             && (name == "p" || name == "p_rgh" || name == "pTot")
            )
            {
                value = value*rhoRef_ + pRef_;
                dims.reset(dimPressure);
            }
            setValue(values[k], name, dims, value);
            setValue(averages[k], name, dims, 0);
        }
    }

    averager_.addTimeLayer(values.cdata(), time_.timeOutputValue());
    averager_.calcAverages(averages.data());
}


Foam::word Foam::functionObjects::interfaces::units(const word& fieldName) const
{
    if (fieldName == "magU")
    {
        return word(" [m/s]", false);
    }
    if (fieldName == "circAng" || fieldName == "meriAng")
    {
        return word(" [deg]", false);
    }

    dimensionSet dims(dimless);
    if (fieldName == "p" || fieldName == "pTot" || fieldName == "p_rgh")
    {
        dims.reset(registry_.lookupObject<volScalarField>(fieldName).dimensions());
        if (dims == dimPressure || dims == dimPressure/dimDensity)
        {
            return word(" [Pa]", false);
        }
    }
    else if (registry_.foundObject<volScalarField>(fieldName))
    {
        dims.reset(registry_.lookupObject<volScalarField>(fieldName).dimensions());
    }
    else if (registry_.foundObject<surfaceScalarField>(fieldName))
    {
        dims.reset(registry_.lookupObject<surfaceScalarField>(fieldName).dimensions());
    }
    else
    {
        FatalErrorInFunction
            << "Could not find field " << fieldName << " in database."
            << exit(FatalError);
    }

    static const char* const symbols[dimensionSet::nDimensions] =
        {"kg", "m", "s", "K", "mol", "A", "cd"};

    std::string text(" [");
    for (int d = 0; d < dimensionSet::nDimensions; ++d)
    {
        const int e = int(dims[d]);
        if (dims[d] != 0)
        {
            text += symbols[d];
            if (dims[d] != 1)
            {
                text += std::to_string(e);
            }
        }
    }
    text += "]";
    return word(text, false);
}


void Foam::functionObjects::interfaces::makeFile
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
        Info<< "Creating interfaces file." << endl;
    }

    if (!Pstream::master())
    {
        return;
    }

    const fileName dir = tableDirectory(time_, name_);

    file.reset(new OFstream(dir/tableName));
    writeFileHeader(file());
}


void Foam::functionObjects::interfaces::writeFileHeader(OFstream& os) const
{
    if (!Pstream::master() || !os.good())
    {
        return;
    }

    std::ostream& out = os.stdStream();
    out << "#" << std::setw(timeWidth_ - 1) << "time [s]" << ",";
    for (const wordRe& fieldName : fieldNames_)
    {
        const std::string unit(units(fieldName));
        out << std::setw(valueWidth_) << fieldName + unit << ","
            << std::setw(valueWidth_) << "average" + unit << ",";
    }
    out << "\n";
    out.flush();
}


bool Foam::functionObjects::interfaces::write()
{
    if (!active_)
    {
        return true;
    }

    makeFile(file_, "interfaces.csv");
    if (finalWrite_)
    {
        makeFile(finalFile_, "interfaces-final.csv");
    }

    if (log_)
    {
        Info<< type() << " " << name_ << ":" << nl;
    }

    const bool mainRow = Pstream::master() && file_.valid();
    const bool pointEnd = finalWrite_ && finalTimes_.found(time_.timeName());
    const bool finalRow = Pstream::master() && finalFile_.valid() && pointEnd;

    List<dimensionedScalar> values
    (
        nColumns_,
        dimensionedScalar("undefined", dimless, 0)
    );
    List<dimensionedScalar> averages(values);

    Info<< "Field averages: ";
    averager_.setPointLength
    (
        pointSteps(finalTimes_, time_.value(), time_.deltaTValue())
    );
    calculateFieldAverages(values, averages);
    if (pointEnd)
    {
        averager_.calcPointEndAverages(averages.data());
    }

    for (std::ostream* out : {mainRow ? &file_->stdStream() : nullptr,
                              finalRow ? &finalFile_->stdStream() : nullptr})
    {
        if (!out)
        {
            continue;
        }
        *out << std::setw(timeWidth_) << time_.value() << ",";
        forAll(values, k)
        {
            *out << std::setw(valueWidth_) << values[k].value() << ","
                 << std::setw(valueWidth_) << averages[k].value() << ",";
        }
        *out << "\n";
        out->flush();
    }
    averager_.endStep(*this, time_, pointEnd);

    if (log_)
    {
        forAll(values, k)
        {
            Info<< word(fieldNames_[k]) << " = " << values[k].value() << " ";
        }
    }
    Info<< endl;

    return true;
}
