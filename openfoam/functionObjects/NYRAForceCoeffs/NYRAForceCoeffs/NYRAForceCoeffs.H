/*---------------------------------------------------------------------------*\
Class
    Foam::functionObjects::NYRAForceCoeffs

Description
    OpenFOAM's forces on a set of wall patches, summed over pressure, viscous
    and porous parts and over the bins, with the lift, drag and moment
    coefficients and the torque about an axis. Keeps running averages of the
    ten values and appends one row per write step to
    postProcessing/<name>/<start time>/NYRAForceCoeffs.csv (and, at the final
    write times, to NYRAForceCoeffs-final.csv).

Usage
    forces-0
    {
        type            NYRAForceCoeffs;
        libs            ("libNYRAForceCoeffs.so");
        writeControl    timeStep;
        writeInterval   1;
        patches         (wing);
        rho rhoInf; rhoInf 1.2;
        CofR (0 0 0); liftDir (0 0 1); dragDir (1 0 0); pitchAxis (0 1 0);
        torqueAxis (0 0 1); magUInf 10; lRef 1; Aref 1;
        averagingWindow 10;
    }

SourceFiles
    NYRAForceCoeffs.C

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_NYRAForceCoeffs_H
#define functionObjects_NYRAForceCoeffs_H

#include "forces.H"
#include "HashSet.H"
#include "PtrList.H"
#include "averager.H"

namespace Foam
{
namespace functionObjects
{

class NYRAForceCoeffs
:
    public forces
{
    // Private Data

        vector liftDir_;
        vector dragDir_;
        vector pitchAxis_;
        vector torqueAxis_;

        averager<scalar> averager_;

        label averagingWindow_;
        scalar transientWindow_;

        scalar magUInf_;
        scalar lRef_;
        scalar Aref_;

        const int width_;

        bool finalWrite_;

        wordHashSet finalTimes_;

        //- Table names: the main table, the final table
        wordList tableNames_;

        PtrList<OFstream> tables_;


    // Private Member Functions

        static void normalizeIfNotZero(vector& v);

        NYRAForceCoeffs(const NYRAForceCoeffs&) = delete;
        void operator=(const NYRAForceCoeffs&) = delete;


protected:

        //- Opens the tables not open yet (master only)
        virtual void createFiles();

        virtual void writeFileHeader(const label i);


public:

    TypeName("NYRAForceCoeffs");

    NYRAForceCoeffs
    (
        const word& name,
        const Time& runTime,
        const dictionary& dict
    );

    virtual ~NYRAForceCoeffs() = default;

    virtual bool read(const dictionary& dict);

    virtual bool execute();

    virtual bool write();
};


} // End namespace functionObjects
} // End namespace Foam

#endif
