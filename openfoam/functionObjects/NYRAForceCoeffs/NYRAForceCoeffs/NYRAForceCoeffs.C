#include "NYRAForceCoeffs.H"
#include "resultTables.H"
#include "addToRunTimeSelectionTable.H"

#include <iomanip>

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace functionObjects
{
    defineTypeNameAndDebug(NYRAForceCoeffs, 0);
    addToRunTimeSelectionTable(functionObject, NYRAForceCoeffs, dictionary);
}
}

// Loading the library registers the class; this function only gives it a plain symbol.
extern "C" void libNYRAForceCoeffsLoad()
{}


namespace
{
    constexpr int nValues = 10;

    const char* const headerCells[] =
    {
        "# time,", "F_x[N],", "F_x-avg[N],", "F_y[N],", "F_y-avg[N],",
        "F_z[N],", "F_z-avg[N],", "Torque_x[Nm],", "Torque_x-avg[Nm],",
        "Torque_y[Nm],", "Torque_y-avg[Nm],", "Torque_z[Nm],",
        "Torque_z-avg[Nm],", "Torque_ax[Nm],", "Torque_ax-avg[Nm],",
        "Cl[-],", "Cl-avg[-],", "Cd[-],", "Cd-avg[-],", "Cm[-],", "Cm-avg[-]"
    };

    const char* const logLabels[nValues] =
    {
        "    F_x [N] = ", "    F_y [N] = ", "    F_z [N] = ",
        "    T_x [Nm] = ", "    T_y [Nm] = ", "    T_z [Nm] = ",
        "    T_axis [Nm] = ", "    Cl [-] = ", "    Cd [-] = ", "    Cm [-] = "
    };
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::functionObjects::NYRAForceCoeffs::NYRAForceCoeffs
(
    const word& name,
    const Time& runTime,
    const dictionary& dict
)
:
    forces(name, runTime, dict),
    liftDir_(Zero),
    dragDir_(Zero),
    pitchAxis_(Zero),
    torqueAxis_(Zero),
    averager_(),
    averagingWindow_(0),
    transientWindow_(0),
    magUInf_(0),
    lRef_(0),
    Aref_(0),
    width_(30),
    finalWrite_(false),
    finalTimes_(128),
    tableNames_(),
    tables_()
{
    read(dict);
    averager_.restore(*this, time_.value(), 0.5*time_.deltaTValue());
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::functionObjects::NYRAForceCoeffs::normalizeIfNotZero(vector& v)
{
    const scalar m = mag(v);
    if (m > 0)
    {
        v /= m;
    }
}


bool Foam::functionObjects::NYRAForceCoeffs::read(const dictionary& dict)
{
    forces::read(dict);

    liftDir_ = dict.get<vector>("liftDir");
    dragDir_ = dict.get<vector>("dragDir");
    pitchAxis_ = dict.get<vector>("pitchAxis");
    torqueAxis_ = dict.lookupOrDefault<vector>("torqueAxis", Zero);
    normalizeIfNotZero(liftDir_);
    normalizeIfNotZero(dragDir_);
    normalizeIfNotZero(pitchAxis_);
    normalizeIfNotZero(torqueAxis_);

    magUInf_ = dict.get<scalar>("magUInf");
    rhoRef_ = dict.get<scalar>("rhoInf");
    lRef_ = dict.get<scalar>("lRef");
    Aref_ = dict.get<scalar>("Aref");

    averagingWindow_ = dict.lookupOrDefault<label>("averagingWindow", 0);
    transientWindow_ = dict.lookupOrDefault<scalar>("transientWindow", 0);
    averager_.reset(averagingWindow_, nValues, transientWindow_);

    if (Pstream::master())
    {
        tableNames_ = wordList({"NYRAForceCoeffs", "NYRAForceCoeffs-final"});
        tables_.clear();
        tables_.setSize(tableNames_.size());
        createFiles();
    }

    readFinalTimes(dict, finalWrite_, finalTimes_);

    return true;
}


void Foam::functionObjects::NYRAForceCoeffs::createFiles()
{
    if (!Pstream::master())
    {
        return;
    }

    const Time& runTime = time_;
    const word startName = runTime.timeName(runTime.startTime().value());
    const fileName dir = baseFileDir()/prefix_/startName;

    forAll(tableNames_, i)
    {
        if (tables_.set(i))
        {
            continue;
        }

        mkDir(dir, 0777);

        // A restart keeps the earlier table
        word tableName = tableNames_[i];
        if (isFile(dir/(tableName + ".csv")))
        {
            tableName = tableName + "_" + runTime.timeName();
        }

        tables_.set(i, new OFstream(dir/(tableName + ".csv")));
        initStream(tables_[i]);
        writeFileHeader(i);
    }
}


void Foam::functionObjects::NYRAForceCoeffs::writeFileHeader(const label i)
{
    std::ostream& os = tables_[i].stdStream();
    for (const char* cell : headerCells)
    {
        os << std::setw(width_) << cell;
    }
    os << std::endl;
}


bool Foam::functionObjects::NYRAForceCoeffs::execute()
{
    return true;
}


bool Foam::functionObjects::NYRAForceCoeffs::write()
{
    calcForcesMoment();

    if (!Pstream::master())
    {
        return true;
    }

    const scalar q = 0.5*rhoRef_*magUInf_*magUInf_;

    vector F(Zero);
    vector M(Zero);
    scalar Cl = 0;
    scalar Cd = 0;
    scalar Cm = 0;
    for (label bini = 0; bini < nBin_; ++bini)
    {
        const vector Fb = force_[0][bini] + force_[1][bini] + force_[2][bini];
        const vector Mb = moment_[0][bini] + moment_[1][bini] + moment_[2][bini];
        F += Fb;
        M += Mb;
        Cl += (Fb & liftDir_)/(Aref_*q);
        Cd += (Fb & dragDir_)/(Aref_*q);
        Cm += (Mb & pitchAxis_)/(Aref_*lRef_*q);
    }

    scalar values[nValues] =
    {
        F.x(), F.y(), F.z(), M.x(), M.y(), M.z(), M & torqueAxis_, Cl, Cd, Cm
    };
    scalar averages[nValues] = {};

    const bool finalRow = finalWrite_ && finalTimes_.found(time_.timeName());
    averager_.setPointLength
    (
        pointSteps(finalTimes_, time_.value(), time_.deltaTValue())
    );
    averager_.addTimeLayer(values, time_.timeOutputValue());
    if (averager_.enabled() && finalRow)
    {
        averager_.calcPointEndAverages(averages);
    }
    else if (averager_.enabled())
    {
        averager_.calcAverages(averages);
    }
    for (label i = 0; i < tables_.size(); ++i)
    {
        if ((i == 1 && !finalRow) || !tables_.set(i))
        {
            continue;
        }

        std::ostream& os = tables_[i].stdStream();
        os << std::setw(width_ - 1) << time_.timeOutputValue() << ",";
        for (int k = 0; k < nValues; ++k)
        {
            os << std::setw(width_ - 1) << values[k] << ",";
            if (k < nValues - 1)
            {
                os << std::setw(width_ - 1) << averages[k] << ",";
            }
            else
            {
                // The main table's last cell is one character wider
                os << std::setw(i == 0 ? width_ : width_ - 1) << averages[k];
            }
        }
        os << std::endl;
    }
    averager_.endStep(*this, time_, finalRow);

    if (log)
    {
        Info<< nl << type() << " " << name() << " write:" << nl;
        for (int k = 0; k < nValues; ++k)
        {
            Info<< logLabels[k] << values[k] << nl;
        }
        Info<< endl;
    }

    return true;
}
