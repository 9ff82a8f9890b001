#include "runs/TransientFinishing.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "os/Numbers.hpp"
#include "dictionary/EntryEdit.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runs/TimeFolders.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

namespace {

constexpr int inletType = 0, outletType = 1, inletInterfaceType = 20, outletInterfaceType = 21,
              freestreamInterfaceType = 22;

// A directory name's value: the number its start reads as, positive infinity when it reads none.
double nameValue(const std::string& name)
{
    const char* begin = name.c_str();
    char* end = nullptr;
    const double value = os::strtod_c(begin, &end);
    return end == begin ? std::numeric_limits<double>::infinity() : value;
}

std::string joined(const std::string& dir, const std::string& name)
{
    if (!dir.empty() && dir.back() == os::pathsep) return dir + name;
    return dir + os::pathsep + name;
}

std::string chomp(std::string line)
{
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool hasPatchType(const DUVA::NYRAFile::Component& component, int type, int linked = -1)
{
    for (const auto& patch : component.patches)
        if (patch.patchType == type && (linked < 0 || patch.linkedComponent == linked)) return true;
    return false;
}

}  // namespace

// The time state that OpenFOAM keeps in <time>/uniform/time names the time it was written at; a
// moved time takes the new name and value, or every later reader warns that the two differ.
static void restampTimeDictionary(DuvaneCase* session, const std::string& timeDir, const std::string& name, double t)
{
    const std::string path = joined(joined(timeDir, "uniform"), "time");
    std::string text;
    {
        os::file in(path, std::ios_base::in | std::ios_base::binary);
        if (!in.is_open()) return;
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::pair<const char*, std::string> entries[] = {{"value", format("%.17g", t)},
                                                            {"name", "\"" + name + "\""},
                                                            {"FoamFile/location", "\"" + name + "/uniform\""}};
    for (const auto& [entry, value] : entries) {
        std::string error;
        if (!DUVA::setEntryInText(text, entry, value, error)) {
            Warning(session) << "Cannot restamp \"" << path << "\": " << error << ".";
            return;
        }
    }
    os::file file(path, std::ios_base::out | std::ios_base::binary | std::ios_base::trunc);
    if (file.is_open()) file << text;
    if (!file.is_open() || !file.good()) Warning(session) << "Cannot write \"" << path << "\".";
}

std::string moveLatestTime(DuvaneCase* session, const std::string& dir, double t, int precision)
{
    std::vector<std::string> names;
    os::list_files(session, dir, names, false, true, false);
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return nameValue(a) < nameValue(b); });
    while (!names.empty() && os::atof_c(names.back().c_str()) == 0) names.pop_back();
    if (names.empty()) {
        Error(session) << "No written results in \"" << dir << "\".";
        return {};
    }
    const std::string name = foamTimeName(t, precision);
    const std::string from = joined(dir, names.back()), to = joined(dir, name);
    if (from == to) return names.back();
    // A folder of that name that is not the latest (a snapshot) is kept: nothing is moved over it.
    if (os::path_exists(to)) {
        Warning(session) << "Cannot rename \"" << from << "\" to \"" << to << "\": that folder exists.";
        return names.back();
    }
    Info(session) << "Rename \"" << from << "\" to \"" << to << "\"...";
    if (os::rename_file(session, from, to)) restampTimeDictionary(session, to, name, t);
    return names.back();
}

