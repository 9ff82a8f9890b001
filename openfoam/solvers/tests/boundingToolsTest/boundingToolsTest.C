/*---------------------------------------------------------------------------*\
Application
    boundingToolsTest

Description
    Test driver of the bounding block: reads p and U of the start time,
    bounds them as the solvers do (once, or in each of -iterations more time
    steps) and writes them back.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "boundingTools.H"

int main(int argc, char *argv[])
{
    argList::addOption("name", "word", "key prefix of the scalar limits");
    argList::addOption("scale", "value", "scale of the scalar limits");
    argList::addOption("nanCell", "label", "set this cell of p and U to NaN");
    argList::addOption("iterations", "N", "bound in N further iterations");

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    volScalarField p
    (
        IOobject("p", runTime.timeName(), mesh, IOobject::MUST_READ),
        mesh
    );
    volVectorField U
    (
        IOobject("U", runTime.timeName(), mesh, IOobject::MUST_READ),
        mesh
    );

    label nanCell = -1;
    if (args.readIfPresent("nanCell", nanCell))
    {
        p[nanCell] = std::nan("");
        U[nanCell] = vector::uniform(std::nan(""));
    }

    // With -iterations N: N iterations from the start time, each bounding the
    // start values anew (as a solver whose equations go beyond the limits)
    const label iterations = args.lookupOrDefault<label>("iterations", 0);
    const volScalarField p0("p0", p);
    const volVectorField U0("U0", U);
    for (label i = 0; i <= iterations; ++i)
    {
        if (i > 0)
        {
            ++runTime;
            Info<< "Time = " << runTime.timeName() << endl;
            p == p0;
            U == U0;
        }
        boundScalarField
        (
            p,
            args.lookupOrDefault<word>("name", p.name()),
            args.lookupOrDefault<scalar>("scale", 1.0)
        );
        boundVectorField(U);
    }

    p.write();
    U.write();

    Info<< "End" << endl;
    return 0;
}
