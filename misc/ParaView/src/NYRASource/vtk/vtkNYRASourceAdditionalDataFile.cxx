/*
 * Carries the properties of one additional data file into the fields of the model record it
 * inherits through its proxy base. Each setter touches one field, with text and column numbers
 * going through separate helpers.
 */
#include "vtkNYRASourceAdditionalDataFile.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceAdditionalDataFile);

vtkNYRASourceAdditionalDataFile::vtkNYRASourceAdditionalDataFile()
{
}

vtkNYRASourceAdditionalDataFile::~vtkNYRASourceAdditionalDataFile()
{
}

void vtkNYRASourceAdditionalDataFile::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceAdditionalDataFile::SetDataFileName(const char* v)
{
  NYRA_SET("DataFileName", nyra::setText(this->path, v, error_));
}

void vtkNYRASourceAdditionalDataFile::SetDataFileGraph(const char* v)
{
  // The graph text is kept in the record field called name.
  NYRA_SET("DataFileGraph", nyra::setText(this->name, v, error_));
}

void vtkNYRASourceAdditionalDataFile::SetDataFileXCol(int v)
{
  NYRA_SET("DataFileXCol", nyra::setNumber(this->xColumn, v));
}

void vtkNYRASourceAdditionalDataFile::SetDataFileYCol(int v)
{
  NYRA_SET("DataFileYCol", nyra::setNumber(this->yColumn, v));
}
