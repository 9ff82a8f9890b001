// The hosts list of a parallel run: its value text and the outcome of a host lookup.
#ifndef NYRASourceHosts_h
#define NYRASourceHosts_h

#include <string>
#include <vector>

namespace nyra
{
namespace post
{
struct HostRow
{
  std::string host;
  std::string slotText;  // as typed; empty in a new row
};

// Counted list of the rows: the host, and ":" with the slots when they are an integer above 0.
std::string hostsValue(const std::vector<HostRow>& rows);
// The rows of a value; an empty text is no rows. A bad count is refused (rows emptied).
bool parseHosts(const std::string& value, std::vector<HostRow>& rows, std::string& error);

// The lookup program and its arguments; the name comes after "--", so that it is never an option.
extern const char* const HostLookupProgram;  // "getent"
std::vector<std::string> hostLookupArguments(const std::string& host);
// How long a lookup may take.
constexpr int HostLookupTimeoutMs = 30000;

struct HostLookup
{
  bool known = false;
  std::string info;
  int red = 255, green = 200, blue = 200;
};

// Only a program that started, ended normally within the time and exited with 0 knows the host;
// the info is then its first output line. Anything else is "uknown host", red.
HostLookup hostLookupResult(bool finished, bool normalExit, int exitCode, const std::string& output);
}
}

#endif
