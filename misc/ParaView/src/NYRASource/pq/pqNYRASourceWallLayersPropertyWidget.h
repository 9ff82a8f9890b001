// Declared with the other case lists.
#include "pqNYRASourceCaseLists.h"
