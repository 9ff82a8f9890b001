// Merging finished reports through duva_exec_case: report folders made from the golden data files
// (with data tables and pictures of their own), the merged data, the comparative page (read by an
// HTML5 parser, check_merged_page.py) and the chart script run by gnuplot.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "SessionMessages.hpp"
#include "TestSupport.hpp"
#include "runtime/Duvane.h"

using testsupport::read_file;
using testsupport::write_file;

namespace {

// Ends in a slash, so makeReport appends a bare file name to it.
const std::string golden = std::string(DUVANE_SOURCE_DIR) + "/duvane/report/tests/fixtures/golden/";

// True when the command exits with 0. The redirect discards both output streams, so a probe such
// as "command -v gnuplot" leaves nothing in the test log. The redirect is appended to the text, so
// it covers only the last command of a compound one.
bool available(const std::string& command) { return testsupport::run_command(command + " >/dev/null 2>&1") == 0; }

// The search resumes one character after each hit, so overlapping hits count too: "aa" in "aaa"
// gives 2. The tags counted here cannot overlap themselves, so for them the result is the plain
// number of elements.
size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A finished single-case report: its data file (golden, edited), efficiency tables of two
// speedlines and two pictures. Returns the page path.
std::string makeReport(const std::string& folder, const std::string& data,
                       const std::vector<std::pair<std::string, std::string>>& edits = {})
{
    // The edits are regular expressions applied in the order given. Each replaces all its matches
    // and works on the result of the one before, so characters special to a pattern must be
    // escaped by the caller.
    std::string text = read_file(golden + data);
    for (const auto& edit : edits) text = std::regex_replace(text, std::regex(edit.first), edit.second);
    // The folder is not created beforehand; write_file is relied on to make the missing parents,
    // here and for the tables and pictures below.
    write_file(folder + "/data/report-data.xml", text);
    // One table for each of the speedlines 1 and 2, each of 3 rows and 60 columns. A cell holds
    // row * column * s, so row 3, column 4 is 12 for speedline 1 and 24 for speedline 2, and the
    // two speedlines give different curves.
    for (int s = 1; s <= 2; ++s) {
        std::string table;
        for (int row = 1; row <= 3; ++row) {
            // The separator goes before every column but the first, so the first line for
            // speedline 1 reads "1, 2, 3" up to "60" with no trailing comma.
            for (int column = 1; column <= 60; ++column)
                table += (column > 1 ? ", " : "") + std::to_string(row * column * s);
            table += "\n";
        }
        write_file(folder + "/data/efficiency/" + std::to_string(s) + "/efficiency-final.csv", table);
    }
    // The pictures hold just the three letters "png". That is enough because the tests look only
    // at whether copies of them exist, never at what they show.
    write_file(folder + "/images/screenshot.png", "png");
    write_file(folder + "/images/efficiency-1.png", "png");
    // A folder among the pictures, there so that a test can check that the merge copies the files
    // of images/ but not its subfolders.
    std::filesystem::create_directories(folder + "/images/nested");
    write_file(folder + "/case.html", "<html><body>case</body></html>\n");
    return folder + "/case.html";
}

// One session with its scratch folder and merged report folder. It is a plain struct, not a gtest
// fixture, so a test can hold several at once and compare their results. A test may also assign
// merged before calling run, and file and exists then follow the new folder.
struct Merge
{
    // EXPECT is used because the ASSERT macros return from the function they stand in, which a
    // constructor does not allow.
    Merge() : scratch("duvane-report-merge")
    {
        EXPECT_EQ(duva_init(), 0);
        session = duva_new_session();
        EXPECT_EQ(duva_setup_from_string(session, "class nyra\n", "", nullptr, 0x20), 0);
        // Removes the messages of the setup, so that the first run collects only its own.
        testsupport::drain(*session);
        // The caller makes the merged report folder; duva_exec_case locks it.
        merged = scratch.path() + "/merged";
        std::filesystem::create_directories(merged);
    }
    // The body runs before the members are destroyed, so the session is closed while scratch still
    // exists.
    ~Merge() { duva_close_session(session); }

