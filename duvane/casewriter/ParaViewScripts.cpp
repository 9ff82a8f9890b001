// The ParaView batch scripts of a case.
#include "casewriter/CaseWriter.hpp"

bool setupParaViewScripts(DuvaneCase&, NYRAInputfile&) { return true; }
