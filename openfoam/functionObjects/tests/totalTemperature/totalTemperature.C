/*---------------------------------------------------------------------------*\
Class
    Foam::functionObjects::totalTemperature

Description
    Test helper for compressible runs of OpenFOAM's own solvers: stores the
    total temperature TTot = T + |U|^2/(2 Cp) of the thermo in the mesh's
    registry at every execute, for the efficiency function object to average.

    Entries: T (default "T"), U (default "U"), result (default "TTot").

\*---------------------------------------------------------------------------*/

#include "fvMeshFunctionObject.H"
#include "addToRunTimeSelectionTable.H"
#include "basicThermo.H"
#include "volFields.H"

namespace Foam
{
namespace functionObjects
{

class totalTemperature
:
    public fvMeshFunctionObject
{
    word TName_;
    word UName_;
    word resultName_;

public:

    TypeName("totalTemperature");

    totalTemperature(const word& name, const Time& runTime, const dictionary& dict)
    :
        fvMeshFunctionObject(name, runTime, dict)
    {
        read(dict);
    }

    virtual bool read(const dictionary& dict)
    {
        fvMeshFunctionObject::read(dict);
        TName_ = dict.lookupOrDefault<word>("T", "T");
        UName_ = dict.lookupOrDefault<word>("U", "U");
        resultName_ = dict.lookupOrDefault<word>("result", "TTot");
        return true;
    }

    virtual bool execute()
    {
        const basicThermo& thermo =
            lookupObject<basicThermo>(basicThermo::dictName);
        const volScalarField& T = lookupObject<volScalarField>(TName_);
        const volVectorField& U = lookupObject<volVectorField>(UName_);

        tmp<volScalarField> tTTot
        (
            new volScalarField
            (
                IOobject(resultName_, time_.timeName(), mesh_),
                T + 0.5*magSqr(U)/thermo.Cp()
            )
        );
        return store(resultName_, tTTot);
    }

    virtual bool write()
    {
        return true;
    }
};

defineTypeNameAndDebug(totalTemperature, 0);
addToRunTimeSelectionTable(functionObject, totalTemperature, dictionary);

} // End namespace functionObjects
} // End namespace Foam
