// Server object of the HTML report view: the pages are drawn by the client's web view, so there
// is nothing to render here.
#ifndef vtkPVHTMLView_h
#define vtkPVHTMLView_h

#include "vtkNYRAHTMLViewModule.h"

#include <vtkPVView.h>

class VTKNYRAHTMLVIEW_EXPORT vtkPVHTMLView : public vtkPVView
{
public:
  static vtkPVHTMLView* New();
  vtkTypeMacro(vtkPVHTMLView, vtkPVView);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  void StillRender() override {}
  void InteractiveRender() override {}

protected:
  vtkPVHTMLView() = default;
  ~vtkPVHTMLView() override = default;

private:
  vtkPVHTMLView(const vtkPVHTMLView&) = delete;
  void operator=(const vtkPVHTMLView&) = delete;
};

#endif