void finishTableRow(DuvaneCase* session, const std::string& stem, const std::string& extension, double t)
{
    const std::string table = stem + extension, final = stem + "-final" + extension;
    os::file in(table, std::ios_base::in | std::ios_base::binary);

    std::string header;
    {
        os::file old(final, std::ios_base::in | std::ios_base::binary);
        std::string first;
        if (old.is_open() && std::getline(old, first)) {
            first = chomp(first);
            const size_t text = first.find_first_not_of(" \t");
            if (text != std::string::npos && first[text] == '#') header = first;
        }
    }
    os::file out(final, std::ios_base::out | std::ios_base::binary | std::ios_base::trunc);
    if (out.is_open() && !header.empty()) out << header << '\n';
    if (!in.is_open()) {
        Warning(session) << "Missing file \"" << table;
        return;
    }
    if (!out.is_open()) {
        Warning(session) << "Missing file \"" << final;
        return;
    }

    std::string line, last, previous;
    bool endsWithFeed = true;
    while (std::getline(in, line)) {
        endsWithFeed = !in.eof();
        line = chomp(line);
        if (line.empty()) continue;
        previous = last;
        last = line;
    }
    in.close();
    const size_t separator = last.find_first_of(",\t");
    if (separator == std::string::npos) return;
    const std::string first = last.substr(0, separator);
    char* end = nullptr;
    const double lastTime = os::strtod_c(first.c_str(), &end);
    const bool timed = end != first.c_str();
    const bool sameTime = timed && format("%.6g", lastTime) == format("%.6g", t);
    // A point that ran past its time (its last step ended beyond it) keeps that step's own time
    // with its values; its table needs no row more. So does a point ended before its time ("next",
    // the convergence check: more than half its last step short of it), so that its rows say where
    // it ended rather than stand for a time it never reached.
    const size_t before = previous.find_first_of(",\t");
    char* previousEnd = nullptr;
    const std::string previousFirst = before == std::string::npos ? std::string() : previous.substr(0, before);
    const double previousTime = os::strtod_c(previousFirst.c_str(), &previousEnd);
    const bool knownStep = previousEnd != previousFirst.c_str() && previousTime < lastTime;
    const double step = knownStep ? lastTime - previousTime : lastTime;
    const bool early = timed && !sameTime && t - lastTime > 0.5 * step;
    if (timed && ((lastTime > t && !sameTime) || early)) {
        out << last << '\n';
        return;
    }
    const std::string row = format("%.6g", t) + last.substr(separator);
    out << row << '\n';
    // The solver's own row at the point's time (the same time at the case's six significant
    // digits, or its last step ending within half a step of it) is that time's row already: one
    // more would repeat it.
    if (sameTime || (knownStep && std::fabs(t - lastTime) <= 0.5 * step)) return;
    os::file append(table, std::ios_base::out | std::ios_base::binary | std::ios_base::app);
    // A table without a final line end would otherwise get the row glued to its last line.
    if (!endsWithFeed) append << '\n';
    append << row << '\n';
}

void finishTransientResults(DuvaneCase* session, const DUVA::NYRAFile& setup, const std::string& TC, int s, int p,
                            int P, const std::string& startTime, double t)
{
    std::string ended;
    const int precision = caseTimePrecision(TC);
    if (P == 1) {
        ended = moveLatestTime(session, TC + os::pathsep, t, precision);
    } else {
        for (int k = 0; k < P; ++k) {
            const std::string moved =
                moveLatestTime(session, TC + os::pathsep + format("processor%d", k), t, precision);
            if (ended.empty()) ended = moved;
        }
    }
    // The solver stops at whole time steps (and earlier at "next"): the time the point's results
    // are filed under is then not the time they were reached at.
    const double reached = ended.empty() ? t : os::atof_c(ended.c_str());
    if (!ended.empty() && std::fabs(reached - t) > 1e-5 * std::fabs(t))
        Info(session) << "Speedline #" << s << ", point #" << p << " ended at " << ended
                      << " s; its latest results are filed under its transient time " << foamTimeName(t, precision)
                      << " s.";

    const std::string post = TC + "/postProcessing/";
    for (size_t j = 0; j < setup.efficiencyProbes.size(); ++j)
        finishTableRow(session, post + format("efficiency-%d/%s/efficiency", int(j), startTime), ".csv", t);
    for (size_t j = 0; j < setup.forcesProbes.size(); ++j)
        finishTableRow(session, post + format("forces-%d/%s/NYRAForceCoeffs", int(j), startTime), ".csv", t);
    const auto& components = setup.components;
    for (size_t c = 0; c < components.size(); ++c) {
        const std::string& name = components[c].componentName;
        if (hasPatchType(components[c], inletType))
            finishTableRow(session, post + format("%s-in/%s/interfaces", name, startTime), ".csv", t);
        for (size_t d = 0; d < components.size(); ++d)
            if (hasPatchType(components[c], inletInterfaceType, int(d)))
                finishTableRow(session,
                               post + format("%s-from-%s/%s/interfaces", name, components[d].componentName, startTime),
                               ".csv", t);
        for (size_t d = 0; d < components.size(); ++d)
            if (hasPatchType(components[c], outletInterfaceType, int(d)))
                finishTableRow(session,
                               post + format("%s-to-%s/%s/interfaces", name, components[d].componentName, startTime),
                               ".csv", t);
        for (size_t d = 0; d < components.size(); ++d)
            if (hasPatchType(components[c], freestreamInterfaceType, int(d)))
                finishTableRow(session,
                               post + format("%s-frs-%s/%s/interfaces", name, components[d].componentName, startTime),
                               ".csv", t);
        if (hasPatchType(components[c], outletType))
            finishTableRow(session, post + format("%s-out/%s/interfaces", name, startTime), ".csv", t);
    }
    if (setup.multiphaseCavitation)
        finishTableRow(session, post + format("phases/%s/volFieldValue", startTime), ".dat", t);
    if (setup.multiphaseCavitation || setup.cavitationRisk)
        finishTableRow(session, post + format("cavitation/%s/cavitation", startTime), ".csv", t);
}
