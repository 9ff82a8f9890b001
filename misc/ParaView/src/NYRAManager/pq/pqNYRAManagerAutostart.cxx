// Python's headers come before Qt's ("slots").
#include <vtkPython.h>

#include "pqNYRAManagerAutostart.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

pqNYRAManagerAutostart::pqNYRAManagerAutostart(QObject* parent)
  : QObject(parent)
{
}

pqNYRAManagerAutostart::~pqNYRAManagerAutostart()
{
  this->shutdown();
}

void pqNYRAManagerAutostart::startup()
{
  // Without an application object the pointer stays null, and startup() then hooks up nothing.
  QAbstractEventDispatcher* dispatcher =
    QCoreApplication::instance() ? QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()) : nullptr;
  this->Dispatcher = dispatcher;
  if (dispatcher)
  {
    // A direct connection runs the slot inside the signal, before the thread goes to sleep; a
    // queued one would only run after it woke.
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &pqNYRAManagerAutostart::aboutToBlock,
      Qt::DirectConnection);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &pqNYRAManagerAutostart::awake, Qt::DirectConnection);
    // The glib dispatcher delivers window-system events before it signals awake: every event
    // takes the lock back first.
    QCoreApplication::instance()->installEventFilter(this);
  }
}

bool pqNYRAManagerAutostart::eventFilter(QObject*, QEvent*)
{
  this->awake();
  // False lets the event go on to its receiver; this filter only watches.
  return false;
}

void pqNYRAManagerAutostart::shutdown()
{
  if (this->Dispatcher)
  {
    disconnect(this->Dispatcher, nullptr, this, nullptr);
  }
  if (QCoreApplication::instance())
  {
    QCoreApplication::instance()->removeEventFilter(this);
  }
  this->Dispatcher = nullptr;
  // Comes after the disconnects, so nothing can release the lock again once it is taken back here.
  // A second shutdown() finds Saved null and changes nothing.
  this->awake();
}

void pqNYRAManagerAutostart::aboutToBlock()
{
  // Saved is tested so that a second block without a wake-up between does not overwrite the stored
  // state. PyGILState_Check limits the release to a lock this thread holds.
  if (!this->Saved && Py_IsInitialized() && PyGILState_Check())
  {
    this->Saved = PyEval_SaveThread();
  }
}

void pqNYRAManagerAutostart::awake()
{
  if (this->Saved)
  {
    PyEval_RestoreThread(static_cast<PyThreadState*>(this->Saved));
    this->Saved = nullptr;
  }
}
