#include "NYRAGilRelease.h"

#include <vtkPython.h>

NYRAGilRelease::NYRAGilRelease()
{
  if (Py_IsInitialized() && PyGILState_Check())
    this->state = PyEval_SaveThread();
}

NYRAGilRelease::~NYRAGilRelease()
{
  if (this->state)
    PyEval_RestoreThread(static_cast<PyThreadState*>(this->state));
}
