/*
 * Gives the case-writing routines their shared steps: storing files in the session, editing
 * dictionary entries, listing transient points, turning times and speeds into SI numbers and
 * refusing names that are not plain words. Speedline and point arguments count from 1 and become
 * vector indices inside, where an index past the end falls back to zero. The name checks report
 * through the session's error stream and return false, so the caller must stop before it writes.
 */
#include "casewriter/CaseWriterTools.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>

#include "os/Platform.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

namespace casewriter {

// The map entry takes ownership, so file must come from new and must not be deleted by the caller;
// pointers to an earlier file under the same path must no longer be used.
DUVA::RawFile* storeFile(DuvaneCase& session, DUVA::RawFile* file)
{
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    session.files[file->name].reset(file);
    return file;
}

void set(DUVA::Item& root, const std::string& path, const std::string& value)
{
    if (DUVA::Item* item = root.getItem(path, 0)) item->value = value;
}

void removeChild(DUVA::Item& root, const std::string& name)
{
    auto found = std::find_if(root.children.begin(), root.children.end(),
                              [&name](const DUVA::Item* child) { return child->name == name; });
    if (found == root.children.end()) return;
    // removeItem only detaches the child, so it is deleted here.
    delete root.removeItem(*found);
}

std::string quotedLibrary(const std::string& base) { return "\"" + base + os::libsuff + "\""; }

std::vector<TransientPoint> transientPoints(const DUVA::NYRAFile& setup)
{
    std::vector<TransientPoint> points;
    // The smaller count keeps numberOfPoints[s - 1] in range: 3 speedlines with points {2, 1} give
    // (1,1), (1,2), (2,1).
    const int speedlines = std::min(setup.numberOfSpeedlines, static_cast<int>(setup.numberOfPoints.size()));
    for (int s = 1; s <= speedlines; ++s)
        for (int p = 1; p <= setup.numberOfPoints[s - 1]; ++p) points.push_back({s, p});
    return points;
}

double secondsAtSpeedline(const DUVA::NYRAFile& setup, DimensionedTime time, int speedline)
{
    const size_t s = static_cast<size_t>(speedline - 1);
    // time is a copy, so the caller's reference value stays; the sign is dropped so that reverse
    // rotation gives the same reference.
    time.refValue() = s < setup.minimumAngularSpeed.size() ? std::fabs(setup.minimumAngularSpeed[s]) : 0.0;
    return time.valueSI();
}

double transientTimeSeconds(const DUVA::NYRAFile& setup, int speedline, int point)
{
    const size_t s = static_cast<size_t>(speedline - 1), p = static_cast<size_t>(point - 1);
    if (s >= setup.transientTimes.size() || p >= setup.transientTimes[s].size()) return 0;
    return secondsAtSpeedline(setup, setup.transientTimes[s][p], speedline);
}

double speedAt(const DUVA::NYRAFile::ReferenceFrame& frame, int speedline)
{
    const size_t s = static_cast<size_t>(speedline - 1);
    return s < frame.angularVelocity.size() ? frame.angularVelocity[s].valueSI() : 0.0;
}

std::string finalWriteTime(double seconds) { return "( " + exactNumber(seconds) + " )"; }

std::string steadyEnergyField(const DUVA::NYRAFile& setup)
{
    if (setup.physicalModel != 2 && setup.physicalModel != 3) return "";
    // A Boussinesq density follows T alone: the enthalpy form, as for a perfect gas.
    return setup.equationOfState == "perfectGas" || setup.equationOfState == "Boussinesq" ? "h" : "e";
}

bool plainWord(const std::string& text)
{
    // all_of is true for an empty range, so empty text is refused first.
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '+';
    });
}

bool checkWord(DuvaneCase& session, const std::string& text, const std::string& what)
{
    if (plainWord(text)) return true;
    Error(session) << "The " << what << " \"" << text
                   << "\" is not a plain name (letters, digits, '_', '-', '.', '+'); it cannot be written into a case "
                      "file.";
    return false;
}

bool checkWords(DuvaneCase& session, const std::vector<std::string>& texts, const std::string& what)
{
    bool ok = true;
    // checkWord stands before ok, so && never skips it and each bad name gets its own error.
    for (const std::string& text : texts) ok = checkWord(session, text, what) && ok;
    return ok;
}

bool checkComponentNames(DuvaneCase& session, const DUVA::NYRAFile& setup)
{
    bool ok = true;
    for (const auto& component : setup.components) {
        ok = checkWord(session, component.componentName, "component name") && ok;
        for (const auto& patch : component.patches)
            ok = checkWord(session, patch.name, "patch name of component " + component.componentName) && ok;
    }
    return ok;
}

}  // namespace casewriter
