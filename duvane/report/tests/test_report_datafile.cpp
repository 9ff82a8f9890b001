// The report data file: its texts (units, wall-clock times, escaping), the sections of light and
// full reports, the progress total, and golden files of three kinds of case checked by xmllint.
#include <cmath>

#include "NumericLocale.hpp"
#include "ReportFixture.hpp"
#include "report/ReportBody.hpp"
#include "report/ReportRoutine.hpp"
#include "runtime/NyraRoutines.hpp"

using reporttest::ReportCase;

namespace {

// File names are appended to this directly, so the trailing slash has to stay.
const std::string goldenDir = reporttest::fixtureDir() + "golden/";

// The data text of the stationary or transient stage over whatever tables the case holds.
std::string dataText(ReportCase& c, bool transient, unsigned kind, int efficiencyIndex = 0)
{
    // The stage only picks the folder of merged tables here. The same flag is passed on below, so
    // that sections, tables and text all speak of one stage.
    const std::string M = c.dir + (transient ? "/postProcessing/merged-transient" : "/postProcessing/merged-stationary");
    // The sections are worked out once and handed to both the collecting and the writing, so the
    // tables read and the sections listed cannot disagree.
    const auto sections = adjustedSections(*c.setup, transient);
    const auto stats = collectMeshStats(*c.setup, c.dir);
    const auto data = collectPostProcessing(*c.setup, c.dir, M, transient, efficiencyIndex, sections, stats);
    // The time stamp is a fixed text because the golden files are compared byte for byte; the
    // current time would make every run differ.
    return reportDataText(*c.setup, c.dir, transient, efficiencyIndex, kind, sections, "Thu Dec 17 03:35:13 2026",
                          data, stats);
}

// Takes the text after the first opening mark up to the next closing mark. Without the opening
// mark it returns a marker naming it, which makes a failed comparison show what was missing.
// Without the closing mark the length overshoots and substr cuts it to the end of the text.
std::string between(const std::string& text, const std::string& open, const std::string& close)
{
    const size_t a = text.find(open);
    if (a == std::string::npos) return "<missing " + open + ">";
    const size_t b = text.find(close, a + open.size());
    return text.substr(a + open.size(), b - a - open.size());
}

// Checks that the text is well-formed XML, not that it follows a schema. The text goes through a
// scratch file, which has to outlive the command reading it.
bool xmllintAccepts(const std::string& text)
{
    testsupport::ScratchDir scratch("duvane-xml");
    testsupport::write_file(scratch / "d.xml", text);
    return testsupport::run_command("xmllint --noout " + testsupport::shell_quote(scratch / "d.xml") + " 2>&1") == 0;
}

// A row of an efficiency table: time, then value and average of 30 quantities (average q at 2q).
std::string efficiencyRow(int time, double scale)
{
    // Field 0 is the time and value q sits at field 2q - 1. With a scale of 2, quantity 3 is
    // 6.000000 in field 5 and its average 60.000000 in field 6. Averages ten times their values
    // make a mix-up of the two columns visible in the golden files.
    std::string row = std::to_string(time);
    for (int q = 1; q <= 30; ++q) row += ", " + std::to_string(q * scale) + ", " + std::to_string(q * scale * 10);
    return row + "\n";
}

// Compares a text with its stored golden file and also checks that it is well-formed, since a
// golden file rewritten from a broken text would still match itself.
void compareGolden(const std::string& text, const std::string& name)
{
    const std::string path = goldenDir + name;
    // The variable only has to be set; its value is not looked at. The comparison after the
    // rewrite then passes trivially, so the changed golden file needs reading before it is kept.
    if (std::getenv("DUVANE_UPDATE_GOLDEN")) testsupport::write_file(path, text);
    EXPECT_EQ(text, testsupport::read_file(path)) << "golden " << name << " (DUVANE_UPDATE_GOLDEN=1 rewrites it)";
    EXPECT_TRUE(xmllintAccepts(text)) << name;
}

}  // namespace

