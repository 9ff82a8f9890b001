/*
 * Shows a small box while a client-server stream runs synchronously at a proxy's location, then
 * asks the same proxy for its cached problem and shows that as a warning. A builtin session runs
 * the stream on a worker thread while the GUI thread repaints the box; other sessions run it on
 * the GUI thread. Reported problems are kept in a set shared by the functions here, so a path can
 * later be looked up among them.
 */
#include "NYRASourceRefreshMeshDialog.h"

#include "NYRAPatchTableRules.h"
#include "NYRASourcePropertyLookup.h"

#include "vtkClientServerStream.h"
#include "vtkOutputWindow.h"
#include "vtkSMProxy.h"
#include "vtkSMSession.h"
#include "vtkSMSessionClient.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <set>
#include <string>

namespace
{
int dialogRuns = 0;

std::set<std::string>& reportedProblems()
{
  static std::set<std::string> problems;
  return problems;
}

// A null proxy or session counts as not builtin, which sends exec to the branch that checks both
// again before it runs anything.
bool builtinSession(vtkSMProxy* proxy)
{
  vtkSMSession* session = proxy ? proxy->GetSession() : nullptr;
  return session && !vtkSMSessionClient::SafeDownCast(session);
}
}

NYRASourceUpdateMeshCache::NYRASourceUpdateMeshCache(vtkSMProxy* proxy, vtkClientServerStream& request)
  : Proxy(proxy)
  , Request(request)
{
}

// Runs on the worker thread and uses the caller's stream by reference, so the stream has to
// outlive the thread.
void NYRASourceUpdateMeshCache::run()
{
  if (this->Proxy && this->Proxy->GetSession())
    this->Proxy->GetSession()->ExecuteStream(this->Proxy->GetLocation(), this->Request, false);
}

NYRASourceRefreshMeshDialog::NYRASourceRefreshMeshDialog(
  QWidget* parent, vtkSMProxy* proxy, vtkClientServerStream& request, int componentIndex, int componentCount)
  : QDialog(parent)
  , Thread(proxy, request)
  , Proxy(proxy)
  , Request(request)
{
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
    QString::fromStdString(nyra::rules::refreshDialogText(componentIndex, componentCount)), this));
  this->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  this->setWindowModality(Qt::ApplicationModal);
  this->show();
  // Placed after show(), when the layout has given the box its size; centring needs the final
  // width and height.
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen)
  {
    const QRect area = screen->availableGeometry();
    const auto corner =
      nyra::rules::centredTopLeft(area.center().x(), area.center().y(), this->width(), this->height());
    this->move(corner.first, corner.second);
  }
}

NYRASourceRefreshMeshDialog::~NYRASourceRefreshMeshDialog()
{
  // Destroying a QThread that is still running aborts the program; for a thread that was never
  // started, wait returns at once.
  this->Thread.wait();
}

int NYRASourceRefreshMeshDialog::runs()
{
  return dialogRuns;
}

int NYRASourceRefreshMeshDialog::exec()
{
  ++dialogRuns;
  // No event loop runs while the geometry is read: timers, deferred calls (Qt posts zero-delay
  // single shots as events) and input all wait, so nothing reaches the source being read into.
  // The box is painted directly instead.
  this->repaint();
  if (!builtinSession(this->Proxy))
  {
    // Other sessions talk to their server over a connection the GUI thread owns.
    if (this->Proxy && this->Proxy->GetSession())
      this->Proxy->GetSession()->ExecuteStream(this->Proxy->GetLocation(), this->Request, false);
  }
  else
  {
    this->Thread.start();
    // wait returns false after 50 ms without an end, so the box is repainted about twenty times a
    // second until the read is done.
    while (!this->Thread.wait(50))
      this->repaint();
  }
  this->close();
  return QDialog::Accepted;
}

namespace nyra
{
void refreshGeometry(vtkSMProxy* proxy, vtkClientServerStream& request, int componentIndex, int componentCount)
{
  {
    NYRASourceRefreshMeshDialog dialog(QApplication::activeWindow(), proxy, request, componentIndex, componentCount);
    dialog.exec();
  }
  reportGeometryProblem(proxy);
}

bool geometryProblemReported(const std::string& path)
{
  // Compares only the quoted start of each problem. For a.stl that is seven characters including
  // both quotes, so a path that merely begins the same way does not match.
  for (const std::string& problem : reportedProblems())
    if (problem.compare(0, path.size() + 2, "\"" + path + "\"") == 0)
      return true;
  return false;
}

void reportGeometryProblem(vtkSMProxy* component)
{
  if (!component)
    return;
  vtkClientServerStream request;
  request << vtkClientServerStream::Invoke << VTKOBJECT(component) << "GetCachedProblem"
          << vtkClientServerStream::End;
  const std::string problem = executeForString(component, request);
  if (!problem.empty())
  {
    // Stored without the component prefix added below, since geometryProblemReported expects the
    // quoted path at the very start.
    reportedProblems().insert(problem);
    int count = 0;
    const int index = positionInConsumer(component, "RegionInfoList", &count);
    // VTK's warning text: Qt's warnings do not reach ParaView's Output Messages.
    const std::string text = (index >= 0 ? "Component " + std::to_string(index + 1) + ": " : std::string()) + problem;
    vtkOutputWindowDisplayWarningText((text + "\n").c_str());
  }
}

std::string executeForString(vtkSMProxy* proxy, vtkClientServerStream& request)
{
  vtkSMSession* session = proxy ? proxy->GetSession() : nullptr;
  if (!session)
    return std::string();
  session->ExecuteStream(proxy->GetLocation(), request, false);
  const vtkClientServerStream& reply = session->GetLastResult(proxy->GetLocation());
  const char* text = nullptr;
  // The reply may hold its text as a C string or as a std::string, so both are tried; returning
  // copies the characters out of the session's stream.
  if (reply.GetNumberOfMessages() > 0 && reply.GetNumberOfArguments(0) > 0 && reply.GetArgument(0, 0, &text) && text)
    return text;
  std::string value;
  if (reply.GetNumberOfMessages() > 0 && reply.GetNumberOfArguments(0) > 0 && reply.GetArgument(0, 0, &value))
    return value;
  return std::string();
}
}
