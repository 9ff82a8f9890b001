#ifndef fixedMeanValueFvPatchFields_H
#define fixedMeanValueFvPatchFields_H

#include "fixedMeanValueFvPatchField.H"
#include "fieldTypes.H"

namespace Foam
{
    makePatchTypeFieldTypedefs(fixedMeanValue);
}

#endif
