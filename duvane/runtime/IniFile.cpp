/*
 * Reads a settings file once, in the constructor, into a map of sections that get then searches
 * without touching the file again. Section and key names are stored in lower case and looked up in
 * lower case, so both sides must keep using the same helper.
 */
#include "runtime/IniFile.hpp"

#include <algorithm>
#include <cctype>

#include "os/FileStream.hpp"

namespace {
std::string trim(const std::string& text)
{
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string lower(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char above 127 can give.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

IniFile::IniFile(const std::string& path)
{
    // Binary mode may leave a "\r" at the line end; trim removes it.
    os::file in(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) return;
    opened = true;
    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            const size_t close = line.find(']');
            // "[Backends]" has its bracket at 9, so 8 characters from 1 are taken. Without a
            // closing bracket the rest of the line is the name.
            section = lower(trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            continue;
        }
        // The first "=" splits the line, so a value may itself contain "=".
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string value = trim(line.substr(equals + 1));
        // A value in matching quotes loses them, as private profile files do.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        // Keys ahead of the first section line go under the empty section name, and a repeated key
        // keeps its last value.
        values[section][lower(trim(line.substr(0, equals)))] = value;
    }
}

std::string IniFile::get(const std::string& section, const std::string& key, const std::string& fallback,
                         size_t maxLength) const
{
    auto s = values.find(lower(section));
    if (s == values.end()) return fallback.substr(0, maxLength);
    auto k = s->second.find(lower(key));
    if (k == s->second.end()) return fallback.substr(0, maxLength);
    return k->second.substr(0, maxLength);
}
