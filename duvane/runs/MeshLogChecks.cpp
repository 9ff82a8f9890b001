/*
 * Scans a finished checkMesh log as plain text, once line by line against a fixed table of error
 * texts and once word by word for the cell count. Both readers open the log afresh and answer a
 * file that can't be opened with a warning, so a missing log does not stop the caller.
 */
#include "runs/MeshLogChecks.hpp"

#include <cstdlib>
#include <vector>

#include "os/FileStream.hpp"
#include "runtime/MessageStream.hpp"

namespace {

// checkMesh's error texts, searched in this order; the first found names the line.
const std::vector<std::string>& patterns()
{
    static const std::vector<std::string> table = {
        "***Cannot find opposite wedge for wedge",
        "***Wedges do not have the same axis.",
        "***Wedge patch",
        "***Number of edges not aligned with or perpendicular to non-empty directions:",
        "***Cells with invalid face labels found",
        "***Open cells found, max cell openness:",
        "***High aspect ratio cells found, Max aspect ratio:",
        "***Zero or negative face area detected.",
        "***Zero or negative cell volume detected.",
        "***Number of non-orthogonality errors:",
        "***Error in face pyramids:",
        "***Max skewness =",
        "**Error in coupled point location:",
        "***Total number of faces on empty patches",
        "Illegal cells (less than 4 faces or out of range faces)",
        "***Unused points found in the mesh",
        "***Faces not in upper triangular order.",
        "Faces with invalid vertex labels found",
    };
    return table;
}

}  // namespace

void checkMesh_errors(void* session, const std::string& path)
{
    os::file log(path, std::ios_base::in);
    if (!log.is_open()) {
        Warning(session) << "File \"" << path << "\" can't be opened.";
        return;
    }
    std::string line;
    while (std::getline(log, line)) {
        // A log with CRLF line ends leaves a carriage return that getline keeps; it is dropped so
        // that it does not end up in the message.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const std::string& pattern : patterns()) {
            if (line.find(pattern) != std::string::npos) {
                Info(session) << "    " << line;
                // One match is enough: a line that holds several of the texts is still sent once.
                break;
            }
        }
    }
}

int checkMesh_cells(void* session, const std::string& path)
{
    os::file log(path, std::ios_base::in);
    if (!log.is_open()) {
        Warning(session) << "File \"" << path << "\" can't be opened.";
        return 0;
    }
    std::string word;
    while (log >> word) {
        // The whole word has to match, so "cells" without the colon, as in running text, is passed
        // over. The first match decides the result.
        if (word != "cells:") continue;
        std::string count;
        if (!(log >> count)) return 0;
        // A decimal int at the start of the item, as a stream extraction reads it; else 0.
        char* end = nullptr;
        // Digits are read up to the first other character, so "1200," gives 1200, while "n/a"
        // leaves end at the start and gives 0.
        const long value = std::strtol(count.c_str(), &end, 10);
        if (end == count.c_str()) return 0;
        return static_cast<int>(value);
    }
    Warning(session) << "checkMesh log file \"" << path << "\" is not valid.";
    return 0;
}
