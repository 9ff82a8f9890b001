// The report assets written into a report folder: every file of its source's size in table
// order, and the failures that end the writing.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "ReportFixture.hpp"
#include "report/ReportAssets.hpp"

namespace {

// Path and size of every asset's source, in table order, as configure listed them.
std::vector<std::pair<std::string, unsigned long long>> manifest()
{
    std::vector<std::pair<std::string, unsigned long long>> rows;
    std::ifstream in(std::string(DUVANE_BINARY_DIR) + "/duvane/report_assets/manifest.txt");
    std::string path;
    unsigned long long size = 0;
    while (in >> path >> size) rows.emplace_back(path, size);
    return rows;
}

}  // namespace

TEST(ReportAssets, TableMatchesItsSources)
{
    const auto rows = manifest();
    ASSERT_EQ(rows.size(), 51u);
    ASSERT_EQ(report_resources.size(), 51u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(report_resources[i].path, rows[i].first);
        EXPECT_EQ(report_resources[i].length, rows[i].second) << rows[i].first;
    }
    EXPECT_EQ(report_resources[34].path, "./data/report-stylesheet-single.xsl");
}

TEST(ReportAssets, WrittenIntoAnEmptyFolderAndAgain)
{
    reporttest::ReportCase c;
    const std::string folder = c.dir + "/report";
    ASSERT_TRUE(writeReportAssets(&c.session, folder));
    const auto messages = c.texts();
    const auto rows = manifest();
    ASSERT_EQ(messages.size(), 51u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string path = folder + "/" + rows[i].first.substr(2);
        EXPECT_EQ(messages[i], "Write file \"" + path + "\"");
        EXPECT_EQ(std::filesystem::file_size(path), rows[i].second) << path;
    }
    for (const char* sub : {"assets/css/images", "assets/fonts", "assets/js/ie", "assets/sass/libs", "data", "images"})
        EXPECT_TRUE(std::filesystem::is_directory(folder + "/" + sub)) << sub;
    EXPECT_EQ(testsupport::read_file(folder + "/assets/js/jquery.min.js"),
              testsupport::read_file("/usr/share/javascript/jquery/jquery.min.js"));

    // Again: the same bytes, other files untouched.
    testsupport::write_file(folder + "/images/mine.png", "x");
    testsupport::write_file(folder + "/assets/css/main.css", "changed");
    ASSERT_TRUE(writeReportAssets(&c.session, folder));
    EXPECT_EQ(std::filesystem::file_size(folder + "/assets/css/main.css"), rows[8].second);
    EXPECT_EQ(testsupport::read_file(folder + "/images/mine.png"), "x");
}

TEST(ReportAssets, AFileInTheWayEndsTheWriting)
{
    reporttest::ReportCase c;
    const std::string folder = c.dir + "/report";
    testsupport::write_file(folder + "/assets", "a file, not a folder");
    EXPECT_FALSE(writeReportAssets(&c.session, folder));
    const auto messages = testsupport::drain(c.session);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().second, "Write file \"" + folder + "/assets/css/font-awesome.min.css\"");
    EXPECT_GE(messages.back().first, 2);
    EXPECT_NE(messages.back().second.find("Failed to create"), std::string::npos) << messages.back().second;
    EXPECT_FALSE(std::filesystem::exists(folder + "/data"));
}

// A file-size limit below an asset's size: the short write is an error, not a success.
TEST(ReportAssets, AShortWriteFails)
{
    reporttest::ReportCase c;
    const std::string folder = c.dir + "/report";
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{20000, 20000};
        setrlimit(RLIMIT_FSIZE, &limit);
        DuvaneCase session;
        const bool written = writeReportAssets(&session, folder);
        std::pair<int, std::string> last;
        bool named = false;
        while (session.pop_message(last))
            if (last.first == 3) named = last.second.rfind("Failed to write file \"", 0) == 0;
        _exit(written ? 0 : named ? 1 : 2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // The first asset (26 kB) was cut short and is the last file written.
    EXPECT_FALSE(std::filesystem::exists(folder + "/assets/css/ie8.css"));
}
