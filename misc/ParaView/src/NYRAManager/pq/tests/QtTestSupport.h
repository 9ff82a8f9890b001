// Helpers of the plug-ins' Qt tests: a built-in server with the plug-ins, waiting on the event
// loop, writing fixture files, closing message boxes.
#ifndef QtTestSupport_h
#define QtTestSupport_h

#include <pqObjectBuilder.h>
#include <pqPVApplicationCore.h>
#include <pqPluginManager.h>
#include <pqServer.h>
#include <pqServerResource.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <iostream>

namespace nyra::test
{
// A built-in server with the plug-ins loaded; nullptr (and the reason on stderr) if one fails.
inline pqServer* builtinServer(pqPVApplicationCore& core, std::initializer_list<const char*> plugins)
{
  pqServer* server = core.getObjectBuilder()->createServer(pqServerResource("builtin:"));
  QString error;
  for (const char* plugin : plugins)
  {
    if (core.getPluginManager()->loadExtension(server, plugin, &error, false) != pqPluginManager::LOADED)
    {
      std::cerr << "cannot load " << plugin << ": " << error.toStdString() << std::endl;
      return nullptr;
    }
  }
  return server;
}

// Processes events until done() holds or ms pass; the last done().
inline bool waitFor(const std::function<bool()>& done, int ms = 60000)
{
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  return done();
}

// Writes text to path, making its directory; returns path.
inline QString writeFile(const QString& path, const QByteArray& text)
{
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(text);
  return path;
}

// Closes every message box shown while it lives and keeps "title: text" of each.
struct MessageBoxes
{
  QStringList texts;
  QTimer timer;
  MessageBoxes()
  {
    QObject::connect(&timer, &QTimer::timeout, [this]() {
      for (QWidget* w : QApplication::topLevelWidgets())
      {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible())
        {
          texts << box->windowTitle() + ": " + box->text();
          box->done(QMessageBox::Ok);
        }
      }
    });
    timer.start(50);
  }
};
}

#endif
