// Lets go of Python's lock while the GUI's event loop sleeps: the GUI thread holds it once Python
// runs, and the case processor's user scripts take it on the manager's job threads.
#ifndef pqNYRAManagerAutostart_h
#define pqNYRAManagerAutostart_h

#include "NYRAManagerClientModule.h"

#include <QObject>
#include <QPointer>

class QAbstractEventDispatcher;

class NYRAMANAGERCLIENT_EXPORT pqNYRAManagerAutostart : public QObject
{
  Q_OBJECT

public:
  explicit pqNYRAManagerAutostart(QObject* parent = nullptr);
  ~pqNYRAManagerAutostart() override;

  void startup();
  void shutdown();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
  void aboutToBlock();
  void awake();

private:
  void* Saved = nullptr;
  QPointer<QAbstractEventDispatcher> Dispatcher;
};

#endif
