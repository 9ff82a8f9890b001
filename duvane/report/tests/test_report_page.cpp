// The single-case report page: xsltproc on the golden data files and on data files edited from
// them, read by an HTML5 parser (check_page.py, one case per test), and the page script in Chromium.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.hpp"

namespace {

// The parameter is a case name of check_page.py, so one test body serves the whole list and a
// failure is reported under its own case.
class ReportPage : public testing::TestWithParam<const char*> {};

// Runs the text through a shell with its output discarded and takes exit status 0 as present. The
// text is not quoted, so it has to be a complete shell command.
bool available(const std::string& command) { return testsupport::run_command(command + " >/dev/null 2>&1") == 0; }

TEST_P(ReportPage, Holds)
{
    if (!available("command -v xsltproc")) GTEST_SKIP() << "xsltproc is not installed";
    if (!available("/usr/bin/python3 -c 'import html5lib'")) GTEST_SKIP() << "python3-html5lib is not installed";
    const std::string name = GetParam();
    // These two cases need the browser as well; the others run where chromium is missing.
    if ((name == "scripts" || name == "interaction") && !available("command -v chromium")) GTEST_SKIP() << "chromium is not installed";
    testsupport::ScratchDir scratch("duvane-report-page");
    const std::string source = DUVANE_SOURCE_DIR;
    std::string output;
    // Both paths are quoted for the shell, and 2>&1 puts a Python traceback into the output shown
    // on failure.
    const int status = testsupport::run_command(
        "/usr/bin/python3 " + testsupport::shell_quote(source + "/duvane/report/tests/check_page.py") + " " +
            testsupport::shell_quote(source) + " " + testsupport::shell_quote(scratch.path()) + " " + name + " 2>&1",
        &output);
    EXPECT_EQ(status, 0) << output;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportPage,
                         testing::Values("one-speedline", "three-speedlines", "transient", "light", "section-order",
                                         "interfaces", "other-quantity", "multiphase", "blade-to-blade", "numbers",
                                         "pressure-offset", "frame", "scripts", "interaction"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names: "one-speedline" is listed as one_speedline, while GetParam
                             // still hands the hyphenated form to the script.
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
