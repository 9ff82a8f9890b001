/*---------------------------------------------------------------------------*\
Application
    boundingToolsTest

Description
    Test driver of the bounding block: reads p and U of the start time,
    bounds them once as the solvers do and writes them back.
\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "boundingTools.H"

int main(int argc, char *argv[])
{
    argList::addOption("name", "word", "key prefix of the scalar limits");
    argList::addOption("scale", "value", "scale of the scalar limits");
    argList::addOption("nanCell", "label", "set this cell of p and U to NaN");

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

    boundScalarField
    (
        p,
        args.lookupOrDefault<word>("name", p.name()),
        args.lookupOrDefault<scalar>("scale", 1.0)
    );
    boundVectorField(U);

    p.write();
    U.write();

    Info<< "End" << endl;
    return 0;
}
