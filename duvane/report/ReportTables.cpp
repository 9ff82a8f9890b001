/*
 * Reads number tables for the report, turning a missing file into a warning.
 */
#include "report/ReportTables.hpp"

#include "runtime/MessageStream.hpp"

void warnMissingTable(void* session, const std::string& path)
{
    Warning(session) << "Failed to open file \"" << path << "\". The report may lack some data.";
}

RealTable readReportTable(void* session, const std::string& path)
{
    RealTable table;
    {
        os::file probe(path, std::ios::in | std::ios::binary);
        if (!probe) {
            warnMissingTable(session, path);
            return table;
        }
    }
    // Rows read before a failure are dropped, so callers get a whole table or none.
    if (!readRealTable(static_cast<DuvaneCase*>(session), path, table)) table.clear();
    return table;
}
