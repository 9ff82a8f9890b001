// Warnings of the panel widgets for ParaView's Output Messages. VTK's generic warning shows only
// its heading ("Generic Warning: In <file>, line <n>") until expanded; a Qt warning shows its text.
#ifndef NYRAPanelMessages_h
#define NYRAPanelMessages_h

#include <QtGlobal>

#include <sstream>

#define NYRA_PANEL_WARNING(x)                                                                            \
  do                                                                                                     \
  {                                                                                                      \
    std::ostringstream nyraPanelText;                                                                    \
    nyraPanelText << x;                                                                                  \
    qWarning("%s", nyraPanelText.str().c_str());                                                         \
  } while (false)

#endif
