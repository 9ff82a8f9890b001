/*---------------------------------------------------------------------------*\
Class
    Foam::functionObjects::age

Description
    Solves the steady transport equation of the mean age of the fluid on the
    flow field of the moment and writes the cell field "age" in seconds:

        div(phi, age) - laplacian(nuEff, age) = 1      (volume flux)
        div(phi, age) - laplacian(muEff, age) = rho    (mass flux)

    The diffusion term only with "diffusion on". Inflow faces of non-wall
    patches hold age 0.

    Example:
    \verbatim
    age
    {
        type            age;
        libs            ("libNYRAage.so");
        diffusion       on;
        writeControl    writeTime;
        executeControl  writeTime;
    }
    \endverbatim

SourceFiles
    age.C

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_age_H
#define functionObjects_age_H

#include "fvMeshFunctionObject.H"
#include "Switch.H"
#include "wordList.H"

namespace Foam
{
namespace functionObjects
{

class age
:
    public fvMeshFunctionObject
{
    // Private Data

        //- Name of the face flux field
        word phiName_;

        //- Name of the density field, used with a mass flux
        word rhoName_;

        //- Index of the last sweep
        int nCorr_;

        //- Name under which schemes, solver and relaxation are looked up
        word schemesField_;

        //- Add the diffusion term
        Switch diffusion_;

        //- Sweeps stop when a solution starts below this residual
        scalar tolerance_;


    // Private Member Functions

        //- zeroGradient on walls, inletOutlet elsewhere
        wordList patchTypes() const;

        //- True, with a log line, when the residual is below the tolerance
        bool converged(const int nCorr, const scalar initialResidual) const;

        age(const age&) = delete;
        void operator=(const age&) = delete;


public:

    TypeName("age");


    age(const word& name, const Time& runTime, const dictionary& dict);

    virtual ~age() = default;


    virtual bool read(const dictionary&);

    virtual bool execute();

    virtual bool write();
};

} // End namespace functionObjects
} // End namespace Foam

#endif
