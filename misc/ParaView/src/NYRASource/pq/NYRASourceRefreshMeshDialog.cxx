#include "NYRASourceRefreshMeshDialog.h"

#include "NYRAPatchTableRules.h"

#include "vtkClientServerStream.h"
#include "vtkSMProxy.h"
#include "vtkSMSession.h"
#include "vtkSMSessionClient.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace
{
int dialogRuns = 0;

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
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen)
  {
    const QRect area = screen->availableGeometry();
    const auto corner =
      nyra::rules::centredTopLeft(area.center().x(), area.center().y(), this->width(), this->height());
    this->move(corner.first, corner.second);
  }
  QObject::connect(&this->Thread, SIGNAL(finished()), this, SLOT(close()));
}

NYRASourceRefreshMeshDialog::~NYRASourceRefreshMeshDialog()
{
  this->Thread.wait();
}

int NYRASourceRefreshMeshDialog::runs()
{
  return dialogRuns;
}

int NYRASourceRefreshMeshDialog::exec()
{
  ++dialogRuns;
  // Timers stay suspended while waiting: a deferred load or push must not reach the source that
  // the worker is reading into.
  const QEventLoop::ProcessEventsFlags waitFlags = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
  if (!builtinSession(this->Proxy))
  {
    QCoreApplication::processEvents(waitFlags);
    if (this->Proxy && this->Proxy->GetSession())
      this->Proxy->GetSession()->ExecuteStream(this->Proxy->GetLocation(), this->Request, false);
    this->close();
    return QDialog::Accepted;
  }
  QEventLoop loop;
  QObject::connect(&this->Thread, SIGNAL(finished()), &loop, SLOT(quit()), Qt::QueuedConnection);
  this->Thread.start();
  if (!this->Thread.isFinished())
    loop.exec(waitFlags);
  this->Thread.wait();
  this->close();
  return QDialog::Accepted;
}

namespace nyra
{
void refreshGeometry(vtkSMProxy* proxy, vtkClientServerStream& request, int componentIndex, int componentCount)
{
  NYRASourceRefreshMeshDialog dialog(QApplication::activeWindow(), proxy, request, componentIndex, componentCount);
  dialog.exec();
}

std::string executeForString(vtkSMProxy* proxy, vtkClientServerStream& request)
{
  vtkSMSession* session = proxy ? proxy->GetSession() : nullptr;
  if (!session)
    return std::string();
  session->ExecuteStream(proxy->GetLocation(), request, false);
  const vtkClientServerStream& reply = session->GetLastResult(proxy->GetLocation());
  const char* text = nullptr;
  if (reply.GetNumberOfMessages() > 0 && reply.GetNumberOfArguments(0) > 0 && reply.GetArgument(0, 0, &text) && text)
    return text;
  std::string value;
  if (reply.GetNumberOfMessages() > 0 && reply.GetNumberOfArguments(0) > 0 && reply.GetArgument(0, 0, &value))
    return value;
  return std::string();
}
}
