#pragma once
// The report assets: every file a report folder needs besides its pictures, data and page,
// compiled into the library (Assets.cmake) and written into each report folder.
#include <string>
#include <vector>

struct ReportResource
{
    unsigned int length;
    const unsigned char* bytes;
    std::string path;  // inside a report folder, "/" separators, beginning "./"
};

// The 51 assets in table order; filled by static initialisation and never changed.
extern const std::vector<ReportResource> report_resources;

// Writes every asset below folder in table order, each announced with "Write file "<path>"" (below
// shown when given: the folder the report is put in later). False at the first file that cannot be
// created ("Failed to create file ...") or written ("Failed to write file "<path>": <reason>."); the
// rows after it are not written.
bool writeReportAssets(void* session, const std::string& folder, const std::string& shown = "");

// Writes bytes into path (binary, replacing it, its folders made); false with "Failed to write
// file "<path>": <the system's reason>." when a write or the close fails, the file then removed.
bool writeReportFile(void* session, const std::string& path, const char* bytes, std::size_t length);