TEST(DataFileTexts, HtmlUnitWritesExponentsAsSuperscripts)
{
    // The exponent is an optional minus sign and the digits right after the caret. Without digits
    // it counts as 0 and the text after the caret stays, so "a^b" becomes a, a superscript 0 and
    // b. The rest of the unit is escaped for markup.
    const std::pair<const char*, const char*> cases[] = {
        {"kg/m^3", "kg/m<sup>3</sup>"}, {"m^-1", "m<sup>-1</sup>"}, {"m^3/s", "m<sup>3</sup>/s"},
        {"^", "<sup>0</sup>"}, {"a^b", "a<sup>0</sup>b"}, {"Pa", "Pa"}, {"", ""}, {"K & <x>", "K &amp; &lt;x&gt;"}};
    for (const auto& k : cases) EXPECT_EQ(htmlUnit(k.first), k.second) << k.first;
}

TEST(DataFileTexts, WallClockTimesHaveHoursOfAnyLength)
{
    // Fractions of a second are cut off, not rounded: 59.9 stays at 59 seconds. Hours run on past
    // a day: 100000 s is 27 h (97200 s), 46 min (2760 s) and 40 s. At 360000 s the hours take
    // three digits.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"}, {59.9, "00:00:59"}, {3661, "01:01:01"}, {100000, "27:46:40"}, {360000, "100:00:00"}};
    for (const auto& k : cases) EXPECT_EQ(wallClock(k.first), k.second) << k.first;
}

TEST(DataFileTexts, ReportTotals)
{
    // Two speedlines of 5 and 3 points, two blade-to-blade views, one efficiency probe.
    const testsupport::SetupChanges views = {
        {"1_numberOfPoints", "5"}, {"1_iterations", "10 10 10 10 10"}, {"2_numberOfPoints", "3"},
        {"2_iterations", "10 10 10"}, {"numberOfEfficiencyProbes", "1"}, {"numberOfBladeToBladeViews", "2"},
        {"1_bladeToBladeView-meshes", "2"}, {"2_bladeToBladeView-meshes", "2"}, {"2_shroud", "shroud"},
        {"1_inletBoundaryCondition-1_totalPressure", "0 0 0 0 0"}, {"1_outletBoundaryCondition-1_fixedPressure", "0 0 0 0 0"},
        {"1_inletBoundaryCondition-2_totalPressure", "0 0 0"}, {"1_outletBoundaryCondition-2_fixedPressure", "0 0 0"}};
    ReportCase stationary(views);
    // The per-point lists above must hold as many values as their speedline has points, 5 and 3.
    // Checking the setup first keeps a mistake there from showing up as a wrong total.
    ASSERT_EQ(stationary.setupErrors(), std::vector<std::string>{});
    ASSERT_EQ(stationary.setup->bladeToBladeViews.size(), 2u);
    // Per speedline the chart rows, and one item per view at every point (the image step counts one
    // per view, rendered or not).
    EXPECT_EQ(reportTotal(*stationary.setup, false), (44 + 5 * 2) + (44 + 3 * 2));
    ReportCase transient(testsupport::with(views, {
                                     {"transient", "semiMXP"}, {"1_transientTimes", "1 1 1 1 1"}, {"2_transientTimes", "1 1 1"}}));
    // The 104 is the stationary sum from above, 54 + 50. With transient results a second pass over
    // the same points and views adds the same amount again.
    EXPECT_EQ(reportTotal(*transient.setup, true), 2 * 104);
    EXPECT_EQ(reportTotal(*transient.setup, false), 104) << "no transient pass without transient results";
    ReportCase probes({{"numberOfEfficiencyProbes", "3"}});
    // This case sets up no blade-to-blade views, so nothing is added per point and the total is
    // 264.
    EXPECT_EQ(reportTotal(*probes.setup, false), 3 * 2 * 44) << "two speedlines of chart rows per probe";
    // A speedline without points is not walked: it counts nothing.
    ReportCase empty(testsupport::with(views, {{"2_numberOfPoints", "0"}, {"2_iterations", " "},
                                               {"1_inletBoundaryCondition-2_totalPressure", ""},
                                               {"1_outletBoundaryCondition-2_fixedPressure", ""}}));
    // The empty speedline loses its 44 chart rows as well as its view items, which leaves the 54
    // of the first speedline.
    EXPECT_EQ(reportTotal(*empty.setup, false), 44 + 5 * 2);
}

