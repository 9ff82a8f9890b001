// Export macro of the setup plug-in's client library.
#ifndef NYRASourceClientModule_h
#define NYRASourceClientModule_h

#if defined(NYRASourceClient_EXPORTS)
#define NYRASOURCECLIENT_EXPORT __attribute__((visibility("default")))
#else
#define NYRASOURCECLIENT_EXPORT __attribute__((visibility("default")))
#endif

#endif
