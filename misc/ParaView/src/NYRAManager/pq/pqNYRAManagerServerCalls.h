// Calls of methods of a proxy's server-side object that have no proxy property: a command with
// optional arguments, and a string getter "Get<name>".
#ifndef pqNYRAManagerServerCalls_h
#define pqNYRAManagerServerCalls_h

#include <vtkClientServerStream.h>
#include <vtkSMProxy.h>
#include <vtkSMSession.h>

#include <QString>

template <class... Args>
void ExecuteServerCommand(vtkSMProxy* proxy, const char* command, Args... args)
{
  vtkClientServerStream stream;
  stream << vtkClientServerStream::Invoke << VTKOBJECT(proxy) << command;
  (void)std::initializer_list<int>{ (stream << args, 0)... };
  stream << vtkClientServerStream::End;
  proxy->GetSession()->ExecuteStream(proxy->GetLocation(), stream, false);
}

template <class... Args>
QString GetServerStringProperty(vtkSMProxy* proxy, const QString& name, Args... args)
{
  const QByteArray method = ("Get" + name).toUtf8();
  ExecuteServerCommand(proxy, method.constData(), args...);
  const vtkClientServerStream& result = proxy->GetSession()->GetLastResult(proxy->GetLocation());
  const char* text = nullptr;
  if (result.GetNumberOfMessages() > 0 && result.GetNumberOfArguments(0) > 0 && result.GetArgument(0, 0, &text) &&
    text)
  {
    return QString::fromUtf8(text);
  }
  return QString();
}

#endif