TEST(DataFileSections, LightReportsListOnlyTheLightSections)
{
    ReportCase c({{"reportSections", "Efficiency Torque TotalPressureDifference TotalPressurePerInterfaces "
                                     "VelocityMagnitudePerInterfaces FanCharacteristic ForceCoeffs"},
                  {"numberOfForcesProbes", "1"}, {"1_forcesProbe-patches", "2:blade"}});
    // Both texts come from the same case and differ only in the kind, 0 for light and 1 for full,
    // so any difference between the lists is due to the kind alone.
    const std::string light = between(dataText(c, false, 0), "<sections>\n", "        </sections>");
    const std::string full = between(dataText(c, false, 1), "<sections>\n", "        </sections>");
    // Builds the exact lines expected, indentation included, so the comparisons below check the
    // order and completeness of the lists and not just the presence of names.
    const auto items = [](std::initializer_list<const char*> names) {
        std::string text;
        for (const char* name : names) text += std::string(12, ' ') + "<" + name + "/>\n";
        return text;
    };
    // A fan has no head and performance-curve sections (the setup drops them).
    EXPECT_EQ(light, items({"simulationStats", "fanCharacteristic", "efficiency", "torque", "forces", "forceXYZ",
                            "torqueXYZ"}));
    // The order is the report's own, not that of the keyword: FanCharacteristic is requested after
    // the pressure sections but listed ahead of them. simulationStats is listed without being
    // requested.
    EXPECT_EQ(full, items({"simulationStats", "fanCharacteristic", "efficiency", "torque",
                           "forces", "forceXYZ", "torqueXYZ", "totalPressureDifference", "totalPressurePerInterfaces",
                           "velocityMagnitudePerInterfaces"}));
    EXPECT_NE(dataText(c, false, 0).find("<content>light</content>"), std::string::npos);
    EXPECT_NE(dataText(c, false, 1).find("<content>full</content>"), std::string::npos);
}

// A machine whose interfaces object computes no flow angles has no angle section.
TEST(DataFileSections, TheAngleSectionOnlyWhereTheAnglesAreComputed)
{
    for (const auto& machine : {std::make_pair("fan", true), std::make_pair("stator", false),
                                std::make_pair("virtualTunnel", false)}) {
        ReportCase c({{"reportSections", "Efficiency CircumferentialMeridionalAngle"}});
        // The machine type is overwritten after the setup has been read, so one set of keywords
        // serves all three machines without the further settings each might need.
        c.setup->machineType = machine.first;
        for (const bool transient : {false, true}) {
            const std::string sections = between(dataText(c, transient, 1), "<sections>\n", "        </sections>");
            EXPECT_EQ(sections.find("<circumferentialMeridionalAngle/>") != std::string::npos, machine.second)
                << machine.first << "\n" << sections;
            // This shows that the section list was found and filled; without it, a missing list
            // would pass as a missing angle section.
            EXPECT_NE(sections.find("<efficiency/>"), std::string::npos);
        }
    }
}

TEST(DataFileTexts, CaseNamesAndTextsAreEscaped)
{
    ReportCase c({}, "a&b <x>");
    // The warning is cut out of this log line: the text in front of "3 faces" and the closing "to
    // set x" are dropped, and the rest holds each character that needs escaping.
    c.write("logRun/mesh-out-04-meshStage-component1.log", "  <<Writing 3 faces <&> \"here\" to set x\n");
    const std::string text = dataText(c, false, 1);
    EXPECT_NE(text.find("<caseName>a&amp;b &lt;x&gt;</caseName>"), std::string::npos);
    EXPECT_NE(text.find("<warning>3 faces &lt;&amp;&gt; &quot;here&quot;</warning>"), std::string::npos);
    EXPECT_TRUE(xmllintAccepts(text));
}