    // Merges the pages of a list separated by semicolons into merged. Returns -1 when the job
    // could not be started, otherwise the job's own result, which the tests expect to be 0 for
    // success and 1 for a failed merge. The messages of the previous run are replaced in both
    // cases, while done and total keep their old values when the result is -1.
    int run(const std::string& list)
    {
        // On the job's thread, so that the progress record can be read once the merge has ended.
        if (duva_exec_case(session, &job, merged.c_str(), "", 0x50, const_cast<char*>(list.c_str())) != 0) {
            // A refused start has its reason in the messages too, so they are collected before
            // returning.
            messages = testsupport::drain(*session);
            return -1;
        }
        // Polls while the job reports 1, for at most 6000 * 10 ms, about a minute. Running out of
        // turns is no failure here: the wait below still blocks until the job has ended.
        for (int i = 0; i < 6000 && duva_check_completition(session, job) == 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The record is 128 bytes long and the two 32-bit counters fill its last eight: done at
        // offset 120, total at offset 124. They are copied with memcpy because a char array need
        // not be aligned for an integer.
        char record[128] = {0};
        duva_progress(session, job, record);
        std::memcpy(&done, record + 120, 4);
        std::memcpy(&total, record + 124, 4);
        // Called on every path that started a job, after the progress record has been read.
        const int result = duva_wait_for_completition(session, job);
        messages = testsupport::drain(*session);
        return result;
    }
    // Level and whole text must both match, so a message with anything added before or after does
    // not count. The tests use level 1 for progress lines, 2 for warnings and 3 for errors.
    bool said(int level, const std::string& text) const
    {
        for (const auto& message : messages)
            if (message.first == level && message.second == text) return true;
        return false;
    }
    std::string file(const std::string& relative) const { return read_file(merged + "/" + relative); }
    bool exists(const std::string& relative) const { return std::filesystem::exists(merged + "/" + relative); }
    // Joins a name to the scratch folder and creates nothing. It serves for report folders and
    // other files as well as pages.
    std::string page(const std::string& name) const { return scratch.path() + "/" + name; }

    // Declared first because the constructor derives merged from it, and members are destroyed in
    // reverse order, so it goes last.
    testsupport::ScratchDir scratch;
    DuvaneCase* session = nullptr;
    int job = -1;
    std::string merged;
    testsupport::Messages messages;
    // Both stay at -1 until a run has started a job and read its progress record.
    std::int32_t done = -1, total = -1;
};

// Looks the programs up on the current PATH at each call. The skip itself has to stand in the test
// body, because GTEST_SKIP returns only from the function that contains it.
bool tools()
{
    return available("command -v xsltproc") && available("command -v gnuplot");
}

TEST(ReportMerge, TwoReportsGiveTheMergedDataThePageTheChartsAndThePictures)
{
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    Merge m;
    // Both reports come from the same golden data. Only the case name of the second is edited,
    // which is what tells the two apart in the merged data.
    const std::string one = makeReport(m.page("cases/fan/report-steadystate-fan-efficiency1"), "fan-report-data.xml");
    const std::string two = makeReport(m.page("cases/c/report-steadystate-c-efficiency1"), "fan-report-data.xml",
                                       {{"<caseName>fan</caseName>", "<caseName>c</caseName>"}});
    ASSERT_EQ(m.run(one + ";" + two), 0);
    for (const char* text : {" * merging individual report data", " * generating comparative report",
                             " * generating comparative graph scripts", " * plotting comparative graphs",
                             " * copying individual report files", "DONE!"})
        EXPECT_TRUE(m.said(1, text)) << text;
    // A complete merge counts 7 of 7 steps; the test with a failing gnuplot expects the count to
    // stop at 4.
    EXPECT_EQ(m.total, 7);
    EXPECT_EQ(m.done, 7);
    const std::string data = m.file("data/merged-data.xml");
    // The reports are numbered in the order of the list, so REPORT1 has to stand before REPORT2.
    // The positions are kept because the search for the second case name starts from REPORT2.
    const size_t first = data.find("<reportName>REPORT1</reportName>");
    const size_t second = data.find("<reportName>REPORT2</reportName>");
    ASSERT_NE(first, std::string::npos) << data;
    ASSERT_NE(second, std::string::npos) << data;
    EXPECT_LT(first, second);
    // The report folder is the folder of the page with a closing slash.
    EXPECT_NE(data.find("<reportDir>" + m.page("cases/c/report-steadystate-c-efficiency1/") + "</reportDir>"),
              std::string::npos);
    // Exactly one case name for each report: a report merged twice or left out would change the
    // count.
    EXPECT_EQ(count(data, "<caseName>"), 2u);
    EXPECT_NE(data.find("<caseName>c</caseName>", second), std::string::npos);
    EXPECT_TRUE(m.exists("merged-report.html"));
    EXPECT_NE(m.file("data/report-gnuplot.gp").find("flowRateVsEfficiency"), std::string::npos);
    // A number at the end of a chart name is the speedline, and the "All" chart has none. The size
    // limit rules out an empty or stub picture, which a test for existence alone would accept.
    for (const char* picture : {"images/flowRateVsEfficiency-1.png", "images/flowRateVsEfficiency-1-large.png",
                                "images/flowRateVsEfficiencyAll.png", "images/flowRateVsTorque-2.png"})
        EXPECT_GT(std::filesystem::file_size(m.merged + "/" + picture), 1000u) << picture;
    for (const char* copy : {"report1/images/screenshot.png", "report1/images/efficiency-1.png",
                             "report2/images/efficiency-1.png"})
        EXPECT_TRUE(m.exists(copy)) << copy;
    EXPECT_FALSE(m.exists("report1/images/nested")) << "folders inside images are not copied";
    // The stylesheet is fixed text: the folders stand only in the escaped dummy document.
    EXPECT_EQ(m.file("data/report-merge.xsl").find("cases/"), std::string::npos);
    // The closing tag is left out of the searched text because the path goes on after
    // "cases/fan/".
    EXPECT_NE(m.file("data/report-dummy.xml").find("<folder>" + m.page("cases/fan/")), std::string::npos);
}

// Puts one message on each line without its level, for failure output and for searching a part of
// a message where said would need the whole text.
std::string joined(const testsupport::Messages& messages)
{
    std::string text;
    for (const auto& message : messages) text += message.second + "\n";
    return text;
}

TEST(ReportMerge, AMergeAgainWritesNoOtherNameOfItsFilesAndNothingThroughALinkLeadingOut)
{
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    namespace fs = std::filesystem;
    Merge m;
    const std::string one = makeReport(m.page("cases/fan/report-steadystate-fan-efficiency1"), "fan-report-data.xml");
    const std::string two = makeReport(m.page("cases/c/report-steadystate-c-efficiency1"), "fan-report-data.xml",
                                       {{"<caseName>fan</caseName>", "<caseName>c</caseName>"}});
    // The first merge makes the files that are then swapped for hard links.
    ASSERT_EQ(m.run(one + ";" + two), 0);
    // Files that xsltproc and gnuplot write in place, each with another name outside.
    const std::string outside = m.page("outside");
    fs::create_directories(outside);
    const std::vector<std::string> written = {"merged-report.html", "data/merged-data.xml", "data/report-gnuplot.gp",
                                              "images/flowRateVsEfficiency-1.png"};
    std::vector<std::string> before;
    for (std::size_t k = 0; k < written.size(); ++k) {
        const std::string theirs = outside + "/file" + std::to_string(k);
        // After these steps the merged file and the one outside are two names of the same data, so
        // a merge writing in place would change both. The old name has to be removed first because
        // a hard link cannot be made over an existing file.
        fs::copy_file(m.merged + "/" + written[k], theirs);
        fs::remove(m.merged + "/" + written[k]);
        fs::create_hard_link(theirs, m.merged + "/" + written[k]);
        before.push_back(read_file(theirs));
    }
    ASSERT_EQ(m.run(one + ";" + two), 0) << joined(m.messages);
    for (std::size_t k = 0; k < written.size(); ++k) {
        EXPECT_EQ(read_file(outside + "/file" + std::to_string(k)), before[k]) << written[k];
        // The count was 2 before the merge. A count of 1 shows that the name now belongs to a file
        // of its own, so the unchanged bytes outside are not just the result of a merge that wrote
        // the same text again.
        EXPECT_EQ(fs::hard_link_count(m.merged + "/" + written[k]), 1u) << written[k];
    }

    // The charts' folder as a link leading out: no program starts, the merge fails naming it.
    fs::rename(m.merged + "/images", m.page("images-kept"));
    fs::create_directory_symlink(outside, m.merged + "/images");
    // Sorted because a directory iterator gives its entries in no fixed order.
    const auto listed = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(outside)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // Taken after the link is in place and before the merge, so a file added through the link
    // shows up as a difference.
    const std::vector<std::string> names = listed();
    EXPECT_NE(m.run(one + ";" + two), 0);
    EXPECT_NE(joined(m.messages).find("The entry \"" + m.merged + "/images\" of the case is a symbolic link to \"" +
                                      fs::canonical(outside).string() + "\": the report merge step reads and writes "
                                      "nothing through it, and nothing is done."),
              std::string::npos)
        << joined(m.messages);
    // The names catch files created or removed behind the link, and the loop after it catches
    // existing ones that were overwritten.
    EXPECT_EQ(listed(), names);
    for (std::size_t k = 0; k < written.size(); ++k)
        EXPECT_EQ(read_file(outside + "/file" + std::to_string(k)), before[k]) << written[k];
}

// The comparative charts drawn into images/.
std::vector<std::string> charts(const Merge& m)
{
    std::vector<std::string> names;
    // A picture of 1000 bytes or less is not counted as a chart, so a stub is treated like a
    // missing one.
    for (const auto& entry : std::filesystem::directory_iterator(m.merged + "/images"))
        if (entry.path().extension() == ".png" && std::filesystem::file_size(entry.path()) > 1000)
            names.push_back(entry.path().filename().string());
    // Sorted so that the lists of two merges can be compared directly.
    std::sort(names.begin(), names.end());
    return names;
}

// An empty table (gnuplot's stats then undefines its variables), one of a header only, or a missing
// one leaves out only its own series: the script goes on and draws every other chart.
TEST(ReportMerge, AnEmptyOrMissingTableLeavesOnlyItsOwnSeriesOut)
{
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    // The reference: a merge with all tables intact, whose chart names the spoiled merges are
    // measured against.
    Merge full;
    // Builds the same two reports in the scratch folder of whichever Merge it is given, so each
    // variant starts from fresh tables.
    const auto reports = [](Merge& m) {
        return makeReport(m.page("one"), "fan-report-data.xml") + ";" +
               makeReport(m.page("two"), "fan-report-data.xml", {{"<caseName>fan</caseName>", "<caseName>c</caseName>"}});
    };
    ASSERT_EQ(full.run(reports(full)), 0);
    const std::vector<std::string> all = charts(full);
    // Guards the comparisons below, which would hold trivially if the reference had drawn nothing.
    ASSERT_GE(all.size(), 8u);

    struct Row
    {
        const char* name;
        const char* text;  // nullptr: the table is removed
    };
    for (const Row& row : {Row{"empty", ""}, Row{"header only", "# time, efficiency\n"}, Row{"missing", nullptr}}) {
        SCOPED_TRACE(row.name);
        // The test is on the pointer, not on the length: the "empty" row has a valid pointer to ""
        // and writes a file of no bytes, while nullptr removes the table.
        const auto spoil = [&](const std::string& table) {
            if (row.text)
                write_file(table, row.text);
            else
                std::filesystem::remove(table);
        };
        // The second report's table of speedline 1: the first report still draws every chart.
        Merge m;
        const std::string list = reports(m);
        spoil(m.page("two/data/efficiency/1/efficiency-final.csv"));
        ASSERT_EQ(m.run(list), 0) << joined(m.messages);
        // Success alone would not show that the script ran through without gnuplot reporting a
        // failure.
        EXPECT_FALSE(m.said(3, "Failed to plot merged graphs."));
        EXPECT_EQ(charts(m), all);

        // The only report's table of speedline 1: its charts of speedline 1 alone are left out.
        Merge one;
        const std::string page = makeReport(one.page("one"), "fan-report-data.xml");
        spoil(one.page("one/data/efficiency/1/efficiency-final.csv"));
        ASSERT_EQ(one.run(page), 0) << joined(one.messages);
        // Derived from the reference by dropping the names of speedline 1.
        // "flowRateVsEfficiency-1.png" and "flowRateVsEfficiency-1-large.png" go, while
        // "flowRateVsTorque-2.png" and "flowRateVsEfficiencyAll.png" stay.
        std::vector<std::string> expected;
        for (const std::string& name : all)
            if (name.find("-1.png") == std::string::npos && name.find("-1-large.png") == std::string::npos)
                expected.push_back(name);
        EXPECT_EQ(charts(one), expected);
        EXPECT_TRUE(one.exists("images/flowRateVsEfficiencyAll.png"));
    }
}

TEST(ReportMerge, TheSameReportTwiceGivesTwoCases)
{
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    Merge m;
    const std::string one = makeReport(m.page("r"), "fan-report-data.xml");
    ASSERT_EQ(m.run(one + ";" + one), 0);
    const std::string data = m.file("data/merged-data.xml");
    const size_t second = data.find("<reportName>REPORT2</reportName>");
    ASSERT_NE(second, std::string::npos);
    // The first case name in the whole text belongs to REPORT1; the next search starts at REPORT2
    // and so finds that of the second case.
    const size_t firstData = data.find("<caseName>");
    const size_t secondData = data.find("<caseName>", second);
    ASSERT_NE(secondData, std::string::npos);
    // Each block runs from the case name up to the next closing case tag. The report name, which
    // must differ between the two, lies outside it, so the blocks can be compared byte for byte.
    const std::string block1 = data.substr(firstData, data.find("</case>", firstData) - firstData);
    const std::string block2 = data.substr(secondData, data.find("</case>", secondData) - secondData);
    EXPECT_EQ(block1, block2);
    // Two empty or nearly empty blocks would be equal as well, so a minimum size is asked for.
    EXPECT_GT(block1.size(), 1000u);
    EXPECT_EQ(count(data, "<efficiencyAvg>20</efficiencyAvg>"), 2u);
    EXPECT_TRUE(m.exists("report1/images/efficiency-1.png"));
    EXPECT_TRUE(m.exists("report2/images/efficiency-1.png"));
}

// A page listed again, by the same path or another one (through a link, too), is warned of once
// for each repeat.
TEST(ReportMerge, APageListedAgainIsWarnedOf)
{
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    Merge m;
    const std::string one = makeReport(m.page("r"), "fan-report-data.xml");
    const std::string other = makeReport(m.page("s"), "fan-report-data.xml");
    // Leads to the page of r by way of s, so its text differs from the first path although the
    // file is the same.
    const std::string detour = m.page("s/../r/./case.html");
    std::filesystem::create_directory_symlink(m.page("r"), m.page("link"));
    const std::string linked = m.page("link/case.html");
    // Builds the full warning. Both numbers are positions in the list, counted from 1, and the
    // path is expected as it was given, not in resolved form.
    const auto warned = [&m](const std::string& given, int earlier, int later) {
        return m.said(2, "The report page \"" + given + "\" is merged twice: as REPORT" + std::to_string(earlier) +
                             " and as REPORT" + std::to_string(later) +
                             "; the merged report shows the same case twice.");
    };
    // Counts the messages of level 2, adding 1 for each comparison that is true.
    const auto warnings = [&m] {
        size_t n = 0;
        for (const auto& message : m.messages) n += message.first == 2;
        return n;
    };
    // The list holds r, s, r, the detour and the link. Positions 3, 4 and 5 repeat position 1, and
    // each warning names that first one, not the repeat just before it.
    ASSERT_EQ(m.run(one + ";" + other + ";" + one + ";" + detour + ";" + linked), 0);
    EXPECT_TRUE(warned(one, 1, 3));
    EXPECT_TRUE(warned(detour, 1, 4));
    EXPECT_TRUE(warned(linked, 1, 5));
    EXPECT_EQ(warnings(), 3u);
    // The reports in r and s have the same content but are different files, so no warning is due.
    // The session is reused, which also shows that earlier warnings do not come back.
    ASSERT_EQ(m.run(one + ";" + other), 0);
    EXPECT_EQ(warnings(), 0u);
}

// A folder with a blank, an apostrophe, an ampersand, "%" and a backquote merges, and no command in it runs.
TEST(ReportMerge, AFolderOfAwkwardCharactersMergesAndRunsNothing)
{
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    Merge m;
    const std::string marker = m.page("ran");
    // If a shell evaluated the backquotes, touch would create the marker. The marker's path
    // contains slashes, so this one name makes several nested folders.
    const std::string folder = m.page("a b's & c%41 `touch " + marker + "`");
    const std::string page = makeReport(folder, "fan-report-data.xml",
                                        {{"<caseName>fan</caseName>", "<caseName>odd</caseName>"}});
    ASSERT_EQ(m.run(page), 0);
    const std::string data = m.file("data/merged-data.xml");
    EXPECT_NE(data.find("<caseName>odd</caseName>"), std::string::npos) << data;
    // The ampersand must be escaped in XML, while "%41" has to stay as it is: read as a URL escape
    // it would turn into "A" and name another folder.
    EXPECT_NE(data.find("a b's &amp; c%41 `touch"), std::string::npos) << data;
    EXPECT_GT(std::filesystem::file_size(m.merged + "/images/flowRateVsEfficiency-1.png"), 1000u)
        << "gnuplot read the folder's tables";
    EXPECT_TRUE(m.exists("report1/images/efficiency-1.png"));
    EXPECT_FALSE(std::filesystem::exists(marker)) << "a backquote in a folder ran a command";
}

// A relative page path is read from the working directory, by the stylesheet, gnuplot and the copies alike.
TEST(ReportMerge, ARelativePagePathIsTakenFromTheWorkingDirectory)
{
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    Merge m;
    makeReport(m.page("rel/r1"), "fan-report-data.xml", {{"<caseName>fan</caseName>", "<caseName>relative</caseName>"}});
    // The working directory belongs to the whole process. It is put back before the first ASSERT,
    // which would otherwise leave the test with the directory still changed for the tests after
    // it.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(m.page("rel"));
    const int result = m.run("r1/case.html");
    std::filesystem::current_path(before);
    ASSERT_EQ(result, 0);
    const std::string data = m.file("data/merged-data.xml");
    // The merged data holds the absolute folder, although the list gave "r1/case.html".
    EXPECT_NE(data.find("<reportDir>" + m.page("rel/r1/") + "</reportDir>"), std::string::npos) << data;
    EXPECT_NE(data.find("<caseName>relative</caseName>"), std::string::npos);
    EXPECT_GT(std::filesystem::file_size(m.merged + "/images/flowRateVsEfficiency-1.png"), 1000u);
    EXPECT_TRUE(m.exists("report1/images/efficiency-1.png"));
}

// The newline is passed as a real character and comes back unchanged in the message. The result 1,
// not -1, shows that the job was started and then failed. No tools are checked for, as the path is
// refused before anything is written.
TEST(ReportMerge, APathWithAControlCharacterIsRefused)
{
    Merge m;
    EXPECT_EQ(m.run("/tmp/a\nb/page.html"), 1);
    EXPECT_TRUE(m.said(3, "Invalid report path \"/tmp/a\nb/page.html\"."));
    EXPECT_FALSE(m.exists("data"));
}

// Lists that name no readable report: each bad page is named, the merge fails and writes nothing into
// the merged report folder, whose earlier page stays as it was.
TEST(ReportMerge, AListWithoutReadablePagesFailsNamingEachAndWritesNothing)
{
    Merge m;
    const std::string one = makeReport(m.page("r1"), "fan-report-data.xml");
    const std::string noData = makeReport(m.page("r2"), "fan-report-data.xml");
    // The page itself stays readable, so the error has to come from looking for the data beside
    // it.
    std::filesystem::remove(m.page("r2/data/report-data.xml"));
    const std::string locked = makeReport(m.page("r3"), "fan-report-data.xml");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // Asked here and used below, because the row with the locked page cannot fail as expected for
    // root.
    const bool root = testsupport::run_command("test \"$(id -u)\" -eq 0") == 0;
    // Stands for the result of an earlier merge, whose bytes every row must leave unchanged.
    write_file(m.merged + "/merged-report.html", "earlier merge\n");
    const std::string missing = m.page("missing/case.html");
    struct Row
    {
        std::string list;
        std::vector<std::string> errors;  // the last is the merge's own
    };
    const std::string none = "No report merged.";
    // ";;" gives the same error as "", so empty parts of a list are skipped. In the fourth row a
    // valid page stands beside a missing one and a folder: both bad entries are reported in list
    // order, and the valid page does not save the merge.
    std::vector<Row> rows = {
        {"", {"No report page to merge: the list of pages is empty."}},
        {";;", {"No report page to merge: the list of pages is empty."}},
        {missing, {"The report page \"" + missing + "\" does not exist.", none}},
        {one + ";" + missing + ";" + m.page("r1"),
         {"The report page \"" + missing + "\" does not exist.",
          "The report page \"" + m.page("r1") + "\" cannot be read: not a regular file.", none}},
        {noData + ";" + one,
         {"The report page \"" + noData + "\" has no readable report data \"" + m.page("r2/data/report-data.xml") +
              "\": No such file or directory.",
          none}},
    };
    // Root reads a file without permissions.
    if (!root)
        rows.push_back({locked, {"The report page \"" + locked + "\" cannot be read: Permission denied.", none}});
    // All rows share one session and one merged folder, which works because no row may write
    // anything there.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.list);
        EXPECT_EQ(m.run(row.list), 1);
        std::vector<std::string> errors;
        // All errors are collected and compared as a whole, so an extra, missing or reordered one
        // fails the row.
        for (const auto& message : m.messages)
            if (message.first == 3) errors.push_back(message.second);
        EXPECT_EQ(errors, row.errors) << joined(m.messages);
        EXPECT_FALSE(m.said(1, " * merging individual report data")) << joined(m.messages);
        EXPECT_FALSE(m.exists("data")) << "nothing is written";
        EXPECT_FALSE(m.exists("report1"));
        EXPECT_EQ(m.file("merged-report.html"), "earlier merge\n");
    }
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// A merge that is refused creates nothing: no merged report folder (nor its parents) where there
// was none, and neither a lock file nor a case log in one that is there.
TEST(ReportMerge, ARefusedMergeCreatesNothing)
{
    Merge m;
    const std::string missing = m.page("missing/case.html");
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", "No report page to merge: the list of pages is empty."},
        {missing, "No report merged."},
        {"/tmp/a\nb/page.html", "Invalid report path \"/tmp/a\nb/page.html\"."},
    };
    for (const auto& [list, error] : rows) {
        SCOPED_TRACE(list);
        // Neither "new" nor "new/merged" exists, and checking the parent covers both.
        m.merged = m.page("new/merged");
        EXPECT_EQ(m.run(list), 1);
        EXPECT_TRUE(m.said(3, error)) << joined(m.messages);
        EXPECT_FALSE(std::filesystem::exists(m.page("new")));

        // Back to the empty folder made by the constructor. It has to be empty after each refusal,
        // which covers files of whatever name.
        m.merged = m.page("merged");
        EXPECT_EQ(m.run(list), 1);
        EXPECT_TRUE(m.said(3, error)) << joined(m.messages);
        EXPECT_TRUE(std::filesystem::is_empty(m.merged)) << "no duva.lock, no log";
    }
}

// The merged report folder and its parents are made when they are not there yet.
TEST(ReportMerge, AMergeIntoAFolderThatDoesNotExistMakesIt)
{
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    Merge m;
    const std::string one = makeReport(m.page("r1"), "fan-report-data.xml");
    // Replaces the folder the constructor made; run reads merged at the time of the call.
    m.merged = m.page("new/merged");
    ASSERT_FALSE(std::filesystem::exists(m.merged));
    ASSERT_EQ(m.run(one), 0) << joined(m.messages);
    EXPECT_TRUE(m.exists("merged-report.html"));
    EXPECT_NE(m.file("data/merged-data.xml").find("<caseName>fan</caseName>"), std::string::npos);

    // A folder that cannot be made is refused with the reason.
    write_file(m.page("plain"), "a file\n");
    // "plain" is a regular file, so no folder can be made beneath it, whoever runs the test.
    m.merged = m.page("plain/merged");
    // Here the result is -1: the job is not started at all, unlike a list of bad pages, which
    // gives 1.
    EXPECT_EQ(m.run(one), -1);
    EXPECT_TRUE(m.said(3, "Failed to create the report folder \"" + m.merged + "\": Not a directory.")) << joined(m.messages);
}

TEST(ReportMerge, AFailingGnuplotKeepsPageAndScriptAndCopiesNothing)
{
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    Merge m;
    const std::string bin = m.page("bin");
    // Stands in for gnuplot and only fails. It leads the PATH, so it is found before the installed
    // one, while xsltproc is still found further on.
    write_file(bin + "/gnuplot", "#!/bin/sh\nexit 1\n");
    std::filesystem::permissions(bin + "/gnuplot", std::filesystem::perms::owner_all);
    // getenv may return a null pointer, from which a std::string must not be built.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    const std::string one = makeReport(m.page("r1"), "fan-report-data.xml");
    const int result = m.run(one);
    // Restored before the results are checked, so the later tests of this process find the
    // installed gnuplot again.
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(m.said(3, "Failed to plot merged graphs."));
    EXPECT_EQ(m.done, 4);
    EXPECT_TRUE(m.exists("merged-report.html"));
    EXPECT_TRUE(m.exists("data/report-gnuplot.gp"));
    // Copying comes after plotting, so the folder of the first report is not begun.
    EXPECT_FALSE(m.exists("report1"));
}

// Two reports of the example study, the second at other flow rates, made by the command-line
// program and merged; the page is read by an HTML5 parser and drawn by Chromium, 1280 px wide
// (DUVANE_MERGE_SCREENSHOT names a file to keep the picture in).
TEST(ReportMergeExample, TwoReportsOfTheExample)
{
    const std::string bin = std::string(DUVANE_BINARY_DIR) + "/bin/";
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(bin + program)) GTEST_SKIP() << program << " is not built";
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    Merge m;
    // An empty name gives the scratch path with a closing slash, which is why names are appended
    // to root without one.
    const std::string root = m.page("");
    std::filesystem::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", root + "geometry",
                          std::filesystem::copy_options::recursive);
    std::string text = read_file(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/axialFan.nyra");
    // The pattern begins with a newline, so it matches the entry only at the start of a line, and
    // the replacement puts that newline back. The rest of the line is replaced whatever values it
    // holds.
    text = std::regex_replace(text, std::regex("\n1_iterations [^\n]*"), "\n1_iterations 5 5");
    write_file(root + "fan.nyra", text);
    // Works on the text already edited, so c.nyra has the changed iterations as well as new flow
    // rates. "$1" writes the captured entry name back in front of the new values.
    text = std::regex_replace(text, std::regex("\n(1_inletBoundaryCondition-1_volumetricFlowRate) [^\n]*"),
                              "\n$1 0.4_m^3/s 0.6_m^3/s");
    write_file(root + "c.nyra", text);
    for (const char* name : {"fan", "c"}) {
        // The shell first changes into root, so the setup file and the log can be given by bare
        // names. The log takes both output streams and is shown if the run fails.
        const std::string command = "cd " + testsupport::shell_quote(root) + " && WM_PROJECT_DIR=/usr/share/openfoam " +
                                    testsupport::shell_quote(bin + "Duvane") + " -setup " + name + ".nyra -dir " +
                                    testsupport::shell_quote(root + name) + " -write -exec -report > " + name +
                                    ".log 2>&1";
        ASSERT_EQ(testsupport::run_command(command), 0) << read_file(root + name + ".log");
    }
    const std::string one = root + "fan/report-steadystate-fan-efficiency1/fan.html";
    const std::string two = root + "c/report-steadystate-c-efficiency1/c.html";
    ASSERT_EQ(m.run(one + ";" + two), 0);
    for (const char* line : {" * merging individual report data", " * generating comparative report",
                             " * generating comparative graph scripts", " * plotting comparative graphs",
                             " * copying individual report files", "DONE!"})
        EXPECT_TRUE(m.said(1, line)) << line;
    EXPECT_EQ(m.total, 7);
    EXPECT_EQ(m.done, 7);
    const std::string data = m.file("data/merged-data.xml");
    EXPECT_LT(data.find("<reportName>REPORT1</reportName>"), data.find("<reportName>REPORT2</reportName>"));
    EXPECT_NE(data.find("<reportDir>" + root + "c/report-steadystate-c-efficiency1/</reportDir>"), std::string::npos);
    for (const char* picture : {"images/flowRateVsEfficiency-1.png", "images/flowRateVsEfficiency-1-large.png"})
        EXPECT_GT(std::filesystem::file_size(m.merged + "/" + picture), 1000u) << picture;
    for (const char* folder : {"report1/images", "report2/images"})
        EXPECT_FALSE(std::filesystem::is_empty(m.merged + "/" + folder)) << folder;
    // Both cases' tables side by side, each with its own flow rates.
    std::string output;
    // Picks the tables whose head contains "Efficiency [ - ]" and prints how many there are,
    // followed by the second cell of the first body row of each.
    const std::string check =
        "import html5lib, sys\n"
        "root = html5lib.parse(open(sys.argv[1], 'rb'), treebuilder='etree', namespaceHTMLElements=False)\n"
        "rows = [t for t in root.iter('table') if t.find('thead') is not None and\n"
        "        'Efficiency [ - ]' in ''.join(t.find('thead').itertext())]\n"
        "print(len(rows), ' '.join(''.join(r.find('tbody').find('tr').findall('td')[1].itertext()).strip() for r in rows))\n";
    write_file(root + "check.py", check);
    ASSERT_EQ(testsupport::run_command("/usr/bin/python3 " + testsupport::shell_quote(root + "check.py") + " " +
                                           testsupport::shell_quote(m.merged + "/merged-report.html") + " 2>&1",
                                       &output),
              0)
        << output;
    // Two tables in list order: 0.5 is the flow rate of the unedited study, and 0.4 is the first
    // of the two rates, 0.4 and 0.6, given to c.nyra.
    EXPECT_EQ(output, "2 0.5 0.4\n");
    // A plain return, not a skip, because the checks above have already run and the test should
    // count as passed without the picture.
    if (!available("command -v chromium")) return;
    const std::string shot = root + "merged.png";
    // The exit status is ignored; what counts is whether the picture exists and how large it is.
    testsupport::run_command("chromium --headless --no-sandbox --disable-gpu --user-data-dir=" +
                             testsupport::shell_quote(root + "profile") + " --window-size=1280,2400 --screenshot=" +
                             testsupport::shell_quote(shot) + " " +
                             testsupport::shell_quote("file://" + m.merged + "/merged-report.html") + " >/dev/null 2>&1");
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 50000u) << "a page with content";
    if (const char* keep = std::getenv("DUVANE_MERGE_SCREENSHOT")) std::filesystem::copy_file(shot, keep,
        std::filesystem::copy_options::overwrite_existing);
}

