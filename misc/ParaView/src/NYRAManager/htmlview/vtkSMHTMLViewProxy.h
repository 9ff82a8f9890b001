// View proxy of the HTML report view: any output port that produces a table can be shown in it.
#ifndef vtkSMHTMLViewProxy_h
#define vtkSMHTMLViewProxy_h

#include "vtkNYRAHTMLViewModule.h"

#include <vtkSMViewProxy.h>

class VTKNYRAHTMLVIEW_EXPORT vtkSMHTMLViewProxy : public vtkSMViewProxy
{
public:
  static vtkSMHTMLViewProxy* New();
  vtkTypeMacro(vtkSMHTMLViewProxy, vtkSMViewProxy);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  // A new "HTMLRepresentation" for a port whose data the representation accepts, else null.
  vtkSMRepresentationProxy* CreateDefaultRepresentation(vtkSMProxy* source, int port) override;

protected:
  vtkSMHTMLViewProxy() = default;
  ~vtkSMHTMLViewProxy() override = default;

private:
  vtkSMHTMLViewProxy(const vtkSMHTMLViewProxy&) = delete;
  void operator=(const vtkSMHTMLViewProxy&) = delete;
};

#endif
