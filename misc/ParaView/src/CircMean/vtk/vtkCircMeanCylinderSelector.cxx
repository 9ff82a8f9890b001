/*
 * Supplies only the New() factory; the cylinder itself is evaluated in the base class.
 */
#include "vtkCircMeanCylinderSelector.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkCircMeanCylinderSelector);
