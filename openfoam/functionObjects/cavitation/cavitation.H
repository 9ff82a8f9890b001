/*---------------------------------------------------------------------------*\
Class
    Foam::functionObjects::cavitation

Description
    Cavitation risk of a running case: cells and wall faces at or below the
    vapour pressure (given, or from a temperature by the Antoine equation for
    water), cavitation numbers from the mean inlet state and the NPSH. Rows
    go to cavitation.csv (and cavitation-final.csv at chosen times); at write
    times the cell field "cavitation" holds 1 in cavitating cells.

    Works on a pressure in Pa, or on a kinematic pressure relative to pRef
    with the density rhoRef.

SourceFiles
    cavitation.C

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_cavitation_H
#define functionObjects_cavitation_H

#include "fvMeshFunctionObject.H"
#include "volFieldsFwd.H"
#include "dimensionedScalar.H"
#include "OFstream.H"
#include "HashSet.H"
#include "Switch.H"

namespace Foam
{
namespace functionObjects
{

class cavitation
:
    public fvMeshFunctionObject
{
public:

    //- Area and pressure of one face, ordered by pressure
    struct facePressure
    {
        scalar area;
        scalar pressure;

        bool operator<(const facePressure& other) const
        {
            return pressure < other.pressure;
        }
    };


private:

    // Private Data

        word pName_;
        word UName_;
        word rhoName_;

        dimensionedScalar pRef_;
        dimensionedScalar rhoRef_;

        //- Pa, or Pa/(kg/m3) in the kinematic mode
        dimensionedScalar pVapour_;

        dimensionedScalar temperature_;

        word resultName_;

        //- The pressure field has the dimensions of pressure
        bool paMode_;

        bool active_;

        bool pVapourGiven_;

        label nCavitatingCells_;
        label nCavitatingFaces_;

        scalar cavitatingVolume_;
        scalar volumePercentage_;

        autoPtr<OFstream> file_;

        int valueWidth_;
        int timeWidth_;

        label inletPatch_;

        Switch cavitationIndex_;
        Switch cavitationRisk_;
        Switch NPSH_;

        scalar cavitationNumber_;
        scalar cavitationNumber01_;
        scalar cavitationNumber05_;
        scalar cavitationNumber10_;

        labelHashSet cavitatingPatches_;

        scalar cavitatingArea_;
        scalar areaPercentage_;

        scalar NPSHValue_;

        wordHashSet finalWriteTimes_;

        autoPtr<OFstream> finalFile_;

        bool finalWriting_;

        scalar g_;


    // Private Member Functions

        //- Pressure at or below which a cell or face cavitates
        scalar threshold() const;

        //- The vapour pressure in Pa
        scalar pVapourPa() const;

        //- A pressure of the field's kind as an absolute pressure in Pa
        scalar toPa(const scalar p) const;

        //- Fatal unless the pressure field fits the vapour pressure
        void checkDimensions(const volScalarField& p) const;

        void setPVapour(const dimensionedScalar& pVapour);

        void countCavitatingCellsAndFaces();

        scalar calculateCavitationIndex(const scalar pressure) const;

        scalar calculateNPSH(const scalar pressure) const;

        void calculateCavitation();

        void createCavitationField();

        void makeFile(autoPtr<OFstream>& file, const word& fname);

        void writeRow(OFstream& os) const;

        void writeField();

        cavitation(const cavitation&) = delete;
        void operator=(const cavitation&) = delete;


public:

    TypeName("cavitation");


    cavitation
    (
        const word& name,
        const Time& runTime,
        const dictionary& dict
    );

    virtual ~cavitation() = default;


    //- Saturated vapour pressure of water at a temperature in K
    static dimensionedScalar getSaturatedVapourPressureFromTemperature
    (
        const dimensionedScalar temperature
    );

    virtual bool read(const dictionary&);

    virtual bool execute();

    virtual bool write();

    virtual bool end();

    virtual void writeFileHeader(autoPtr<OFstream>& file);
};

} // End namespace functionObjects
} // End namespace Foam

#endif
