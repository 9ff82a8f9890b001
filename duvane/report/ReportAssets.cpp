/*
 * Unpacks the compiled-in asset table into a report folder, one file per row, through the same
 * writer that rprt_nyra_body uses for its data file.
 */
#include "report/ReportAssets.hpp"

#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/MessageStream.hpp"

bool writeReportFile(void* session, const std::string& path, const char* bytes, std::size_t length)
{
    // The file system's reason comes with the failure, and no cut-short file is left.
    return os::init_file(session, path, std::string(bytes, length));
}

bool writeReportAssets(void* session, const std::string& folder, const std::string& shown)
{
    for (const ReportResource& row : report_resources) {
        std::string path = folder + os::pathsep + row.path;
        os::fix_path(path, '/', os::pathsep);
        // Only the message uses this path: with folder "tmp" and shown "out", row "./a.css" is
        // written to "tmp/./a.css" but announced as "out/./a.css".
        std::string named = (shown.empty() ? folder : shown) + os::pathsep + row.path;
        os::fix_path(named, '/', os::pathsep);
        Info(session) << "Write file \"" << named << "\"";
        // The explicit length keeps zero bytes inside an asset; files written before a failure
        // stay in the folder.
        if (!writeReportFile(session, path, reinterpret_cast<const char*>(row.bytes), row.length)) return false;
    }
    return true;
}
