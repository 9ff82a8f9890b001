/*
 * Builds report folder names and checks in advance that the longest one a case needs fits its file
 * system. The check takes the folder name from the resolved case path, reads the number of probes
 * from the setup under filesLock, and compares bytes, not characters, with the limit of the parent
 * folder.
 */
#include "runtime/ReportNames.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "input/Inputfile.hpp"
#include "os/Files.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"

std::string report_folder_name(const std::string& caseName, bool transient, int efficiencyNumber)
{
    return std::string("report-") + (transient ? "transient" : "steadystate") + "-" + caseName + "-efficiency" +
           std::to_string(efficiencyNumber);
}

bool refuse_report_folder_name(DuvaneCase* session, const std::string& caseDir)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path full = fs::weakly_canonical(fs::absolute(caseDir, ec), ec);
    if (ec) return false;
    // A trailing '/' leaves the last component empty: "/a/fan/" becomes "/a/fan" and gives "fan".
    if (!full.has_filename()) full = full.parent_path();
    const std::string name = full.filename().string();
    if (name.empty()) return false;

    // The report makes one folder per efficiency probe, at least one.
    int probes = 1;
    {
        std::lock_guard<std::recursive_mutex> guard(session->filesLock);
        if (session->setup) {
            const auto& keywords = session->setup->keywordMap();
            const auto found = keywords.find("numberOfEfficiencyProbes");
            if (found != keywords.end() && !found->second.empty())
                probes = std::max(1, std::atoi(found->second.front().c_str()));
        }
    }
    // The highest number has the most digits and "steadystate" is longer than "transient", so this
    // covers the other names: "fan" with 12 probes gives 35 bytes.
    const std::string longest = report_folder_name(name, false, probes);
    const unsigned long limit = os::max_name_length(full.parent_path().string());
    if (longest.size() <= limit) return false;
    Error(session) << "The case folder name \"" << name << "\" is too long for the case's report: its report folder \""
                   << longest << "\" would be " << longest.size() << " bytes long, longer than the " << limit
                   << " bytes a file name may have there.";
    return true;
}
