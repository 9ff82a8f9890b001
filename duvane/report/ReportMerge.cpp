// Merging finished reports into one comparative report: the merged data file, the comparative page,
// its chart script and pictures, and a copy of each report's pictures.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "os/Process.hpp"
#include "report/ReportAssets.hpp"
#include "report/ReportBody.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"
#include "util/Text.hpp"

namespace {

// Checks a semicolon-separated list of report pages and merges the reports behind them into one
// comparative report in a target folder. The list becomes a vector of entries, whose order numbers
// the reports in the merged data and in the picture folders. xsltproc gathers the data of the
// entries into data/merged-data.xml, and both the comparative page and the gnuplot script are made
// from that file, so the steps must keep their sequence. After the charts are drawn, the pictures
// of the single reports are copied. A list with an error is refused before a file is written.
struct MergeEntry
{
    std::string name;    // "REPORT<k>"
    std::string folder;  // up to and including the page's last "/"
    std::string page;    // absolute, "/" separators
    std::string given;   // as the list gives it, for messages
};

// Works character by character on the input, so the ampersand of an inserted entity is not escaped
// a second time: "a&b" becomes "a&amp;b".
std::string xmlEscaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

bool hasControlCharacter(const std::string& text)
{
    // The bytes are read as unsigned: with a signed char the bytes of a multi-byte UTF-8 letter
    // would be negative, fall below 0x20 and refuse a valid folder name. Tab and line feed do
    // count as control characters here.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// The input of the merge stylesheet: one entry element per report, its texts XML-escaped.
std::string dummyDocument(const std::vector<MergeEntry>& entries)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nyra>\n";
    for (const MergeEntry& entry : entries)
        text += "    <entry><name>" + xmlEscaped(entry.name) + "</name><folder>" + xmlEscaped(entry.folder) +
                "</folder></entry>\n";
    return text + "</nyra>\n";
}

// Fixed text: the reports come from the input document, never from the stylesheet itself.
const char* const mergeStylesheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xsl:stylesheet version=\"1.0\"\n"
    "                xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"\n"
    "                xmlns:str=\"http://exslt.org/strings\"\n"
    "                extension-element-prefixes=\"str\">\n"
    "\n"
    "<xsl:output indent=\"yes\"/>\n"
    "<xsl:strip-space elements=\"*\"/>\n"
    "\n"
    "<xsl:template match=\"/\">\n"
    "<nyra>\n"
    "    <xsl:for-each select=\"/nyra/entry\">\n"
    "    <case>\n"
    "        <xsl:variable name=\"reportDir\" select=\"string(folder)\"/>\n"
    "        <xsl:variable name=\"reportDataFile\" select=\"concat($reportDir,'/data/report-data.xml')\"/>\n"
    "        <xsl:variable name=\"reportData\" select=\"document(str:encode-uri($reportDataFile,false()))\"/>\n"
    "        \n"
    "        <reportName><xsl:value-of select=\"name\"/></reportName>\n"
    "        <reportDir><xsl:value-of select=\"$reportDir\"/></reportDir>\n"
    "        \n"
    "        <xsl:copy-of select=\"$reportData/nyra/case/*\"/>\n"
    "    </case>\n"
    "    </xsl:for-each>\n"
    "</nyra>\n"
    "</xsl:template>\n"
    "\n"
    "</xsl:stylesheet>\n";

std::string slashed(std::string path)
{
    os::fix_path(path, '\\', '/');
    return path;
}

// The entries of a merge list, or the errors that refuse it: every page is checked before anything
// is written, as a merge of what is not there is no report.
std::vector<std::string> mergeEntries(const void* list, std::vector<MergeEntry>& entries)
{
    // A null list is read as an empty text and so ends in the error for an empty list; any other
    // pointer must lead to a zero-terminated string.
    const std::string text = list ? static_cast<const char*>(list) : "";
    for (std::string piece : tokenize(text, ';')) {
        // A control character cannot stand in the XML that carries the folder.
        if (hasControlCharacter(piece)) return {"Invalid report path \"" + piece + "\"."};
        // Kept before the separators are changed and the path is made absolute, so that messages
        // show what the caller wrote.
        const std::string given = piece;
        os::fix_path(piece, '\\', '/');
        // The stylesheet, gnuplot and the copies would each resolve a relative path from another
        // folder: an entry is taken from the working directory of the process.
        if (!os::is_absolute(piece)) piece = std::filesystem::absolute(piece).string();
        const size_t slash = piece.rfind('/');
        MergeEntry entry;
        // The size is taken before the entry is added, so the numbers start at 1 and follow the
        // list. merge_reports names the picture folders by the same count: REPORT2 has its
        // pictures in report2.
        entry.name = "REPORT" + std::to_string(entries.size() + 1);
        // The last slash stays in the folder, so file names are appended without a separator:
        // "/r/a/page.html" gives "/r/a/", and its data file is "/r/a/data/report-data.xml".
        entry.folder = slash == std::string::npos ? std::string() : piece.substr(0, slash + 1);
        entry.page = piece;
        entry.given = given;
        entries.push_back(entry);
    }
    if (entries.empty()) return {"No report page to merge: the list of pages is empty."};
    std::vector<std::string> errors;
    // The loop goes on after a bad entry, so one call names the problems of the whole list. An
    // entry yields at most one error, the first that applies: page missing, page unreadable, data
    // unreadable.
    for (const MergeEntry& entry : entries) {
        std::string reason;
        const std::string data = entry.folder + "data/report-data.xml";
        if (!os::path_exists(entry.page))
            errors.push_back("The report page \"" + entry.given + "\" does not exist.");
        else if (!os::readable_file(entry.page, reason))
            errors.push_back("The report page \"" + entry.given + "\" cannot be read: " + reason + ".");
        else if (!os::readable_file(data, reason))
            errors.push_back("The report page \"" + entry.given + "\" has no readable report data \"" + data +
                             "\": " + reason + ".");
    }
    if (!errors.empty()) errors.push_back("No report merged.");
    return errors;
}

// Each page that an earlier entry names already (by another path, too): the merged report would
// show the same case twice.
void warnOfRepeatedPages(DuvaneCase& session, const std::vector<MergeEntry>& entries)
{
    for (size_t k = 1; k < entries.size(); ++k) {
        for (size_t j = 0; j < k; ++j) {
            std::error_code ec;
            // Equal text settles the question without the file system. Otherwise equivalent()
            // finds links and other spellings of one file; with the error code it returns false
            // instead of throwing, so a failed comparison counts as two different pages.
            if (entries[j].page != entries[k].page && !std::filesystem::equivalent(entries[j].page, entries[k].page, ec))
                continue;
            Warning(session) << "The report page \"" << entries[k].given << "\" is merged twice: as "
                             << entries[j].name << " and as " << entries[k].name
                             << "; the merged report shows the same case twice.";
            // One warning per repeated entry, against its earliest twin: a page listed three times
            // is reported as REPORT1 with REPORT2 and as REPORT1 with REPORT3.
            break;
        }
    }
}

}  // namespace

