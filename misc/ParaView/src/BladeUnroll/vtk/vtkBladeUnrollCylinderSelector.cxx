/*
 * Provides New for the selector; the behaviour is all inherited.
 */
#include "vtkBladeUnrollCylinderSelector.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkBladeUnrollCylinderSelector);
