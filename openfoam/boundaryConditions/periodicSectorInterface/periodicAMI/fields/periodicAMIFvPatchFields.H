#ifndef periodicAMIFvPatchFields_H
#define periodicAMIFvPatchFields_H

#include "periodicAMIFvPatchField.H"
#include "fieldTypes.H"

namespace Foam
{
    makePatchTypeFieldTypedefs(periodicAMI);
}

#endif