TEST(DataFileGolden, IncompressibleFanWithAnEfficiencyProbe)
{
    // The decimal comma test further down writes the same setup and rows and compares with the
    // same golden file, so a change to the input here has to be made there too.
    ReportCase c({{"numberOfEfficiencyProbes", "1"}, {"reportSections", "Efficiency Torque TotalPressurePerInterfaces"}},
                 "fan");
    ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
    const std::string M = "postProcessing/merged-stationary/";
    // The scales 1 and 2 give the two points different numbers, so a row assigned to the wrong
    // point changes the text.
    c.write(M + "efficiency-0/1/efficiency-final.csv", "# final\n" + efficiencyRow(100, 1) + efficiencyRow(200, 2));
    c.write(M + "efficiency-0/2/efficiency-final.csv", efficiencyRow(300, 3));  // point 2 of speedline 2 is missing
    c.write(M + "duct-in/1/interfaces-final.csv", "100, 1, 101325, 3, 101000, 5, 0.5, 7, 12.5, 9, 10, 11, 12\n");
    c.write(M + "yPlus_1_1.dat", "# Time patch min max average\n100 blade 1 5 3\n99 blade 7 7 7\n100 hub 2 6 4\n");
    c.write("cells.txt", "1 5000\n2 7000\n");
    c.write("logs/1_time", "1\t2\n2\t100000\n");
    compareGolden(dataText(c, false, 1), "fan-report-data.xml");
}

TEST(DataFileGolden, CompressibleWithTwoForceProbes)
{
    ReportCase c({{"physicalModel", "compressible"}, {"transonic", "no"}, {"equationOfState", "perfectGas"},
                  {"fluidName", "air"}, {"1_inletBoundaryCondition-1_totalPressure", "1_bar 1_bar"},
                  {"1_inletBoundaryCondition-2_totalPressure", "1_bar 1_bar"},
                  {"1_inletBoundaryCondition-1_totalTemperature", "300_K 300_K"},
                  {"1_inletBoundaryCondition-2_totalTemperature", "300_K 300_K"},
                  {"1_outletBoundaryCondition-1_fixedPressure", "1_bar 1.1_bar"},
                  {"1_outletBoundaryCondition-2_fixedPressure", "1_bar 1.1_bar"}, {"initialPressure", "1_bar"},
                  {"1_initialTemperature", "300_K"}, {"2_initialTemperature", "300_K"},
                  {"numberOfForcesProbes", "2"}, {"1_forcesProbe-patches", "2:blade"},
                  {"2_forcesProbe-patches", "2:hub 2:blade"}, {"reportSections", "Efficiency TotalPressureRatio "
                                                                                  "TotalTemperatureDifference ForceCoeffs"}},
                 "compressor");
    ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
    const std::string M = "postProcessing/merged-stationary/";
    // Apart from the leading 100, each number equals its field's position counted from 0, so a
    // value in the data file tells which column it was read from. No other table is written, so
    // the golden file also pins down what is written where results are missing.
    c.write(M + "forces-1/1/NYRAForceCoeffs-final.csv",
            "100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21\n");
    compareGolden(dataText(c, false, 1), "compressible-report-data.xml");
}

