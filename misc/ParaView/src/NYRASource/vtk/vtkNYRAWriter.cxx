/*
 * Writes the input table to FileName as text, one line per row. WriteData checks the input and its
 * field data first and opens the file last, so a refused table never touches the file on disk.
 * Refusals and open failures set an error code beside the message, so that a caller can tell them
 * from success.
 */
#include "vtkNYRAWriter.h"
#include "vtkNYRASource.h"

#include <vtkAbstractArray.h>
#include <vtkAlgorithm.h>
#include <vtkErrorCode.h>
#include <vtkInformation.h>
#include <vtkFieldData.h>
#include <vtkObjectFactory.h>
#include <vtkStringArray.h>
#include <vtkTable.h>
#include <vtkVariant.h>

#include <cerrno>
#include <cstring>
#include <fstream>

vtkStandardNewMacro(vtkNYRAWriter);

vtkNYRAWriter::~vtkNYRAWriter()
{
  // The string macro owns a heap copy of the name; setting null frees it.
  this->SetFileName(nullptr);
}

void vtkNYRAWriter::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "File name = " << (this->FileName ? this->FileName : "(none)") << "\n";
}

int vtkNYRAWriter::FillInputPortInformation(int, vtkInformation* info)
{
  info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkTable");
  info->Set(vtkAlgorithm::INPUT_IS_REPEATABLE(), 1);
  return 1;
}

void vtkNYRAWriter::WriteData()
{
  vtkTable* table = vtkTable::SafeDownCast(this->GetInput());
  if (!table || !this->FileName)
    return;
  // Must come before the stream is opened, since trunc empties an existing file at once.
  if (auto* notLoaded = vtkStringArray::SafeDownCast(
        table->GetFieldData() ? table->GetFieldData()->GetAbstractArray(vtkNYRASource::NotLoadedArray) : nullptr))
  {
    this->SetErrorCode(vtkErrorCode::UserError);
    vtkErrorMacro(<< "The setup file " << this->FileName << " is not written: "
                  << (notLoaded->GetNumberOfValues() ? notLoaded->GetValue(0) : std::string()));
    return;
  }
  std::ofstream out(this->FileName, std::ios::out | std::ios::trunc);
  if (!out)
  {
    this->SetErrorCode(vtkErrorCode::CannotOpenFileError);
    vtkErrorMacro(<< "Cannot open the setup file " << this->FileName << " for writing: " << std::strerror(errno));
    return;
  }
  const vtkIdType rows = table->GetNumberOfRows();
  // With fewer than two columns no row is written and the file stays empty.
  const bool columns = table->GetNumberOfColumns() >= 2;
  for (vtkIdType r = 0; r < rows && columns; ++r)
  {
    out << table->GetValue(r, 0).ToString() << ' ' << table->GetValue(r, 1).ToString() << '\n';
    out.flush();
  }
}
