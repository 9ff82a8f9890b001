// The small modal box shown while the server reads a component's geometry. On a builtin session
// the read runs on a worker thread while the box is repainted; on other sessions the request goes
// out on the GUI thread behind the box (the session's connection is not shared with another
// thread). No event loop runs meanwhile, so no timer or deferred panel work touches the source
// that is being read.
#ifndef NYRASourceRefreshMeshDialog_h
#define NYRASourceRefreshMeshDialog_h

#include "NYRASourceClientModule.h"

#include <QDialog>
#include <QThread>

class vtkClientServerStream;
class vtkSMProxy;

class NYRASOURCECLIENT_EXPORT NYRASourceUpdateMeshCache : public QThread
{
  Q_OBJECT

public:
  NYRASourceUpdateMeshCache(vtkSMProxy* proxy, vtkClientServerStream& request);
  void run() override;

private:
  vtkSMProxy* Proxy;
  vtkClientServerStream& Request;
};

class NYRASOURCECLIENT_EXPORT NYRASourceRefreshMeshDialog : public QDialog
{
  Q_OBJECT

public:
  NYRASourceRefreshMeshDialog(
    QWidget* parent, vtkSMProxy* proxy, vtkClientServerStream& request, int componentIndex, int componentCount);
  ~NYRASourceRefreshMeshDialog() override;
  int exec() override;

  // Number of dialogs run so far (tests count refreshes with it).
  static int runs();

private:
  NYRASourceUpdateMeshCache Thread;
  vtkSMProxy* Proxy;
  vtkClientServerStream& Request;
};

namespace nyra
{
// Runs request on the proxy's server object behind the refresh dialog.
void refreshGeometry(vtkSMProxy* proxy, vtkClientServerStream& request, int componentIndex, int componentCount);
// Executes request at the proxy's location on the GUI thread; the first argument of the reply
// as text ("" when there is none).
std::string executeForString(vtkSMProxy* proxy, vtkClientServerStream& request);
// The problem of the component record's last geometry refresh, if it has one to tell, as a
// warning in ParaView's Output Messages.
NYRASOURCECLIENT_EXPORT void reportGeometryProblem(vtkSMProxy* component);
// True when such a warning has named the path.
NYRASOURCECLIENT_EXPORT bool geometryProblemReported(const std::string& path);
}

#endif
