// Panel test harness of the setup plug-in: a ParaView client with a built-in server, the plug-in
// loaded, a setup source and its properties panel, for tests that drive panel widgets with QTest.
//
// Typical GoogleTest program (link NYRAPanelHarness; the main of NYRAPanelHarnessMain.cxx makes the
// QApplication, sets QT_QPA_PLATFORM=offscreen unless set, and runs the tests):
//
//   TEST(Panel, Something)
//   {
//     nyra::test::Harness& h = nyra::test::Harness::instance();   // core, server, plug-in (once)
//     auto source = h.createSource();                             // "sources"/"NYRASource"
//     auto panel = h.createPanel(source);                         // pqProxyWidget, shown
//     auto* type = nyra::test::findWidget(panel.get(), "Type");   // widget named after its property
//     nyra::test::setUnchecked(source, "NumberOfRegions", 3);     // an edit, as the user makes it
//     nyra::test::settle();                                       // let 0 ms timers run
//     EXPECT_EQ(nyra::test::uncheckedInt(source, "NumberOfRegions"), 3);
//     panel->apply();
//   }
//
// All functions run on the GUI thread. Record sub-proxies are reached with listProxy().
#ifndef NYRAPanelHarness_h
#define NYRAPanelHarness_h

#include <pqPropertyWidget.h>
#include <pqProxyWidget.h>

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class pqPipelineSource;
class pqPVApplicationCore;
class pqServer;
class pqView;
class vtkSMProxy;

namespace nyra
{
namespace test
{
class Harness
{
public:
  // The process-wide harness: application core, built-in server and the plug-in, made on first use.
  static Harness& instance();

  pqServer* server() const { return this->Server; }
  // A new pipeline source (default: the setup source); removed again with the returned pointer.
  std::shared_ptr<pqPipelineSource> createSource(const char* name = "NYRASource");
  // A properties panel of the source's proxy, built as ParaView builds it and shown.
  std::unique_ptr<pqProxyWidget> createPanel(pqPipelineSource* source);
  std::unique_ptr<pqProxyWidget> createPanel(const std::shared_ptr<pqPipelineSource>& source)
  {
    return this->createPanel(source.get());
  }
  // A render view (renders only under an X server such as xvfb-run).
  pqView* createRenderView();
  // Path of the loaded plug-in.
  const std::string& pluginPath() const { return this->PluginPath; }

private:
  Harness();
  pqPVApplicationCore* Core = nullptr;
  pqServer* Server = nullptr;
  std::string PluginPath;
};

vtkSMProxy* proxyOf(const std::shared_ptr<pqPipelineSource>& source);
vtkSMProxy* proxyOf(pqPipelineSource* source);

// The first widget below root named name and of class T (property widgets carry their property's
// XML name; group widgets are found by class and Name()).
template <class T = pqPropertyWidget>
T* findWidget(QWidget* root, const QString& name)
{
  return root ? root->findChild<T*>(name) : nullptr;
}
template <class T>
QList<T*> findWidgets(QWidget* root)
{
  return root ? root->findChildren<T*>() : QList<T*>();
}
// The last widget of class T below root that edits record (its proxy()); null when none.
template <class T>
T* findWidgetOf(QWidget* root, vtkSMProxy* record)
{
  T* found = nullptr;
  for (T* widget : findWidgets<T>(root))
    if (widget->proxy() == record)
      found = widget;
  return found;
}

// Unchecked (edited, not yet applied) values, element i.
int uncheckedInt(vtkSMProxy* proxy, const char* property, int i = 0);
double uncheckedDouble(vtkSMProxy* proxy, const char* property, int i = 0);
std::string uncheckedString(vtkSMProxy* proxy, const char* property, int i = 0);
// Writes an unchecked value as an editing user would (the panel reacts at once).
void setUnchecked(vtkSMProxy* proxy, const char* property, int value, int i = 0);
void setUnchecked(vtkSMProxy* proxy, const char* property, double value, int i = 0);
void setUnchecked(vtkSMProxy* proxy, const char* property, const std::string& value, int i = 0);
// Applied (checked) values.
int appliedInt(vtkSMProxy* proxy, const char* property, int i = 0);
std::string appliedString(vtkSMProxy* proxy, const char* property, int i = 0);

// Copies every unchecked value of the proxy into its property and updates the server, as a panel's
// Apply does for proxies that no panel widget shows.
void applyUnchecked(vtkSMProxy* proxy);

// Sub-proxy i of a proxy-list property; null when missing.
vtkSMProxy* listProxy(vtkSMProxy* proxy, const char* listProperty, unsigned int i);
unsigned int listSize(vtkSMProxy* proxy, const char* listProperty);

// Runs the event loop for ms milliseconds (0: one pass), so that 0 ms timers fire.
void settle(int ms = 0);

// A fresh directory below $TMPDIR (or /tmp), removed with its contents when the program ends.
std::string temporaryDirectory(const std::string& stem);

// Source directory of the project (for fixtures and examples), from the build.
std::string sourceRoot();

// The Qt warnings and critical messages (what ParaView's Output Messages show) while it lives.
class QtMessages
{
public:
  QtMessages();
  ~QtMessages();
  QtMessages(const QtMessages&) = delete;
  QtMessages& operator=(const QtMessages&) = delete;
  // True when a message holds piece.
  bool has(const std::string& piece) const;
  std::vector<std::string> texts;

private:
  QtMessageHandler Previous;
};
}
}

#endif
