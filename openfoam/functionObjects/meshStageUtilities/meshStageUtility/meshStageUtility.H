/*---------------------------------------------------------------------------*\
Class
    Foam::meshStageUtility

Description
    A step that the pre-processing runner meshStage applies, by name, to the
    mesh of one component. Concrete utilities register themselves in the
    defaultConstructor table when their library is loaded.

SourceFiles
    meshStageUtility.C

\*---------------------------------------------------------------------------*/

#ifndef meshStageUtility_H
#define meshStageUtility_H

#include "autoPtr.H"
#include "runTimeSelectionTables.H"
#include "typeInfo.H"
#include "word.H"

namespace Foam
{

class Time;
class polyMesh;

class meshStageUtility
{
public:

    TypeName("meshStageUtility");

    declareRunTimeSelectionTable
    (
        autoPtr,
        meshStageUtility,
        defaultConstructor,
        (),
        ()
    );

    meshStageUtility() = default;

    //- The utility registered under name; fatal for an unknown name
    static autoPtr<meshStageUtility> New(word name);

    virtual ~meshStageUtility() = default;

    //- Runs the utility on mesh; returns its result code
    virtual int execute(Time& runTime, polyMesh& mesh) const = 0;

    //- True when execute changes the mesh so that it has to be written
    virtual bool meshChange() const;
};

} // End namespace Foam

#endif
