// Export macro of the setup plug-in's client library (its symbols stay visible to its users).
#ifndef NYRASourceClientModule_h
#define NYRASourceClientModule_h

#define NYRASOURCECLIENT_EXPORT __attribute__((visibility("default")))

#endif
