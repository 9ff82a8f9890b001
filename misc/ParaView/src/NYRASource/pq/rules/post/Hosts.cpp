/*
 * Converts the host table to and from its counted text and turns the outcome of a lookup process
 * into a message and a colour. The process itself is run by the caller, which passes in how it
 * ended.
 */
#include "Hosts.h"

#include "CountedLists.h"
#include "PostProcessingCells.h"

namespace nyra
{
namespace post
{
const char* const HostLookupProgram = "getent";

std::string hostsValue(const std::vector<HostRow>& rows)
{
  std::vector<std::string> lines;
  // Slots that read as 0, such as "abc" or "0", are left out, so "node1" is written without a
  // colon.
  for (const HostRow& r : rows)
    lines.push_back(cellInteger(r.slotText) > 0 ? r.host + ":" + r.slotText : r.host);
  return countedLines(lines);
}

bool parseHosts(const std::string& value, std::vector<HostRow>& rows, std::string& error)
{
  rows.clear();
  std::vector<std::string> lines;
  if (!readCountedLines(value, MaxHosts, lines, error))
    return false;
  for (const std::string& line : lines)
  {
    // The first colon divides the line: "node1:4" gives host "node1" and slots "4".
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
      rows.push_back({ line, std::string() });
    else
      rows.push_back({ line.substr(0, colon), line.substr(colon + 1) });
  }
  return true;
}

std::vector<std::string> hostLookupArguments(const std::string& host)
{
  return { "hosts", "--", host };
}

HostLookup hostLookupResult(bool finished, bool normalExit, int exitCode, const std::string& output)
{
  HostLookup result;
  if (!finished || !normalExit || exitCode != 0)
  {
    result.info = "uknown host";
    return result;
  }
  result.known = true;
  result.red = 200;
  result.green = 255;
  result.blue = 200;
  // The output is cut at the first zero byte, then at the first line end; when neither occurs,
  // substr takes the whole text.
  const std::string text = output.substr(0, output.find('\0'));
  result.info = text.substr(0, text.find('\n'));
  if (!result.info.empty() && result.info.back() == '\r')
    result.info.pop_back();
  return result;
}
}
}