// In a host whose LC_NUMERIC has a decimal comma (a Qt host such as ParaView), the setup's
// quantities, the result tables and the data file read and write numbers as in the "C" locale: the
// golden files hold, and a whole report writes the same data file as under "C".
TEST(DataFileGolden, TheSameUnderADecimalCommaLocale)
{
    const std::string M = "postProcessing/merged-stationary/";
    // The fixtures' own rows are written before the locale changes (std::to_string follows it).
    const std::string fanRows = "# final\n" + efficiencyRow(100, 1.5) + efficiencyRow(200, 2.25);
    // Made under the comma locale, these numbers would read "1,000000", and the comma would split
    // each of them into two fields of the table.
    const std::string goldenRows1 = "# final\n" + efficiencyRow(100, 1) + efficiencyRow(200, 2);
    const std::string goldenRows2 = efficiencyRow(300, 3);
    const std::string interfaceRow = "100, 1, 101325, 3, 101000, 5, 0.5, 7, 12.5, 9, 10, 11, 12\n";
    // The density has decimals on purpose: a reader that follows the comma locale would stop at
    // the point and take 1 instead of 1.204.
    const testsupport::SetupChanges fan = {{"numberOfEfficiencyProbes", "1"},
                                           {"reportSections", "Efficiency Torque TotalPressurePerInterfaces"},
                                           {"referenceDensity", "1.204_kg/m^3"}};
    const auto fill = [&](ReportCase& c) {
        c.write(M + "efficiency-0/1/efficiency-final.csv", fanRows);
        c.write(M + "duct-in/1/interfaces-final.csv", interfaceRow);
        // Fractions are used here and in the log times below for the same reason: whole numbers
        // would read the same in both locales and prove nothing.
        c.write(M + "yPlus_1_1.dat", "# Time patch min max average\n100 blade 1.5 5.25 3.125\n");
        c.write("cells.txt", "1 5000\n2 7000\n");
        c.write("logs/1_time", "1\t2.5\n2\t100000.75\n");
    };
    // The data file of a whole report without its time stamp.
    const auto reported = [&](ReportCase& c) {
        fill(c);
        // The last argument is an integer carried in a pointer, here 0. If the routine fails, its
        // level 3 messages are printed with the failure.
        EXPECT_EQ(rprt_nyra(c.session, c.jobIndex, c.dir, reinterpret_cast<void*>(std::uintptr_t(0))), 0)
            << testing::PrintToString(c.texts(3));
        std::string text = c.read("report-steadystate-case-efficiency1/data/report-data.xml");
        // Each run stamps its own time, so the stamp's content is removed before two reports are
        // compared. A text lacking either tag is left as it is.
        const size_t a = text.find("<timestamp>"), b = text.find("</timestamp>");
        if (a != std::string::npos && b != std::string::npos) text.erase(a, b - a);
        return text;
    };
    ReportCase plain(fan);
    // The reference report has to be finished before the locale changes below; otherwise both
    // sides would be made under the comma locale and could share the same error.
    const std::string expected = reported(plain);
    // Two unreadable or empty reports would compare equal at the end, so the reference is first
    // checked to be a real data file.
    ASSERT_NE(expected.find("<caseName>case</caseName>"), std::string::npos);

    testsupport::DecimalCommaLocale comma;
    ASSERT_DECIMAL_COMMA(comma);
    {
        ReportCase c({{"numberOfEfficiencyProbes", "1"}, {"reportSections", "Efficiency Torque TotalPressurePerInterfaces"}},
                     "fan");
        ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
        c.write(M + "efficiency-0/1/efficiency-final.csv", goldenRows1);
        c.write(M + "efficiency-0/2/efficiency-final.csv", goldenRows2);
        c.write(M + "duct-in/1/interfaces-final.csv", interfaceRow);
        c.write(M + "yPlus_1_1.dat", "# Time patch min max average\n100 blade 1 5 3\n99 blade 7 7 7\n100 hub 2 6 4\n");
        c.write("cells.txt", "1 5000\n2 7000\n");
        c.write("logs/1_time", "1\t2\n2\t100000\n");
        compareGolden(dataText(c, false, 1), "fan-report-data.xml");
    }
    // Constructed under the comma locale, so that the reading of the setup is covered as well as
    // the tables and the writing.
    ReportCase c(fan);
    ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
    EXPECT_EQ(reported(c), expected);
}