// Runs the same checks as merge_reports without a session, messages or writing, so a caller can
// ask beforehand whether a list would be turned down.
bool merge_refused(const void* list)
{
    std::vector<MergeEntry> entries;
    return !mergeEntries(list, entries).empty();
}

int merge_reports(DuvaneCase& session, int job, std::string dir, void* list)
{
    // The number is compared with the job slots before the lookup; a number out of range and an
    // empty slot end in the same error.
    DuvaneJob* found = job >= 0 && job < session.jobSlots() ? session.job(job) : nullptr;
    if (!found) {
        Error(session) << "The session has no job " << job;
        return 1;
    }
    std::vector<MergeEntry> entries;
    const std::vector<std::string> errors = mergeEntries(list, entries);
    for (const std::string& error : errors) Error(session) << error;
    if (!errors.empty()) return 1;
    warnOfRepeatedPages(session, entries);
    found->zero_progress();
    // Five steps are counted besides the entries: assets, merged data, page, chart script and
    // charts. Three reports therefore give 8 items. A step added below with its own advance() has
    // to raise this number, or the progress runs past its total.
    found->progress.reportItems = static_cast<std::int32_t>(entries.size()) + 5;
    const auto advance = [&] { found->progress.reportItemsDone += 1; };

    // Comes first because later steps read report-stylesheet-compare.xsl and report-gnuplot.xsl
    // from the data folder below dir, and this method does not write those two itself.
    if (!writeReportAssets(&session, dir)) return 1;
    advance();

    const char sep = os::pathsep;
    std::string dummy = dir + sep + "data" + sep + "report-dummy.xml";
    if (!os::init_file(&session, dummy, dummyDocument(entries))) {
        Error(session) << "Failed to write dummy XML file.";
        return 1;
    }
    std::string merge = dir + sep + "data" + sep + "report-merge.xsl";
    if (!os::init_file(&session, merge, mergeStylesheet)) {
        Error(session) << "Failed to write merge stylesheet.";
        return 1;
    }

    const std::map<std::string, std::string> env = reportEnvironment();
    // Every program runs with dir as its working folder, which is what lets the chart script use
    // paths relative to the report.
    const auto run = [&](const std::string& program, const std::vector<std::string>& args) {
        return found->executeSerial(os::find_executable(program, ""), args, env, dir, "", "", "", "",
                                    DuvaneJob::LogOverwrite, DuvaneJob::OutDiscard);
    };
    const std::string merged = slashed(dir + "/data/merged-data.xml");
    Info(session) << " * merging individual report data";
    // xsltproc takes the stylesheet before the document it is applied to. The document only lists
    // names and folders; the stylesheet opens the data file of each folder itself.
    if (!run("xsltproc", {"-o", merged, slashed(merge), slashed(dummy)})) {
        Error(session) << "Failed to merge report data.";
        return 1;
    }
    advance();

    Info(session) << " * generating comparative report";
    if (!run("xsltproc", {"-o", slashed(dir + "/merged-report.html"), slashed(dir + "/data/report-stylesheet-compare.xsl"),
                          merged})) {
        Error(session) << "Failed to merge report data.";
        return 1;
    }
    advance();

    const std::string script = slashed(dir + "/data/report-gnuplot.gp");
    Info(session) << " * generating comparative graph scripts";
    if (!run("xsltproc", {"-o", script, slashed(dir + "/data/report-gnuplot.xsl"), merged})) {
        Error(session) << "Failed to generate merged report plot script.";
        return 1;
    }
    advance();

    Info(session) << " * plotting comparative graphs";
    // The script writes into images/ of the working directory.
    const std::string images = dir + sep + "images";
    if (!os::path_exists(images)) os::create_directory(&session, images);
    if (!run("gnuplot", {"-c", script, "png", "640", "480"})) {
        Error(session) << "Failed to plot merged graphs.";
        return 1;
    }
    advance();

    Info(session) << " * copying individual report files";
    for (size_t k = 0; k < entries.size(); ++k) {
        // The folder number is the place in the list plus one, the same number that the entry's
        // REPORT name carries in the merged data.
        const std::string target = dir + "/report" + std::to_string(k + 1);
        const std::string pictures = target + "/images";
        if (!os::path_exists(target)) os::create_directory(&session, target);
        if (!os::path_exists(pictures)) os::create_directory(&session, pictures);
        os::copy_files(&session, entries[k].folder + "images", pictures, false);
        advance();
    }
    Info(session) << "";
    Info(session) << "DONE!";
    return 0;
}
