/*---------------------------------------------------------------------------*\
Class
    Foam::functionObjects::efficiency

Description
    Measures a turbomachine between an inlet and an outlet set of patches or
    face zones: flow rates, weighted pressures, temperatures and speeds, the
    force and moment on its walls, and from these the machine type's
    efficiency, power, head, ratios and coefficients. Prints them, keeps
    running averages and appends one row per write step to
    postProcessing/<name>/<start time>/efficiency.csv (and, at the final write
    times, to efficiency-final.csv). A final write time ends an operating
    point: the averages start afresh after it. The wall forces take the
    pressure relative to pRef. A quantity without a value (the coefficients
    and efficiency of a propeller at rest) leaves its two fields blank.

Usage
    efficiency-0
    {
        type            efficiency;
        libs            ("libNYRAefficiency.so");
        writeControl    timeStep;
        writeInterval   1;
        machineType     pump;
        inletPatchesDict  { inlet 1; }
        outletPatchesDict { outlet 1; }
        torquePatchesDict { blades 7; }
        rhoName rhoInf; rhoInf 998; pRef 0;
        axis (0 0 1); omega 150; origin (0 0 0);
    }

SourceFiles
    efficiency.C
    efficiencyForces.C
    averageVariable.C
    machineEfficiency.C

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_efficiency_H
#define functionObjects_efficiency_H

#include "fvMeshFunctionObject.H"
#include "volFieldsFwd.H"
#include "surfaceFieldsFwd.H"
#include "dimensionedScalar.H"
#include "dimensionedVector.H"
#include "HashSet.H"
#include "OFstream.H"
#include "Tuple2.H"
#include "patchesZones.H"
#include "averager.H"
#include "machineFormulas.H"

namespace Foam
{
namespace functionObjects
{

class efficiency
:
    public fvMeshFunctionObject
{
public:

    //- ((pressure force, viscous force), (pressure moment, viscous moment))
    typedef Tuple2<dimensionedVector, dimensionedVector> vectorPair;
    typedef Tuple2<vectorPair, vectorPair> forcesMoments;


private:

    // Private Data

        word name_;

        const objectRegistry& registry_;

        bool active_;

        bool log_;

        bool debugLog_;

        bool fluxWeights_;

        label averagingWindow_;

        scalar transientWindow_;

        averager<dimensionedScalar> averager_;

        // Gas constants (compressor and turbine)
        dimensionedScalar nMoles_;
        dimensionedScalar molWeight_;
        dimensionedScalar R_;
        dimensionedScalar Rspec_;
        dimensionedScalar Cp_;
        dimensionedScalar Cv_;
        dimensionedScalar kappa_;
        dimensionedScalar kappaExp_;

        vector omega_;

        vector axis_;

        patchesZones inletSet_;
        patchesZones outletSet_;
        patchesZones torqueSet_;
        patchesZones circAngSet_;

        word machineType_;

        word pName_;
        word pTotName_;
        word UName_;
        word URelName_;
        word rhoName_;
        word TName_;
        word TTotName_;
        word phiName_;

        dimensionedScalar rhoRef_;

        dimensionedScalar pRef_;

        //- pRef in Pa: the pressure of the forces is relative to it
        scalar pRefPa_;

        dimensionedScalar refDimension_;

        scalar g_;

        vector origin_;

        autoPtr<OFstream> file_;

        forcesMoments forcesMoments_;

        bool finalWrite_;

        wordHashSet finalTimes_;

        autoPtr<OFstream> finalFile_;

        bool circAng_;

        //- The guard that left quantities of the last write without a
        //  value (a propeller at rest), else empty
        std::string undefinedBy_;

        //- Their names, as a list in words
        std::string undefinedNames_;

        const int valueWidth_;

        const int timeWidth_;


    // Private Member Functions

        void readPatches(const dictionary& dict);

        void readGasConstants();

        void makeFile(autoPtr<OFstream>& file, const word& fileName);

        //- A quantity without a value (NaN) leaves its field blank
        void writeRow(OFstream& os, const dimensionedScalar* values,
            const dimensionedScalar* averages) const;

        //- Face value of a boundary face of a zone, read from its patch
        static scalar boundaryFaceValue
        (
            const polyMesh& mesh,
            const surfaceScalarField& f,
            const label facei
        );

        efficiency(const efficiency&) = delete;
        void operator=(const efficiency&) = delete;


public:

    TypeName("efficiency");


    // Constructors

        efficiency
        (
            const word& name,
            const Time& runTime,
            const dictionary& dict
        );


    virtual ~efficiency() = default;


    // Member Functions

        virtual bool read(const dictionary& dict);

        virtual bool execute();

        virtual bool write();

        virtual bool end();

        virtual void writeFileHeader(OFstream& os) const;

        virtual const word& name() const
        {
            return name_;
        }

        virtual void timeSet()
        {}

        virtual void calcFlowCompressible
        (
            const patchesZones& set,
            dimensionedScalar& massFlow,
            dimensionedScalar& volFlow
        ) const;

        virtual void machineEfficiency
        (
            const word machineType,
            dimensionedScalar* values,
            dimensionedScalar* averages
        );

        virtual void updateMesh(const mapPolyMesh&)
        {}

        virtual void movePoints(const polyMesh&)
        {}

        //- Name of quantity q, as in the table header
        static word outputQuantityName(const label q);

        static word outputQuantityUnit(const label q);

        static dimensionSet outputQuantityDimensions(const label q);

        static label nameToQuantity(const word& name);

        bool active() const
        {
            return active_;
        }

        const patchesZones& inletSet() const
        {
            return inletSet_;
        }

        const patchesZones& outletSet() const
        {
            return outletSet_;
        }

        const patchesZones& torqueSet() const
        {
            return torqueSet_;
        }

        const forcesMoments& lastForcesMoments() const
        {
            return forcesMoments_;
        }

        // Forces and moments on the walls

            dimensionedScalar rho(const volScalarField& p) const;

            tmp<volScalarField> rho() const;

            tmp<volSymmTensorField> devRhoReff() const;

            forcesMoments calcForcesMoment(const patchesZones& set) const;

            bool useTorque() const;

        // Flow rates and weighted averages

            void calcFlow
            (
                const patchesZones& set,
                dimensionedScalar& massFlow,
                dimensionedScalar& volFlow
            ) const;

            void calcFlowIncompressible
            (
                const patchesZones& set,
                dimensionedScalar& massFlow,
                dimensionedScalar& volFlow
            ) const;

            dimensionedScalar average
            (
                const volScalarField& field,
                const patchesZones& set
            ) const;

        //- Updates the circumferential-angle field on its set
        void calculateCircAng(const word& URelName);
};


} // End namespace functionObjects
} // End namespace Foam

#endif
