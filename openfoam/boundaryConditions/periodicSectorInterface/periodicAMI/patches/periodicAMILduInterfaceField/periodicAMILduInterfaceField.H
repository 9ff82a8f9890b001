#ifndef periodicAMILduInterfaceField_H
#define periodicAMILduInterfaceField_H

#include "primitiveFieldsFwd.H"
#include "typeInfo.H"

namespace Foam
{

// What the linear solvers ask of a field on a periodic sector interface
class periodicAMILduInterfaceField
{
public:

    TypeName("periodicAMILduInterfaceField");

    virtual ~periodicAMILduInterfaceField();

    virtual bool doTransform() const = 0;

    virtual const tensorField& forwardT() const = 0;

    virtual const tensorField& reverseT() const = 0;

    //- Rank of the field's value type: the exponent of the transform
    virtual int rank() const = 0;

    //- Transforms one matrix component of the values that arrive from the other side
    void transformCoupleField(scalarField& f, const direction cmpt) const;
};

} // End namespace Foam

#endif
