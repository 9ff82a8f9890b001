// Helpers of the plug-ins' Qt tests: waiting on the event loop, writing fixture files, closing
// message boxes.
#ifndef QtTestSupport_h
#define QtTestSupport_h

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

namespace nyra::test
{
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
