/*---------------------------------------------------------------------------*\
Class
    Foam::functionObjects::comfort

Description
    Predicted mean vote (PMV) and predicted percentage of dissatisfied (PPD)
    of EN ISO 7730:2006 in every cell, from the air temperature "T", the
    velocity "U", a mean radiant temperature, clothing, activity and
    humidity. Writes the cell fields "PMV" and "PPD". Temperatures in K.

SourceFiles
    comfort.C

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_comfort_H
#define functionObjects_comfort_H

#include "fvMeshFunctionObject.H"
#include "volFieldsFwd.H"
#include "dimensionedScalar.H"
#include "Switch.H"

namespace Foam
{
namespace functionObjects
{

class comfort
:
    public fvMeshFunctionObject
{
    // Private Data

        //- Clothing insulation in clo
        dimensionedScalar clothing_;

        //- Activity in met
        dimensionedScalar metabolicRate_;

        //- External work in met
        dimensionedScalar extWork_;

        bool TradSet_;

        dimensionedScalar Trad_;

        //- Relative humidity as a fraction
        dimensionedScalar relHumidity_;

        //- Saturation pressure; 0: from the air temperature
        dimensionedScalar pSat_;

        //- Clothing resistance
        dimensionedScalar Icl_;

        //- Clothing area factor
        dimensionedScalar fcl_;

        scalar tolerance_;

        label maxClothIter_;

        Switch meanVelocity_;


    // Private Member Functions

        dimensionedScalar Trad() const;

        tmp<volScalarField> pSat() const;

        tmp<volScalarField> magU() const;

        tmp<volScalarField> Tcloth
        (
            volScalarField& hc,
            const dimensionedScalar& metabolicRateSI,
            const dimensionedScalar& extWorkSI,
            const volScalarField& TdegC,
            const dimensionedScalar& Trad
        );

        bool converged(const volScalarField&) const;

        comfort(const comfort&) = delete;
        void operator=(const comfort&) = delete;


public:

    TypeName("comfort");


    comfort(const word& name, const Time& runTime, const dictionary& dict);

    virtual ~comfort() = default;


    virtual bool read(const dictionary&);

    virtual bool execute();

    virtual bool write();
};

} // End namespace functionObjects
} // End namespace Foam

#endif
