#ifndef periodicAMIPointPatchFields_H
#define periodicAMIPointPatchFields_H

#include "periodicAMIPointPatchField.H"
#include "fieldTypes.H"

namespace Foam
{
    makePointPatchFieldTypedefs(periodicAMI);
}

#endif
