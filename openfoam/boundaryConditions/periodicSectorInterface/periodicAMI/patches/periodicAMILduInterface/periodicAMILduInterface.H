#ifndef periodicAMILduInterface_H
#define periodicAMILduInterface_H

#include "primitiveFieldsFwd.H"
#include "periodicAMIInterpolation.H"

namespace Foam
{

// What the linear solvers ask of a periodic sector interface
class periodicAMILduInterface
{
public:

    TypeName("periodicAMILduInterface");

    virtual ~periodicAMILduInterface();

    virtual label neighbPatchID() const = 0;

    virtual bool owner() const = 0;

    virtual const periodicAMILduInterface& neighbPatch() const = 0;

    virtual const periodicAMIInterpolation& AMI() const = 0;

    virtual const tensorField& forwardT() const = 0;

    virtual const tensorField& reverseT() const = 0;
};

} // End namespace Foam

#endif
