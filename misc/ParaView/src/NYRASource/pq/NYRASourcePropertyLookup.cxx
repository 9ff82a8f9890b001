/*
 * Walks from a proxy through first consumers to the holder of a named property, stopping at a null
 * link or a proxy already visited. The position search reads unchecked values, so it sees list
 * edits that are not yet applied. The push guard moves two shared counters: one drops again in its
 * destructor, so nested guards stay balanced, and the other keeps rising, so each push has its own
 * number.
 */
#include "NYRASourcePropertyLookup.h"

#include "vtkSMProperty.h"
#include "vtkSMProxy.h"
#include "vtkSMUncheckedPropertyHelper.h"

#include <set>

namespace nyra
{
namespace
{
int pushes = 0;
int pushNumber = 0;
}

SetupPush::SetupPush()
{
  ++pushes;
  ++pushNumber;
}

int setupPushNumber()
{
  return pushNumber;
}

SetupPush::~SetupPush()
{
  --pushes;
}

bool pushingSetup()
{
  return pushes > 0;
}

vtkSMProxy* firstConsumer(vtkSMProxy* proxy)
{
  // GetConsumerProxy does not check its index.
  return proxy && proxy->GetNumberOfConsumers() > 0 ? proxy->GetConsumerProxy(0) : nullptr;
}

vtkSMProxy* proxyWithProperty(vtkSMProxy* proxy, const char* name)
{
  std::set<vtkSMProxy*> seen;  // consumer chains can loop
  for (vtkSMProxy* p = proxy; p && seen.insert(p).second; p = firstConsumer(p))
    if (p->GetProperty(name))
      return p;
  return nullptr;
}

vtkSMProperty* findPropertyUp(vtkSMProxy* proxy, const char* name)
{
  vtkSMProxy* holder = proxyWithProperty(proxy, name);
  return holder ? holder->GetProperty(name) : nullptr;
}

int positionInConsumer(vtkSMProxy* proxy, const char* listName, int* count)
{
  if (count)
    *count = 0;
  vtkSMProxy* consumer = firstConsumer(proxy);
  vtkSMProperty* list = consumer ? consumer->GetProperty(listName) : nullptr;
  if (!list)
    return -1;
  vtkSMUncheckedPropertyHelper helper(list);
  const int n = static_cast<int>(helper.GetNumberOfElements());
  // Set as soon as the list is found, so -1 with a positive count means a list without this proxy.
  if (count)
    *count = n;
  int position = -1;
  for (int i = 0; i < n; ++i)
    if (helper.GetAsProxy(static_cast<unsigned int>(i)) == proxy)
      position = i;
  return position;
}
}
