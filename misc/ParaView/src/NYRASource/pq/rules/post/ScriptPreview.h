// The tool tip of a user script: its contents when the file is small.
#ifndef NYRASourceScriptPreview_h
#define NYRASourceScriptPreview_h

#include <string>

namespace nyra
{
namespace post
{
constexpr long long ScriptPreviewLimit = 1024;  // bytes

// The file's text up to its first NUL byte when it holds at most 1024 bytes; otherwise
// (no preview, file "<path>" too large); a file that cannot be read gives
// (cannot open script "<path>").
std::string scriptPreview(const std::string& path);
}
}

#endif
