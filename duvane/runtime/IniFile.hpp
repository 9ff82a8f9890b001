#pragma once
// A small reader of INI settings files: "[section]" lines, "key=value" lines, ';' or '#' comments.
#include <map>
#include <string>

class IniFile
{
public:
    // Reads the file; a missing or unreadable file gives an empty set of settings.
    explicit IniFile(const std::string& path);
    bool is_open() const { return opened; }
    // The value of key in section (both compared without regard to ASCII case), else fallback.
    // Values are cut to maxLength characters, as the settings files were always read.
    std::string get(const std::string& section, const std::string& key, const std::string& fallback = "",
                    size_t maxLength = 260) const;

private:
    bool opened = false;
    std::map<std::string, std::map<std::string, std::string>> values;
};
