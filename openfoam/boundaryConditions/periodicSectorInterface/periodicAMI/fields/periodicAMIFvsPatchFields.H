#ifndef periodicAMIFvsPatchFields_H
#define periodicAMIFvsPatchFields_H

#include "periodicAMIFvsPatchField.H"
#include "fieldTypes.H"

namespace Foam
{
    makeFvsPatchTypeFieldTypedefs(periodicAMI);
}

#endif
