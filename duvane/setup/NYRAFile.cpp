// Construction over the defaults file, reading from a file or a text, and writing setup text.
#include "setup/NYRAFile.hpp"

#include <filesystem>
#include <mutex>

#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"

namespace DUVA {

namespace {

std::mutex defaultsLock;
std::string chosenDefaultsFile;

// The whole text of a file; false when it cannot be opened as a regular file.
bool readWholeFile(const std::string& path, std::string& text)
{
    std::error_code ec;
    if (path.empty() || std::filesystem::is_directory(path, ec)) return false;
    os::file in(path, std::ios_base::in | std::ios_base::binary);
    if (!in.is_open()) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

}  // namespace

std::string NYRAFile::defaultsFile()
{
    {
        std::lock_guard<std::mutex> guard(defaultsLock);
        if (!chosenDefaultsFile.empty()) return chosenDefaultsFile;
    }
    std::string dir = os::library_dir();  // ends with the separator
    if (dir.empty()) return "";
    dir.pop_back();
    const size_t cut = dir.rfind(os::pathsep);
    if (cut == std::string::npos) return "";
    return dir.substr(0, cut + 1) + "etc" + os::pathsep + "DuvaneDefaults.nyra";
}

void NYRAFile::useDefaultsFile(const std::string& path)
{
    std::lock_guard<std::mutex> guard(defaultsLock);
    chosenDefaultsFile = path;
}

NYRAFile::NYRAFile() : Inputfile(nullptr)
{
    // Every member already holds its constructed value; the shared reader holds the setup of a
    // subclass, or nothing for a whole object.
    std::string defaults;
    if (!readWholeFile(defaultsFile(), defaults)) defaults.clear();

    std::map<std::string, Values> given;
    given.swap(keywords);
    readTokensFromString(defaults);

    // The given setup wins over the defaults; patterns stay those of the defaults file.
    for (auto& entry : given) {
        keywords[entry.first] = entry.second;
        unusedKeys.insert(entry.first);
    }

    readFromTokens();

    // Only the setup's own keywords may be reported as unused.
    for (auto it = unusedKeys.begin(); it != unusedKeys.end();) {
        if (given.count(*it))
            ++it;
        else
            it = unusedKeys.erase(it);
    }
}

NYRAFile::~NYRAFile() = default;

Inputfile::Log NYRAFile::readFromFile(std::string path)
{
    std::string text;
    if (!readWholeFile(path, text)) return {{'E', "File " + path + " not found."}};
    const size_t cut = path.rfind(os::pathsep);
    // A bare file name lies in the working directory.
    std::string directory = cut == std::string::npos ? std::string(".") + os::pathsep : path.substr(0, cut + 1);
    // Paths of the setup are stored against this directory; held absolute, they keep their place
    // when the setup is written elsewhere, also while the files they name do not exist yet.
    std::string absolute;
    if (!os::is_absolute(directory) && os::abs_path(nullptr, directory, absolute)) {
        if (absolute.empty() || absolute.back() != os::pathsep) absolute += os::pathsep;
        directory = absolute;
    }
    setupDirectory = directory;
    return readFromString(text);
}

Inputfile::Log NYRAFile::readFromString(const std::string& text)
{
    Log log = readTokensFromString(text);
    Log reading = readFromTokens();
    log.insert(log.end(), reading.begin(), reading.end());
    return log;
}

std::string NYRAFile::tokensToText() const
{
    std::string text;
    for (const auto& entry : keywords) {
        text += entry.first;
        for (const auto& value : entry.second) text += " \"" + value + "\"";
        text += "\n";
    }
    return text;
}

bool NYRAFile::write(void* caseHandle, const std::string& directory, Format format)
{
    // A keyword that setup text cannot carry is refused (and reported) by the writer: write nothing.
    for (const auto& problem : writeToTokens(directory))
        if (problem.first == 'E') return false;
    value = tokensToText();
    return RawFile::write(caseHandle, directory, format);
}

}  // namespace DUVA
