// Fan curves as OpenFOAM's table of the fan condition reads them, and a curve that is none failing
// the pressure conditions in every physical model.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "FieldsSetup.hpp"
#include "casewriter/CaseWriter.hpp"
#include "casewriter/FanCurve.hpp"

using namespace fieldstest;
using Rows = std::vector<std::pair<double, double>>;

TEST(FanCurve, FormsThatOpenFOAMReads)
{
    testsupport::ScratchDir dir;
    // A bare list, a list with its row count in front and a semicolon behind, and one after a
    // FoamFile header. The last has a brace inside quotes, a nested dictionary, a parenthesis
    // inside a comment and CRLF line ends, none of which may upset the matching of brackets.
    const std::pair<std::string, Rows> table[] = {
        {"((0 1) (1 0))", {{0, 1}, {1, 0}}},
        {"2\n(\n(0 1)\n(1 0)\n);\n", {{0, 1}, {1, 0}}},
        {"FoamFile\n{\n    version 2.0;\n    note \"a } in quotes\";\n    sub { a b; }\n}\n// c\n(\r\n  (0 +1) /* x ( */\r\n  (1e-3 -2.5)\r\n)\r\n",
         {{0, 1}, {0.001, -2.5}}},
    };
    for (const auto& [text, rows] : table) {
        SCOPED_TRACE(text);
        testsupport::write_file(dir / "c.dat", text);
        Rows read;
        std::string problem;
        EXPECT_TRUE(casewriter::readFanCurve(dir / "c.dat", read, problem)) << problem;
        // Exact equality of doubles is fine here, since 1e-3 in the file and 0.001 in the table
        // denote the same value.
        EXPECT_EQ(read, rows);
    }
}

TEST(FanCurve, WhatIsNoCurveIsNamedWithItsLine)
{
    testsupport::ScratchDir dir;
    const std::pair<std::string, std::string> table[] = {
        {"", "it holds no list"},
        {"  \n// only a comment\n", "it holds no list"},
        {"0,1\n1,0\n", "line 1: \"(\" or the number of rows is expected, not \"0,1\""},
        {"FoamFile\n{\n version 2.0;\n", "line 1: the FoamFile header that begins here is not closed"},
        {"FoamFile version;", "line 1: \"{\" after FoamFile is expected, not \"version\""},
        {"(\n(0 1)\n/* (1 0)\n)", "line 3: the comment that begins here is not closed"},
        {"(\n(0 \"1)\n)", "line 2: the quoted text that begins here is not closed"},
        {"(\n(0 1)\n(nan 0)\n)", "line 3: the flow rate \"nan\" is no finite number"},
        {"(\n(0 -inf)\n)", "line 2: the pressure \"-inf\" is no finite number"},
        {"(\n(0 1)\n(1e400 0)\n)", "line 3: the flow rate \"1e400\" is no finite number"},
        {"(\n(0 1e-400)\n)", "line 2: the pressure \"1e-400\" is no finite number"},
        {"(\n(0 0x10)\n)", "line 2: the pressure \"0x10\" is no number"},
        {"(\n(1 0)\n(0 1)\n)", "line 3: the flow rate 0 does not rise above the 1 of the row before"},
        {"(\n(1 0)\n(1 1)\n)", "line 3: the flow rate 1 does not rise above the 1 of the row before"},
        {"(\n(0 1 2)\n)", "line 2: \")\" after the pressure is expected, not \"2\""},
        {"(\n(0)\n)", "line 2: a pressure is expected, not \")\""},
        {"(\n(0 1)\n(", "line 3: a flow rate is expected, and the file ends"},
        {"(\n(0 1)\n", "line 1: the list that begins here is not closed"},
        {"(\n(0 1)\n0 1\n)", "line 3: \"(\" of a row or \")\" of the list is expected, not \"0\""},
        {"( )", "line 1: the list holds no rows"},
        {"3\n(\n(0 1)\n(1 0)\n)", "line 2: the list holds 2 rows, not the 3 given before it"},
    };
    for (const auto& [text, problem] : table) {
        SCOPED_TRACE(text);
        testsupport::write_file(dir / "c.dat", text);
        Rows read;
        std::string why;
        EXPECT_FALSE(casewriter::readFanCurve(dir / "c.dat", read, why));
        EXPECT_EQ(why, problem);
    }
    // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never ends,
    // so a reader that did not check the file type first would hang here instead of failing.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (const std::string path : {dir / "fifo", std::string("/dev/zero"), dir.path(), dir / "missing"}) {
        SCOPED_TRACE(path);
        Rows read;
        std::string why;
        EXPECT_FALSE(casewriter::readFanCurve(path, read, why));
        // A missing file yields the system's error text; the FIFO, the device and the directory
        // share one message. None has a line number, as no content was parsed.
        EXPECT_EQ(why, path == dir / "missing" ? "No such file or directory" : "not a regular file");
    }
}

TEST(FanCurve, ACurveThatIsNoneFailsThePressureConditionsInEveryModel)
{
    testsupport::ScratchDir dir;
    testsupport::write_file(dir / "bad.dat", "(\n(0 1)\n(0 2)\n)\n");
    const Changes fan = {{"1_outletBoundaryCondition-type", "fanPressure"},
                         {"1_outletBoundaryCondition-1_fixedPressure", ""},
                         {"1_outletBoundaryCondition-fanPressureP0", "500_Pa"},
                         {"1_outletBoundaryCondition-fanPressureFile", dir / "bad.dat"}};
    const std::string headline = "The fan curve \"" + dir / "bad.dat" +
                                 "\" of outlet boundary condition #1 is no list of (flow rate, pressure) pairs";
    for (const bool incompressible : {true, false}) {
        SCOPED_TRACE(incompressible);
        Built b(incompressible ? fan : compressible + fan);
        // Reading the setup raises no error of type 3; the curve is judged only when the pressure
        // conditions are built.
        ASSERT_EQ(joined(b.take(3)), "");
        // Starts as true, so the false expected below can only come from the call.
        bool read = true;
        setupOutletPressureBoundaryConditions(*b.setup, {"duct_out_outlet"}, &read);
        EXPECT_FALSE(read);
        // Only the incompressible model needs kinematic pressure, so only there does the message
        // add that the conversion is impossible.
        EXPECT_EQ(joined(b.take(3)),
                  headline + (incompressible ? "; it cannot be converted to kinematic pressure.\n" : ".\n"));
        // The complete pressure writer must fail as well. It gives the exact reason, with file and
        // line, as its last message of type 1, and leaves no 0/p in the session.
        EXPECT_FALSE(setupPressureBoundaryConditions(b.session, *b.setup, {}, {"duct_out_outlet"}, {}, {}));
        EXPECT_EQ(b.take(1).back(), "The fan curve \"" + dir / "bad.dat" +
                                        "\", line 3: the flow rate 0 does not rise above the 0 of the row before.");
        EXPECT_EQ(b.file("0/p"), nullptr);
    }
}
