/*
 * Tests an output port against the Input property of a prototype representation and creates a real
 * one only if the port is accepted.
 */
#include "vtkSMHTMLViewProxy.h"

#include <vtkObjectFactory.h>
#include <vtkSMInputProperty.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMRepresentationProxy.h>
#include <vtkSMSession.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMSourceProxy.h>

#include <cassert>

vtkStandardNewMacro(vtkSMHTMLViewProxy);

void vtkSMHTMLViewProxy::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

vtkSMRepresentationProxy* vtkSMHTMLViewProxy::CreateDefaultRepresentation(vtkSMProxy* source, int port)
{
  if (!source)
  {
    return nullptr;
  }
  assert("The session should be valid" && this->Session);
  vtkSMSessionProxyManager* pxm = this->GetSessionProxyManager();
  if (auto* sourceProxy = vtkSMSourceProxy::SafeDownCast(source))
  {
    // The source is brought up to the view's time first, because the domain check depends on the
    // data it has produced.
    sourceProxy->UpdatePipeline(vtkSMPropertyHelper(this, "ViewTime").GetAsDouble());
  }
  vtkSMProxy* prototype = pxm->GetPrototypeProxy("representations", "HTMLRepresentation");
  if (!prototype)
  {
    return nullptr;
  }
  auto* input = vtkSMInputProperty::SafeDownCast(prototype->GetProperty("Input"));
  if (!input)
  {
    return nullptr;
  }
  // The port is set as an unchecked value, which tests it without connecting it. The prototype is
  // shared, so it is emptied before the test and again after it, whatever the result.
  input->RemoveAllUncheckedProxies();
  input->AddUncheckedInputConnection(source, port);
  const bool accepted = input->IsInDomains() != 0;
  input->RemoveAllUncheckedProxies();
  if (!accepted)
  {
    return nullptr;
  }
  return vtkSMRepresentationProxy::SafeDownCast(pxm->NewProxy("representations", "HTMLRepresentation"));
}
