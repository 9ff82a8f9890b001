// Finding the properties a widget of a sub-proxy needs: on the proxy itself, else up its chain of
// first consumers.
#ifndef NYRASourcePropertyLookup_h
#define NYRASourcePropertyLookup_h

#include <vtkCommand.h>

class vtkSMProperty;
class vtkSMProxy;

namespace nyra
{
// The first consumer of proxy; null for a null proxy or one without consumers.
vtkSMProxy* firstConsumer(vtkSMProxy* proxy);
// The first proxy of proxy's consumer chain (itself included) that has the property, or null.
vtkSMProxy* proxyWithProperty(vtkSMProxy* proxy, const char* name);
vtkSMProperty* findPropertyUp(vtkSMProxy* proxy, const char* name);
// The position of proxy in the proxy-list property of its first consumer that holds it (the last
// position when it occurs twice), -1 when absent; count receives the number of proxies there.
int positionInConsumer(vtkSMProxy* proxy, const char* listName, int* count = nullptr);

// Marks the time the setup bridge pushes a setup into the proxies (GUI thread): widgets then take
// the values as a loaded setup, not as the user's edits.
struct SetupPush
{
  SetupPush();
  ~SetupPush();
  SetupPush(const SetupPush&) = delete;
  SetupPush& operator=(const SetupPush&) = delete;
};
bool pushingSetup();
// The number of the latest push (counted from 1).
int setupPushNumber();
// Sent by the bridge on a component's proxy once its geometry is pushed and before its patches
// are: the patch table then holds fresh rows of that geometry, whatever was edited before.
const unsigned long RenewPatchRowsEvent = vtkCommand::UserEvent + 102;
}

#endif