// The comparative page and chart script, checked by check_merged_page.py.
class MergedPage : public testing::TestWithParam<const char*> {};

TEST_P(MergedPage, Holds)
{
    // Each parameter is the name of one check handed to the script, which reports failure by its
    // exit status. Its output is captured to explain a failure.
    if (!tools()) GTEST_SKIP() << "xsltproc or gnuplot is not installed";
    // Asks the same interpreter that runs the script below, since another python3 on the PATH may
    // have other modules installed.
    if (!available("/usr/bin/python3 -c 'import html5lib'")) GTEST_SKIP() << "python3-html5lib is not installed";
    const std::string name = GetParam();
    // Only these two checks need the browser, so the others still run on a machine without it.
    if ((name == "screenshot" || name == "interaction") && !available("command -v chromium"))
        GTEST_SKIP() << "chromium is not installed";
    testsupport::ScratchDir scratch("duvane-merged-page");
    const std::string source = DUVANE_SOURCE_DIR;
    std::string output;
    const int status = testsupport::run_command(
        "/usr/bin/python3 " + testsupport::shell_quote(source + "/duvane/report/tests/check_merged_page.py") + " " +
            testsupport::shell_quote(source) + " " + testsupport::shell_quote(scratch.path()) + " " + name + " 2>&1",
        &output);
    EXPECT_EQ(status, 0) << output;
}

// The last argument turns each parameter into the test's name, as in
// Cases/MergedPage.Holds/widths. gtest accepts only letters, digits and underscores there and
// wants each name once, which a new entry has to respect.
INSTANTIATE_TEST_SUITE_P(Cases, MergedPage,
                         testing::Values("widths", "units", "stages", "forces", "views", "numbers", "quantity", "charts",
                                         "screenshot", "stats", "summary", "footer", "angles", "interaction"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
