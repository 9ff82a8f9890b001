// Symbols of the case manager's client library that the plug-ins and the tests use.
#ifndef NYRAManagerClientModule_h
#define NYRAManagerClientModule_h
#define NYRAMANAGERCLIENT_EXPORT __attribute__((visibility("default")))
#endif
