/*
 * Starts a ParaView client core with a built-in server and the plug-in once per process, and hands
 * out sources and panels from it. The free functions below work on the proxies of those sources:
 * unchecked helpers read and write pending edits, applied ones read accepted values, and
 * applyUnchecked carries the first into the second. Panels react through the Qt event loop, so
 * tests call settle between an edit and the check of its effect. Temporary directories and
 * captured Qt messages keep their state in file-level variables, apart from the harness.
 */
#include "NYRAPanelHarness.h"

#include <pqActiveObjects.h>
#include <pqApplicationCore.h>
#include <pqObjectBuilder.h>
#include <pqPVApplicationCore.h>
#include <pqPipelineSource.h>
#include <pqServer.h>
#include <pqServerResource.h>
#include <pqView.h>

#include <vtkSMDoubleVectorProperty.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMPluginManager.h>
#include <vtkSMPropertyIterator.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSmartPointer.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyManager.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>
#include <unistd.h>

namespace nyra
{
namespace test
{
Harness& Harness::instance()
{
  // Made with new and not deleted here, so no static destructor tears the core down after the
  // QApplication on main's stack is gone. That QApplication must exist before the first call.
  static Harness* harness = new Harness();
  return *harness;
}

Harness::Harness()
{
  // Static, so that the argument array outlives the constructor; it ends in a null pointer like
  // the argv of main.
  static int argc = 1;
  static char name[] = "nyra-panel-test";
  static char* argv[] = { name, nullptr };
  this->Core = new pqPVApplicationCore(argc, argv);
  this->Server = this->Core->getObjectBuilder()->createServer(pqServerResource("builtin:"));
  if (!this->Server)
    throw std::runtime_error("no built-in server");
  // The environment variable wins over the path compiled in, which is used only when the variable
  // is unset.
  const char* plugin = std::getenv("NYRA_SOURCE_PLUGIN");
  this->PluginPath = plugin ? plugin : NYRA_SOURCE_PLUGIN_PATH;
  if (!vtkSMProxyManager::GetProxyManager()->GetPluginManager()->LoadLocalPlugin(this->PluginPath.c_str()))
    throw std::runtime_error("cannot load " + this->PluginPath);
}

std::shared_ptr<pqPipelineSource> Harness::createSource(const char* name)
{
  pqObjectBuilder* builder = this->Core->getObjectBuilder();
  pqPipelineSource* source = builder->createSource("sources", name, this->Server);
  if (!source)
    throw std::runtime_error(std::string("cannot create source ") + name);
  // The deleter hands the source back to the builder instead of calling delete, so the last copy
  // of the pointer removes it from the pipeline. The captured builder belongs to the core, which
  // must still be alive then.
  return std::shared_ptr<pqPipelineSource>(source, [builder](pqPipelineSource* s) {
    builder->destroy(s);
  });
}

std::unique_ptr<pqProxyWidget> Harness::createPanel(pqPipelineSource* source)
{
  auto panel = std::make_unique<pqProxyWidget>(source->getProxy());
  // Without this an edit could be applied at once, and tests could not tell unchecked values from
  // applied ones.
  panel->setApplyChangesImmediately(false);
  panel->resize(600, 1000);
  panel->show();
  panel->filterWidgets(false);
  settle();
  return panel;
}

pqView* Harness::createRenderView()
{
  return this->Core->getObjectBuilder()->createView("RenderView", this->Server);
}

vtkSMProxy* proxyOf(const std::shared_ptr<pqPipelineSource>& source)
{
  return proxyOf(source.get());
}

vtkSMProxy* proxyOf(pqPipelineSource* source)
{
  return source ? source->getProxy() : nullptr;
}

int uncheckedInt(vtkSMProxy* proxy, const char* property, int i)
{
  return vtkSMUncheckedPropertyHelper(proxy, property).GetAsInt(i);
}

double uncheckedDouble(vtkSMProxy* proxy, const char* property, int i)
{
  return vtkSMUncheckedPropertyHelper(proxy, property).GetAsDouble(i);
}

std::string uncheckedString(vtkSMProxy* proxy, const char* property, int i)
{
  const char* s = vtkSMUncheckedPropertyHelper(proxy, property).GetAsString(i);
  // A std::string must not be built from a null pointer, so a null text reads as empty.
  return s ? s : "";
}

void setUnchecked(vtkSMProxy* proxy, const char* property, int value, int i)
{
  vtkSMUncheckedPropertyHelper(proxy, property).Set(i, value);
}

void setUnchecked(vtkSMProxy* proxy, const char* property, double value, int i)
{
  vtkSMUncheckedPropertyHelper(proxy, property).Set(i, value);
}

void setUnchecked(vtkSMProxy* proxy, const char* property, const std::string& value, int i)
{
  vtkSMUncheckedPropertyHelper(proxy, property).Set(i, value.c_str());
}

int appliedInt(vtkSMProxy* proxy, const char* property, int i)
{
  return vtkSMPropertyHelper(proxy, property).GetAsInt(i);
}

std::string appliedString(vtkSMProxy* proxy, const char* property, int i)
{
  const char* s = vtkSMPropertyHelper(proxy, property).GetAsString(i);
  return s ? s : "";
}

// Only int, double and string vector properties are copied; proxy lists and other kinds keep their
// state, and a null proxy is a no-op.
void applyUnchecked(vtkSMProxy* proxy)
{
  if (!proxy)
    return;
  auto it = vtkSmartPointer<vtkSMPropertyIterator>::Take(proxy->NewPropertyIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
  {
    vtkSMProperty* property = it->GetProperty();
    // Information-only properties carry values from the server back to the client, so there is no
    // edit to send.
    if (!property || property->GetInformationOnly())
      continue;
    vtkSMUncheckedPropertyHelper unchecked(property);
    vtkSMPropertyHelper checked(property);
    const unsigned int n = unchecked.GetNumberOfElements();
    if (vtkSMIntVectorProperty::SafeDownCast(property))
    {
      std::vector<int> values(n);
      for (unsigned int i = 0; i < n; ++i)
        values[i] = unchecked.GetAsInt(i);
      checked.Set(values.data(), n);
    }
    else if (vtkSMDoubleVectorProperty::SafeDownCast(property))
    {
      std::vector<double> values(n);
      for (unsigned int i = 0; i < n; ++i)
        values[i] = unchecked.GetAsDouble(i);
      checked.Set(values.data(), n);
    }
    else if (vtkSMStringVectorProperty::SafeDownCast(property))
    {
      for (unsigned int i = 0; i < n; ++i)
      {
        const char* s = unchecked.GetAsString(i);
        checked.Set(i, s ? s : "");
      }
    }
  }
  proxy->UpdateVTKObjects();
}

vtkSMProxy* listProxy(vtkSMProxy* proxy, const char* listProperty, unsigned int i)
{
  auto* list = proxy ? vtkSMProxyProperty::SafeDownCast(proxy->GetProperty(listProperty)) : nullptr;
  // An index past the end gives null: with two proxies, 0 and 1 are valid and 2 is not. A null
  // proxy, an unknown property or one that holds no proxies also ends here as null.
  return list && i < list->GetNumberOfProxies() ? list->GetProxy(i) : nullptr;
}

unsigned int listSize(vtkSMProxy* proxy, const char* listProperty)
{
  auto* list = proxy ? vtkSMProxyProperty::SafeDownCast(proxy->GetProperty(listProperty)) : nullptr;
  return list ? list->GetNumberOfProxies() : 0;
}

void settle(int ms)
{
  QElapsedTimer clock;
  clock.start();
  // The body runs before the time is checked, so ms = 0 still gives one pass. The 10 limits a pass
  // to about 10 ms when events keep coming.
  do
  {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (clock.elapsed() < ms);
  QCoreApplication::processEvents();
}

namespace
{
// The directories made by temporaryDirectory, removed with their contents when the program ends.
std::vector<std::string>& madeDirectories()
{
  static std::vector<std::string> dirs;
  return dirs;
}

void removeMadeDirectories()
{
  // The error_code overload does not throw on file system errors; an exception leaving an exit
  // handler would end the program in std::terminate. A directory that cannot be removed does not
  // stop the others.
  std::error_code ec;
  for (const std::string& dir : madeDirectories())
    std::filesystem::remove_all(dir, ec);
}
}

std::string temporaryDirectory(const std::string& stem)
{
  const char* tmp = std::getenv("TMPDIR");
  // mkdtemp needs the six X at the very end and overwrites them in place, so pattern holds the
  // real name afterwards. An empty TMPDIR counts as unset: stem "case" then gives
  // /tmp/case-XXXXXX.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + stem + "-XXXXXX";
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot create a directory like " + pattern);
  // The list only grows, so the handler is registered once. Calling madeDirectories first matters:
  // exit work runs in reverse order, so the handler runs before the vector is destroyed.
  if (madeDirectories().empty())
    std::atexit(removeMadeDirectories);
  madeDirectories().push_back(pattern);
  return pattern;
}

std::string sourceRoot()
{
  return NYRA_SOURCE_ROOT;
}

namespace
{
QtMessages* capturing = nullptr;
// Nothing is forwarded to the previous handler, so debug and info texts are dropped while this one
// is installed.
void capture(QtMsgType type, const QMessageLogContext&, const QString& text)
{
  if (capturing && (type == QtWarningMsg || type == QtCriticalMsg))
    capturing->texts.push_back(text.toStdString());
}
}

QtMessages::QtMessages()
  : Previous(qInstallMessageHandler(capture))
{
  capturing = this;
}

QtMessages::~QtMessages()
{
  // Cleared first, so that a message arriving before the old handler is back cannot reach the
  // dying object.
  capturing = nullptr;
  qInstallMessageHandler(this->Previous);
}

bool QtMessages::has(const std::string& piece) const
{
  for (const std::string& text : this->texts)
    if (text.find(piece) != std::string::npos)
      return true;
  return false;
}
}
}
