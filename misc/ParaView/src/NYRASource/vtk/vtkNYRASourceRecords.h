// Every record class of the setup source.
#ifndef vtkNYRASourceRecords_h
#define vtkNYRASourceRecords_h

#include "vtkNYRASourceReferenceFrame.h"
#include "vtkNYRASourcePatchData.h"
#include "vtkNYRASourceSTLManipulationParameters.h"
#include "vtkNYRASourceCastellatedMeshParameters.h"
#include "vtkNYRASourcePassiveScalar.h"
#include "vtkNYRASourceSnapMeshParameters.h"
#include "vtkNYRASourceLayerMeshParameters.h"
#include "vtkNYRASourceMeshQualityParameters.h"
#include "vtkNYRASourceRegionInfo.h"
#include "vtkNYRASourceRefinementRegionData.h"
#include "vtkNYRASourceInletBoundaryCondition.h"
#include "vtkNYRASourceOutletBoundaryCondition.h"
#include "vtkNYRASourceWallBoundaryCondition.h"
#include "vtkNYRASourceInterfaceCondition.h"
#include "vtkNYRASourceInitialCondition.h"
#include "vtkNYRASourceUserDefinedFunction.h"
#include "vtkNYRASourceEfficiencyProbe.h"
#include "vtkNYRASourceForcesProbe.h"
#include "vtkNYRASourceAdditionalDataFile.h"
#include "vtkNYRASourceBladeToBladeView.h"
#include "vtkNYRASourceCircMean.h"
#include "vtkNYRASourceSurfaceSample.h"
#include "vtkNYRASourceProbe.h"

#endif
