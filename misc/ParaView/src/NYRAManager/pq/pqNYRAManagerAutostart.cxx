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
  QAbstractEventDispatcher* dispatcher =
    QCoreApplication::instance() ? QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()) : nullptr;
  this->Dispatcher = dispatcher;
  if (dispatcher)
  {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &pqNYRAManagerAutostart::aboutToBlock,
      Qt::DirectConnection);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &pqNYRAManagerAutostart::awake, Qt::DirectConnection);
  }
}

void pqNYRAManagerAutostart::shutdown()
{
  if (this->Dispatcher)
  {
    disconnect(this->Dispatcher, nullptr, this, nullptr);
  }
  this->Dispatcher = nullptr;
  this->awake();
}

void pqNYRAManagerAutostart::aboutToBlock()
{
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
