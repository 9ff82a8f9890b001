#include "report/ReportAssets.hpp"

#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/MessageStream.hpp"

bool writeReportFile(void* session, const std::string& path, const char* bytes, std::size_t length)
{
    if (!os::init_file(session, path, "")) return false;
    os::file out(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (out) out.write(bytes, static_cast<std::streamsize>(length));
    if (out) out.flush();
    const bool written = static_cast<bool>(out);
    out.close();
    if (!written || out.fail()) {
        Error(session) << "Failed to write file \"" << path << "\"";
        return false;
    }
    return true;
}

bool writeReportAssets(void* session, const std::string& folder)
{
    for (const ReportResource& row : report_resources) {
        std::string path = folder + os::pathsep + row.path;
        os::fix_path(path, '/', os::pathsep);
        Info(session) << "Write file \"" << path << "\"";
        if (!writeReportFile(session, path, reinterpret_cast<const char*>(row.bytes), row.length)) return false;
    }
    return true;
}
