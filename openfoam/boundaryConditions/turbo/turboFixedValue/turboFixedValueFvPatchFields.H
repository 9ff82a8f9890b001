#ifndef turboFixedValueFvPatchFields_H
#define turboFixedValueFvPatchFields_H

#include "turboFixedValueFvPatchField.H"
#include "fieldTypes.H"

namespace Foam
{
    makePatchTypeFieldTypedef(scalar, turboFixedValue);
    makePatchTypeFieldTypedef(vector, turboFixedValue);
}

#endif
