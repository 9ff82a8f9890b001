/*
 * Turns a script path into display text, either the contents or a bracketed message, and checks
 * the size before reading so that a large file is never loaded.
 */
#include "ScriptPreview.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace nyra
{
namespace post
{
std::string scriptPreview(const std::string& path)
{
  namespace fs = std::filesystem;
  const std::string cannotOpen = "(cannot open script \"" + path + "\")";
  std::error_code ec;
  const fs::path file = fs::u8path(path);
  if (path.empty() || fs::is_directory(file, ec))
    return cannotOpen;
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return cannotOpen;
  const auto size = fs::file_size(file, ec);
  if (ec)
    return cannotOpen;
  if (size > static_cast<std::uintmax_t>(ScriptPreviewLimit))
    return "(no preview, file \"" + path + "\" too large)";
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Without a NUL, find gives npos and substr takes the whole text.
  return text.substr(0, text.find('\0'));
}
}
}
