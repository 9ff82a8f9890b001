// The efficiency table widget is declared with the other report tables.
#include "pqNYRASourceReportTables.h"
