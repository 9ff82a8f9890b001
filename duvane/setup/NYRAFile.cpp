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

// The whole text of a file; false with reason when it is no regular file within the limit (a FIFO
// or device would block or never end), the reason empty when there is no file to open.
bool readWholeFile(const std::string& path, std::string& text, std::string& reason)
{
    bool opened = false;
    if (!path.empty() && os::read_regular_file(path, os::maxUserTextSize, text, reason, &opened)) return true;
    if (!opened || os::is_directory(path)) reason.clear();
    return false;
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
    std::string reason;
    if (!readWholeFile(defaultsFile(), defaults, reason)) defaults.clear();

    std::map<std::string, Values> given;
    given.swap(keywords);
    readTokensFromString(defaults);

    // The given setup wins over the defaults; patterns stay those of the defaults file. Only the
    // setup's own keywords may be reported as unused. Its entries are moved over, not copied: a
    // setup of many keywords is held once.
    unusedKeys.clear();
    while (!given.empty()) {
        auto entry = given.extract(given.begin());
        keywords.erase(entry.key());
        unusedKeys.insert(entry.key());
        keywords.insert(std::move(entry));
    }

    readFromTokens();
}

NYRAFile::~NYRAFile() = default;

Inputfile::Log NYRAFile::readFromFile(std::string path)
{
    std::string text, reason;
    if (!readWholeFile(path, text, reason))
        return {{'E', reason.empty() ? "File " + path + " not found." : "File " + path + " cannot be read: " + reason + "."}};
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
