// Observer of a record's ModifiedEvent that marks the record's holder modified.
#ifndef vtkNYRASourceModifiedCommand_h
#define vtkNYRASourceModifiedCommand_h

#include <vtkCommand.h>
#include <vtkObject.h>

class vtkNYRASourceModifiedCommand : public vtkCommand
{
public:
  static vtkNYRASourceModifiedCommand* New() { return new vtkNYRASourceModifiedCommand; }
  vtkTypeMacro(vtkNYRASourceModifiedCommand, vtkCommand);

  // Not owned; the holder removes this command from its records before it goes.
  void SetTarget(vtkObject* target) { this->Target = target; }
  void Execute(vtkObject*, unsigned long, void*) override
  {
    if (this->Target)
      this->Target->Modified();
  }

protected:
  vtkNYRASourceModifiedCommand() = default;

private:
  vtkObject* Target = nullptr;
};

#endif
