// Declared with the other sample and script tables.
#include "pqNYRASourceSampleTables.h"
