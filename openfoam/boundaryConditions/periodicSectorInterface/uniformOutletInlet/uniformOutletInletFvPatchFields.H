#ifndef uniformOutletInletFvPatchFields_H
#define uniformOutletInletFvPatchFields_H

#include "uniformOutletInletFvPatchField.H"
#include "fieldTypes.H"

namespace Foam
{
    makePatchTypeFieldTypedefs(uniformOutletInlet);
}

#endif
