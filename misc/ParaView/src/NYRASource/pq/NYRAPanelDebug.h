// Debug output of the setup panel, written only when the environment variable PV_DEBUG_PANELS is
// set (ParaView 5.11 has no debug channel of its own for it).
#ifndef NYRAPanelDebug_h
#define NYRAPanelDebug_h

#include "NYRASourceClientModule.h"

#include <QDebug>

NYRASOURCECLIENT_EXPORT bool nyraDebugPanels();

// Usage: NYRA_DEBUG_PANELS() << "text";
#define NYRA_DEBUG_PANELS()                                                                        \
  if (!nyraDebugPanels()) {}                                                                       \
  else                                                                                             \
    qDebug().noquote() << "PV_DEBUG_PANELS:"

#endif
