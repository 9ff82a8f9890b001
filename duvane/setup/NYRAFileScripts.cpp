// User scripts with the hooks at which they run, extra data files of the charts, and the comfort
// and age-of-air switches.
#include <cctype>
#include <climits>
#include <cstdlib>

#include "os/Files.hpp"
#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// A setup path made absolute against the setup directory, with '/' and normalised.
std::string setupPath(const std::string& setupDirectory, std::string path)
{
    // The directory is put in front by plain concatenation, so setupDirectory has to end with a
    // separator. An absolute path is kept.
    if (!os::is_absolute(path)) path = setupDirectory + path;
    os::fix_path(path, '\\', '/');
    return path;
}

// An unsigned decimal number that fits an int; false for anything else.
bool columnNumber(const std::string& text, int& out)
{
    // An empty text would pass the digit loop and be read as 0.
    if (text.empty()) return false;
    // strtoull would accept leading blanks and signs, so everything but digits is refused first.
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // Digits too many for the type give the largest value, which the next test rejects, as it does
    // 2147483648 for a 32-bit int. On failure out keeps its value.
    const unsigned long long number = std::strtoull(text.c_str(), nullptr, 10);
    if (number > static_cast<unsigned long long>(INT_MAX)) return false;
    out = static_cast<int>(number);
    return true;
}

}  // namespace

void NYRAFile::readPythonScripts(Log& log)
{
    std::vector<std::string> list;
    optional("userDefinedFunctions", list, log, std::vector<std::string>());
    userDefinedFunctions.clear();

    // The list holds pairs of a path and its comma-separated hooks. An unpaired last entry is
    // skipped here and logged after the loop, while the complete pairs are kept.
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        const std::string& path = list[i];
        UserDefinedFunction script;
        for (const std::string& piece : tokenize(list[i + 1], ',')) {
            bool known = false;
            for (const auto& hook : UDFLocations)
                if (hook.second == piece) {
                    // Hooks are combined as bits, so one script can run at several points. A
                    // script whose hooks are all unknown is still stored, with no location added.
                    script.locations |= hook.first;
                    known = true;
                }
            if (!known)
                NYRAInputLog(log, 'W', "") << "The execution point \"" << piece << "\" for script \"" << path
                                           << "\" is not known; will be ignored.";
        }
        script.path = setupPath(setupDirectory, path);
        userDefinedFunctions.push_back(script);
    }
    if (list.size() % 2 != 0) NYRAInputLog(log, 'E', "") << "Invalid specification of user defined functions.";
}

void NYRAFile::readAdditionalDataFiles(Log& log)
{
    std::vector<std::string> list;
    optional("additionalGraphDataFiles", list, log, std::vector<std::string>());
    additionalDataFiles.clear();

    // Pairs again: a path, then "name,x,y" with optional columns. "test,3" sets x to 3 and leaves
    // y at 2; pieces after the third are ignored.
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        AdditionalDataFile file;
        file.path = setupPath(setupDirectory, list[i]);
        file.title = "\"" + os::basename(nullptr, file.path) + "\"";
        const std::vector<std::string> pieces = tokenize(list[i + 1], ',');
        file.name = pieces.empty() ? std::string() : pieces[0];
        file.xColumn = 1;
        file.yColumn = 2;
        if (pieces.size() >= 2) {
            bool valid = columnNumber(pieces[1], file.xColumn);
            if (pieces.size() >= 3)
                valid = valid && columnNumber(pieces[2], file.yColumn);
            // A bad column ends the reading at once. Files stored before it stay, and this one and
            // those after it are dropped.
            if (!valid) {
                NYRAInputLog(log, 'E', "") << "Invalid specification of additional graph data files.";
                return;
            }
        }
        additionalDataFiles.push_back(file);
    }
    if (list.size() % 2 != 0) NYRAInputLog(log, 'E', "") << "Invalid specification of additional graph data files.";
}

void NYRAFile::readComfort(Log& log)
{
    optional("calcComfort", calcComfort, log, false);
    if (!calcComfort) return;  // the parameters keep their values
    // These defaults apply only while comfort is calculated, because the return above comes first.
    optional("comfort-clothing", comfortClothing, log, 0.5);
    optional("comfort-metabolicRate", comfortMetabolicRate, log, 1.2);
    optional("comfort-externalWork", comfortExternalWork, log, 0.0);
    optional("comfort-relativeHumidity", comfortRelativeHumidity, log, 60.0);
}

void NYRAFile::readAge(Log& log) { optional("calcAge", calcAge, log, false); }

}  // namespace DUVA