TEST(DataFileGolden, TransientMultiphase)
{
    ReportCase c({{"transient", "yes"}, {"1_transientTimes", "0.2 0.3"}, {"2_transientTimes", "0.1 0.1"},
                  {"multiphaseCavitation", "SchnerrSauer"}, {"reportSections", "Efficiency CavitationRisk"},
                  {"type", "pump"}, {"fluidName", "water"}, {"referenceDensity", "998_kg/m^3"},
                  {"referenceTemperature", "293_K"}},
                 "pump");
    ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
    const std::string M = "postProcessing/merged-transient/";
    // Times run on through the speedline: points of 0.2 and 0.3 s end at 0.2 and 0.5 s, which are
    // the times of these rows. The vapour volume is taken from the last field, 0.1 for point 1.
    c.write(M + "phases/1/volFieldValue-final.dat", "0.2 0.9 0.1\n0.5 0.8 0.2\n");
    // The cavitation object of a two-phase point writes the time and the NPSH.
    c.write(M + "cavitation/1/cavitation-final.csv", "#   time,   NPSH [m],\n0.2, 3.5,\n0.5, 4.25,\n");
    // Transient runs have one log of times per point. The second point is expected at 30 s, its
    // own 20 s on top of the 10 s of the first.
    c.write("logs/1_1_time", "0.1\t10\n");
    c.write("logs/1_2_time", "0.1\t20\n");
    const std::string text = dataText(c, true, 1);
    // The requested CavitationRisk section gives way to the multiphase one when the setup has a
    // cavitation model; the two do not appear together.
    EXPECT_NE(text.find("<multiphaseCavitation/>"), std::string::npos);
    EXPECT_EQ(text.find("<cavitationRisk/>"), std::string::npos);
    EXPECT_NE(text.find("<wallClockTime>00:00:30</wallClockTime>"), std::string::npos) << "running totals";
    // The line break and indentation are part of the searched text, which ties the NPSH to the
    // same point as the vapour volume.
    EXPECT_NE(text.find("<vapourVolume>0.1</vapourVolume>\n                <npsh>3.5</npsh>"), std::string::npos);
    EXPECT_NE(text.find("<npsh>4.25</npsh>"), std::string::npos);
    compareGolden(text, "transient-multiphase-report-data.xml");
}

// A speedline without points ran nothing: the report looks for none of its files, so it warns of
// none of them, while the missing files of a speedline with points are still named.
TEST(DataFileTables, ASpeedlineWithoutPointsIsPassedOverSilently)
{
    for (const bool transient : {false, true}) {
        SCOPED_TRACE(transient ? "transient" : "stationary");
        // The second speedline's per-point lists are emptied along with its number of points, as
        // their lengths have to agree for the setup to be accepted.
        ReportCase c({{"2_numberOfPoints", "0"},
                      {"2_iterations", " "},
                      {"1_inletBoundaryCondition-2_totalPressure", ""},
                      {"1_outletBoundaryCondition-2_fixedPressure", ""},
                      {"transient", transient ? "yes" : "no"},
                      {"1_transientTimes", transient ? "0.2 0.3" : ""}});
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(c.setupErrors().empty()) << c.setupErrors().front();
        const std::string M =
            c.dir + (transient ? "/postProcessing/merged-transient" : "/postProcessing/merged-stationary");
        const auto data =
            collectPostProcessing(*c.setup, c.dir, M, transient, 0, adjustedSections(*c.setup, transient), {});
        // The speedline without points keeps an empty entry, so an index into the data still
        // matches the speedline's place in the setup.
        ASSERT_EQ(data.size(), 2u);
        EXPECT_TRUE(data[1].times.empty() && data[1].efficiency.empty());
        std::string speedline1, speedline2;
        for (const std::string& text : c.texts(2)) {
            // Warnings are sorted by the paths they name: log files carry the speedline number at
            // the start of their name, merged tables as a folder. A warning that fits neither
            // pattern counts for speedline 1.
            const bool second = text.find("/logs/2_") != std::string::npos || text.find("/2/") != std::string::npos;
            (second ? speedline2 : speedline1) += text + "\n";
        }
        EXPECT_EQ(speedline2, "");
        // These two checks prove that warnings were given and collected at all; without them, the
        // empty text for speedline 2 could simply mean that nothing was looked for.
        EXPECT_NE(speedline1.find(transient ? "/logs/1_1_time\"" : "/logs/1_time\""), std::string::npos) << speedline1;
        EXPECT_NE(speedline1.find("/1/efficiency-final.csv\""), std::string::npos) << speedline1;
    }
}
