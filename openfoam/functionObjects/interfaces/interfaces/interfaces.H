/*---------------------------------------------------------------------------*\
Class
    Foam::functionObjects::interfaces

Description
    Flow rate and weighted averages of listed fields, of the velocity
    magnitude and, on request, of the circumferential and meridional flow
    angles over one set of patches and face zones (an inlet, an outlet or the
    interface between two machine components). Keeps running averages and
    appends one row per write step to
    postProcessing/<name>/<start time>/interfaces.csv (and, at the final write
    times, to interfaces-final.csv).

Usage
    rotor-in
    {
        type            interfaces;
        libs            ("libNYRAinterfaces.so");
        writeControl    timeStep;
        writeInterval   1;
        patches         (rotor_inlet);
        fields          (pTot p phi magU);
        weightField     phi;
        calculateAngles on;
        axis (0 0 1); omega 150; orientation axial;
        rhoInf 998; pRef 0; multiplier 7;
    }

SourceFiles
    interfaces.C

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_interfaces_H
#define functionObjects_interfaces_H

#include "fvMeshFunctionObject.H"
#include "volFieldsFwd.H"
#include "surfaceFieldsFwd.H"
#include "dimensionedScalar.H"
#include "HashSet.H"
#include "OFstream.H"
#include "Enum.H"
#include "Switch.H"
#include "wordRes.H"
#include "averager.H"

namespace Foam
{
namespace functionObjects
{

class interfaces
:
    public fvMeshFunctionObject
{
public:

    //- The patches and face zones of a region
    struct patchesAndFaceZones
    {
        word region;
        labelHashSet patches;
        labelHashSet faceZones;

        patchesAndFaceZones()
        :
            region(),
            patches(128),
            faceZones(128)
        {}
    };

    //- Main direction of the flow through the set
    enum tOrientation
    {
        axial = 0,
        radial = 1,
        unknown = 2
    };

    static const Enum<tOrientation> tOrientationNames;


private:

    // Private Data

        word name_;

        const objectRegistry& registry_;

        bool active_;

        bool log_;

        bool debugLog_;

        patchesAndFaceZones set_;

        List<wordRe> fieldNames_;

        word weightFieldName_;

        word URelName_;

        autoPtr<OFstream> file_;

        bool finalWrite_;

        wordHashSet finalTimes_;

        autoPtr<OFstream> finalFile_;

        scalar rhoRef_;

        scalar pRef_;

        averager<dimensionedScalar> averager_;

        const int valueWidth_;

        const int timeWidth_;

        label averagingWindow_;

        scalar transientWindow_;

        label nColumns_;

        Switch calculateAngles_;

        vector axis_;

        bool axisGiven_;

        scalar rotationSense_;

        bool omegaGiven_;

        scalar multiplier_;

        tOrientation orientation_;


    // Private Member Functions

        const fvMesh& setMesh(const patchesAndFaceZones& set) const;

        interfaces(const interfaces&) = delete;
        void operator=(const interfaces&) = delete;


public:

    TypeName("interfaces");

    interfaces
    (
        const word& name,
        const Time& runTime,
        const dictionary& dict
    );

    virtual ~interfaces() = default;


    // Member Functions

        virtual bool read(const dictionary& dict);

        virtual bool execute();

        virtual bool write();

        virtual bool end();

        virtual void writeFileHeader(OFstream& os) const;

        virtual dimensionedScalar weightedAverage
        (
            const volScalarField& field,
            const surfaceScalarField& weights,
            const patchesAndFaceZones& set
        ) const;

        virtual dimensionedScalar weightedSurfaceAverage
        (
            const surfaceScalarField& field,
            const surfaceScalarField& weights,
            const patchesAndFaceZones& set
        ) const;

        virtual const word& name() const
        {
            return name_;
        }

        virtual void timeSet()
        {}

        virtual void updateMesh(const mapPolyMesh&)
        {}

        virtual void movePoints(const polyMesh&)
        {}

        patchesAndFaceZones readPatchesZones
        (
            const word& patchesKey,
            const word& regionKey,
            const dictionary& dict
        ) const;

        dimensionedScalar calcMassFlow(const patchesAndFaceZones& set) const;

        void calculateFieldAverages
        (
            UList<dimensionedScalar>& values,
            UList<dimensionedScalar>& averages
        );

        surfaceScalarField& findAngleField(const word& fieldName);

        void calculateAngles
        (
            surfaceScalarField& circAngField,
            surfaceScalarField& meriAngField
        ) const;

        void calculateCircAng(surfaceScalarField& circAngField) const;

        word units(const word& fieldName) const;

        void makeFile(autoPtr<OFstream>& file, const word& tableName);

        const patchesAndFaceZones& set() const
        {
            return set_;
        }
};


} // End namespace functionObjects
} // End namespace Foam

#endif
