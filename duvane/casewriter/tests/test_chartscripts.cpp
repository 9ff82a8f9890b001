// The chart scripts and ParaView scripts that the case writer adds for the fan fixture (a duct
// feeding a rotor): which scripts a setup gets, the lines they hold, and the camera defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "MeshSetup.hpp"
#include "casewriter/CaseWriter.hpp"
#include "casewriter/ParaViewScripts.hpp"
#include "dictionary/GnuplotScript.hpp"
#include "mesh/RegionMesh.hpp"
#include "os/Console.hpp"
#include "report/ReportBody.hpp"

using namespace meshtest;
using testsupport::read_file;
using testsupport::ScratchDir;

namespace {

const Changes transient = {{"transient", "yes"}, {"1_transientTimes", "0.01_s 0.02_s"}};

// The section bits go into the setup before the writer runs, because the choice of charts depends
// on them. A failed setup is recorded with EXPECT, since gtest's ASSERT macros need a void
// function, and the paths made so far are still returned. Call it once per Built, or the list will
// also hold scripts from the earlier call.
std::vector<std::string> scripts(Built& b, std::uint64_t sections)
{
    b.setup->reportSections = sections;
    EXPECT_TRUE(setupGnuplotScripts(b.session, *b.setup));
    return b.paths("figures/");
}

// Puts one name on each line, so comparing two joined lists checks content, order and count
// together, and a mismatch prints as a readable difference.
std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const auto& name : names) out += name + "\n";
    return out;
}

// The script text as the case writes it.
std::string text(Built& b, const std::string& path)
{
    // A path without a script gives a marker holding that path, so a check for an expected line
    // fails with the missing name in view.
    auto found = b.session.files.find(path);
    if (found == b.session.files.end()) return "<missing " + path + ">";
    ScratchDir dir("duvane-charts");
    testsupport::CoutCapture quiet;
    // The file puts its own path behind the given directory prefix, which is why the text is read
    // back from the same path below the scratch directory. No session is passed for the write.
    EXPECT_TRUE(found->second->write(nullptr, dir.path() + "/", DUVA::DEFAULT_FORMAT));
    return read_file(dir / path);
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// An empty prefix matches every path, so the table rows with "" compare the complete list of
// scripts.
std::vector<std::string> withPrefix(const std::vector<std::string>& paths, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const auto& path : paths)
        if (path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
    return out;
}

}  // namespace

// Each row builds a fresh case, asks for some report sections and compares the resulting paths.
// The rows cover the steady and transient variants, the charts made per interface, and sections
// that must yield nothing for the chosen physics or machine type.
TEST(ChartScripts, WhichScriptsASetupGets)
{
    struct Case
    {
        const char* what;
        Changes changes;
        std::uint64_t sections;
        std::vector<std::string> expected;  // every script below figures/, or those with the prefix
        // With a prefix, an empty expected list says that no script of that kind may exist, while
        // unrelated scripts such as the residual chart are left out of the comparison.
        std::string prefix;
    };
    // The expected names stand in byte order, because the comparison is sensitive to order: "NPSH"
    // comes before "cavitationIndex" since capitals sort first, and "Interfaces-" comes before
    // "InterfacesT-" since '-' sorts before 'T'. A new entry has to be put in its sorted place.
    const std::vector<Case> cases = {
        {"no section", {}, 1, {"figures/plotFlowRate.gp", "figures/residuum.gp"}, ""},
        {"no section, transient", transient, 1,
         {"figures/plotFlowRate.gp", "figures/plotFlowRateT.gp", "figures/residuum.gp"}, ""},
        {"head alone", {}, 1 | sectionHead,
         {"figures/flowRateVsHead.gp", "figures/head.gp", "figures/plotFlowRate.gp", "figures/residuum.gp"}, ""},
        {"pressure difference has no head", {}, 1 | sectionTotalPressureDifference,
         {"figures/flowRateVsTotalPressureDifference.gp", "figures/flowRateVsTotalPressureDifferenceAll.gp",
          "figures/plotFlowRate.gp", "figures/residuum.gp", "figures/totalPressureDifference.gp"},
         ""},
        {"interfaces of the duct and the rotor", {}, 1 | sectionTotalPressurePerInterfaces,
         {"figures/totalPressurePerInterfaces-duct-in.gp", "figures/totalPressurePerInterfaces-duct-to-rotor.gp",
          "figures/totalPressurePerInterfaces-rotor-from-duct.gp", "figures/totalPressurePerInterfaces-rotor-out.gp"},
         "figures/totalPressurePer"},
        {"transient interfaces", transient, 1 | sectionTotalPressurePerInterfaces,
         {"figures/totalPressurePerInterfaces-duct-in.gp", "figures/totalPressurePerInterfaces-duct-to-rotor.gp",
          "figures/totalPressurePerInterfaces-rotor-from-duct.gp", "figures/totalPressurePerInterfaces-rotor-out.gp",
          "figures/totalPressurePerInterfacesT-duct-in.gp", "figures/totalPressurePerInterfacesT-duct-to-rotor.gp",
          "figures/totalPressurePerInterfacesT-rotor-from-duct.gp", "figures/totalPressurePerInterfacesT-rotor-out.gp"},
         "figures/totalPressurePer"},
        {"transient efficiency", transient, 1 | sectionEfficiency,
         {"figures/efficiency.gp", "figures/efficiencyT.gp"}, "figures/efficiency"},
        {"no temperature charts when incompressible", {}, 1 | sectionTotalTemperatureDifference |
                                                                sectionTotalTemperaturePerInterfaces,
         {}, "figures/totalTemperature"},
        {"cavitation, steady", {{"cavitationRisk", "yes"}}, 1 | sectionCavitationRisk,
         {"figures/NPSH.gp", "figures/cavitationIndex.gp", "figures/cavitationRisk.gp", "figures/flowRateVsCavitationIndex.gp",
          "figures/flowRateVsCavitationRisk.gp", "figures/flowRateVsNPSH.gp", "figures/plotFlowRate.gp",
          "figures/residuum.gp"},
         ""},
        {"cavitation section without cavitation", {{"cavitationRisk", "yes"}}, 1, {}, "figures/cavitation"},
        {"flow angles of the fan", {}, 1 | sectionCircumferentialMeridionalAngle,
         {"figures/circumferentialAngle-duct-in.gp", "figures/circumferentialAngle-duct-to-rotor.gp",
          "figures/circumferentialAngle-rotor-from-duct.gp", "figures/circumferentialAngle-rotor-out.gp"},
         "figures/circumferentialAngle"},
        // Their interfaces objects compute no angles.
        {"no flow angles for a stator", {{"type", "stator"}}, 1 | sectionCircumferentialMeridionalAngle,
         {"figures/plotFlowRate.gp", "figures/residuum.gp"}, ""},
        {"no flow angles for a virtual tunnel", {{"type", "virtualTunnel"}}, 1 | sectionCircumferentialMeridionalAngle,
         {"figures/plotFlowRate.gp", "figures/residuum.gp"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Built b(c.changes);
        const auto all = scripts(b, c.sections);
        EXPECT_EQ(joined(withPrefix(all, c.prefix)), joined(c.expected));
        // Pressure per interface is split into one script for each interface, so the name without
        // an interface suffix must not appear in any row.
        EXPECT_FALSE(b.has("figures/totalPressurePerInterfaces.gp"));
        // The residual chart gets no transient twin, not even in the transient rows.
        EXPECT_FALSE(b.has("figures/residuumT.gp"));
    }

    // Cavitation: 12 scripts with transient runs; the multiphase set alone has 4.
    Built both(with(transient, Changes{{"cavitationRisk", "yes"}}));
    // The sum is 2 steady scripts (flow rate and residuals), 1 transient flow rate script, and 12
    // for cavitation: the six names of the steady row above, each in a steady and a transient
    // form.
    auto all = scripts(both, 1 | sectionCavitationRisk);
    EXPECT_EQ(all.size(), 2u + 1u + 12u) << joined(all);
    // The multiphase model without the cavitationRisk keyword yields transient scripts alone, and
    // none for the cavitation index.
    Built multi(with(transient, Changes{{"multiphaseCavitation", "SchnerrSauer"}}));
    all = scripts(multi, 1 | sectionCavitationRisk);
    // Three prefix queries are joined in this order, so the expected text is sorted within each
    // group but not as a whole.
    EXPECT_EQ(joined(withPrefix(all, "figures/NPSH") ) + joined(withPrefix(all, "figures/cav")) +
                  joined(withPrefix(all, "figures/flowRateVs")),
              "figures/NPSHT.gp\nfigures/cavitationRiskT.gp\nfigures/flowRateVsCavitationRiskT.gp\nfigures/flowRateVsNPSHT.gp\n");
    // The vapour's share in percent; the multiphase object writes time and NPSH only.
    EXPECT_TRUE(has(text(multi, "figures/cavitationRiskT.gp"), "using 1:(100*$3/($3+$2)) with lines"))
        << text(multi, "figures/cavitationRiskT.gp");
    // With 3 in column 2 and 1 in column 3, this plots 100*1/(1+3) = 25 percent.
    EXPECT_TRUE(has(text(multi, "figures/flowRateVsCavitationRiskT.gp"), "using 1:(100*$3/($3+$2))"));
    EXPECT_TRUE(has(text(multi, "figures/NPSHT.gp"), "using 1:2 with lines"));
    EXPECT_TRUE(has(text(multi, "figures/flowRateVsNPSHT.gp"), "cavitation-final.csv\",SPEEDLINE) using 1:2 axes"));
}

TEST(ChartScripts, LinesOfTheScripts)
{
    // Reporting pressure in bar makes the divisor 100000 and the axis label visible in the script
    // texts checked below.
    Built b(Changes{{"reportUnit-pressure", "1_bar"}});
    scripts(b, 1 | sectionTotalPressureDifference | sectionTotalPressurePerInterfaces | sectionVelocityMagnitudePerInterfaces);
    const std::string residuum = text(b, "figures/residuum.gp");
    // Collects the fields that have a residual curve, in the order of this probe list and not of
    // the script. T, nuTilda and epsilon are probed to show that they are left out for this setup;
    // the closing quote in the pattern makes the whole field name count.
    std::string fields;
    for (const char* f : {"Ux", "Uy", "Uz", "p", "k", "omega", "T", "nuTilda", "epsilon"})
        if (has(residuum, std::string("sprintf(\"logs/%d_") + f + "\",SPEEDLINE)")) fields += std::string(f) + " ";
    EXPECT_EQ(fields, "Ux Uy Uz p k omega ");
    EXPECT_TRUE(has(residuum, "set logscale y\nset format y '10^{%T}'"));

    const std::string difference = text(b, "figures/totalPressureDifference.gp");
    EXPECT_TRUE(has(difference, "using 1:($34/100000)")) << difference;
    EXPECT_TRUE(has(difference, "using 1:($35/100000)"));
    EXPECT_TRUE(has(difference, "set ylabel 'Total Pressure Difference [ bar ]'"));
    EXPECT_TRUE(has(text(b, "figures/flowRateVsTotalPressureDifferenceAll.gp"),
                    "sprintf(\"postProcessing/merged-stationary/efficiency-%d/1/efficiency-final.csv\",EFFICIENCY) "
                    "using ($9/1):($35/100000) axes x1y1 with linespoints pointtype 7 linewidth 2 linetype 1 title "
                    "'speedline #1'"));
    EXPECT_TRUE(has(text(b, "figures/totalPressureProfile.gp"),
                    "set bmargin 3\nplot for [i=0:*] sprintf(\"postProcessing/merged-stationary/pTotProfile-%d.dat\","
                    "SPEEDLINE) index i using 1:($3/100000):xtic(2) with linespoints pointtype 7 linewidth 2 title "
                    "columnheader(1)"));
    // Just the pressure unit was changed, so the velocity column is plotted as it is, while the
    // pressure profile above divides its third column by 100000.
    EXPECT_TRUE(has(text(b, "figures/velocityMagnitudeProfile.gp"),
                    "plot for [i=0:*] sprintf(\"postProcessing/merged-stationary/UMagProfile-%d.dat\",SPEEDLINE) index i "
                    "using 1:3:xtic(2) with linespoints pointtype 7 linewidth 2 title columnheader(1)"));
    EXPECT_TRUE(has(text(b, "figures/totalPressurePerInterfaces-rotor-from-duct.gp"),
                    "sprintf(\"postProcessing/merged-stationary/rotor-from-duct/%d/interfaces.csv\",SPEEDLINE)"));

    // Celsius in the total temperature charts of a compressible model.
    Built hot(Changes{{"physicalModel", "compressible"}, {"reportUnit-temperature", "1_C"}});
    scripts(hot, 1 | sectionTotalTemperaturePerInterfaces);
    // Celsius needs an offset before the unit factor: a value of 300 in column 14 is drawn as
    // (300-273.15)/1 = 26.85.
    EXPECT_TRUE(has(text(hot, "figures/totalTemperaturePerInterfaces-duct-in.gp"), "using 1:(($14-273.15)/1)"));
    EXPECT_TRUE(has(text(hot, "figures/totalTemperatureProfile.gp"), "using 1:(($3-273.15)/1):xtic(2)"));
}

// The energy residual is the series of the variable the steady solver solves: enthalpy for a
// perfect gas and for a Boussinesq liquid, internal energy otherwise; never T, which no solver logs.
TEST(ChartScripts, ResidualsOfTheEnergyVariable)
{
    struct Case
    {
        Changes changes;
        std::string energy;  // empty: no energy curve
    } cases[] = {
        {{}, ""},
        {{{"physicalModel", "compressible"}}, "h"},
        {{{"physicalModel", "compressible"}, {"equationOfState", "perfectGas"}}, "h"},
        {{{"physicalModel", "heatTransfer"}}, "h"},
        {{{"physicalModel", "heatTransfer"}, {"equationOfState", "Boussinesq"}}, "h"},
    };
    // For each physics the residual chart is compared with the energy variable written to the
    // thermophysical properties, so that the two writers cannot drift apart unnoticed.
    for (const Case& c : cases) {
        Built b(c.changes);
        // The trace shows the value of the last change, for example "Boussinesq". The empty row
        // needs its own text because back() on an empty list is undefined.
        SCOPED_TRACE(c.changes.empty() ? "incompressible" : c.changes.back().second);
        scripts(b, 1);
        const std::string residuum = text(b, "figures/residuum.gp");
        // Both sides are booleans, so the named variable must have a curve and the other two must
        // not. The quote after the letter keeps "e" from matching a longer name such as epsilon.
        for (const char* f : {"T", "e", "h"})
            EXPECT_EQ(has(residuum, std::string("logs/%d_") + f + "\""), c.energy == f) << f << "\n" << residuum;
        if (c.energy.empty()) continue;
        // The steady model solves the variable the residual chart plots.
        ASSERT_TRUE(setupThermophysicalProperties(b.session, *b.setup));
        // A missing file or entry reads as "<missing>", so it shows up as a failed comparison and
        // not as a null access.
        EXPECT_EQ(value(b.file("constant/thermophysicalProperties"), "thermoType/energy"),
                  c.energy == "h" ? "sensibleEnthalpy" : "sensibleInternalEnergy");
    }
}

TEST(ChartScripts, AdditionalDataFilesAreSingleQuoted)
{
    // The data file name contains an apostrophe, which would end a single-quoted gnuplot string
    // early. Inside such a string gnuplot reads two apostrophes as one, hence the doubled form
    // expected in both the path and the title.
    ScratchDir dir("duvane-charts-data");
    Built b;
    // The record names the file, the chart it belongs to, the curve title and the two columns,
    // which come out as "using 1:2" below.
    b.setup->additionalDataFiles.push_back({dir / "it's.dat", "flowRateVsEfficiency", "\"it's.dat\"", 1, 2});
    scripts(b, 1 | sectionEfficiency);
    const std::string chart = text(b, "figures/flowRateVsEfficiency.gp");
    // The every clause picks one data block by speedline. Gnuplot counts blocks from 0, so
    // SPEEDLINE 2 starts and ends at block 1.
    EXPECT_TRUE(has(chart, "'" + dir.path() + "/it''s.dat' every :::(SPEEDLINE-1)::(SPEEDLINE-1) using 1:2")) << chart;
    EXPECT_TRUE(has(chart, "title '\"it''s.dat\"'")) << chart;
    EXPECT_FALSE(has(text(b, "figures/flowRateVsEfficiencyAll.gp"), "it''s.dat")) << "only the chart it names";

    // A control character in a path is refused by name.
    Built bad;
    bad.setup->additionalDataFiles.push_back({"/tmp/a\nb.dat", "flowRateVsEfficiency", "\"a\"", 1, 2});
    EXPECT_FALSE(setupGnuplotScripts(bad.session, *bad.setup));
    const auto errors = bad.take(3);
    // Exactly one message is wanted, and the ASSERT stops the test before errors[0] could be read
    // from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(has(errors[0], "/tmp/a\nb.dat")) << errors[0];
}

// Runs the written script through a real gnuplot on a made-up table, which catches syntax errors
// that comparing text cannot. The gnuplot command must be installed for this test to pass.
TEST(ChartScripts, EfficiencyChartRendersWithGnuplot)
{
    Built b;
    scripts(b, 1 | sectionEfficiency);
    ScratchDir dir("duvane-charts-render");
    testsupport::CoutCapture quiet;
    ASSERT_TRUE(b.session.files.at("figures/efficiency.gp")->write(nullptr, dir.path() + "/", DUVA::DEFAULT_FORMAT));
    // The script opens its data by relative path, so the table is laid out below the scratch
    // directory and gnuplot is started from there.
    std::filesystem::create_directories(dir / "postProcessing/merged-stationary/efficiency-0/1");
    std::string table;
    for (int i = 1; i <= 200; ++i) {
        table += std::to_string(i);
        // Every row has 61 columns, so high column numbers used by the chart exist. Values rise by
        // 0.001 per row, so no column is flat: row 1 has 2.501 in column 2, and row 200 has 2.7.
        for (int c = 2; c <= 61; ++c) table += " " + std::to_string(0.5 + 0.001 * i + c);
        table += "\n";
    }
    testsupport::write_file(dir / "postProcessing/merged-stationary/efficiency-0/1/efficiency.csv", table);
    std::string output;
    ASSERT_EQ(testsupport::run_command("cd " + testsupport::shell_quote(dir.path()) +
                                           " && gnuplot -c figures/efficiency.gp 0 1 0 figures/efficiency-1.png png 640 480 2>&1",
                                       &output),
              0)
        << output;
    const std::string png = read_file(dir / "figures/efficiency-1.png");
    // A PNG starts with an 8-byte signature, then the length and type of the header chunk at 4
    // bytes each, then width and height. Reading both sizes therefore needs the first 24 bytes.
    ASSERT_GT(png.size(), 24u);
    // Reads a big-endian 32-bit number. The cast to uint8_t matters where char is signed: 640 is
    // stored as 00 00 02 80, and the last byte would otherwise be extended to ffffff80 and spoil
    // the result.
    auto word = [&png](size_t at) {
        return (unsigned(uint8_t(png[at])) << 24) | (unsigned(uint8_t(png[at + 1])) << 16) |
               (unsigned(uint8_t(png[at + 2])) << 8) | unsigned(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(word(16), 640u);
    EXPECT_EQ(word(20), 480u);
}

TEST(ParaViewScripts, ThreeScriptsAndFixedCameraDefaults)
{
    Built b;
    ASSERT_TRUE(setupParaViewScripts(b.session, *b.setup));
    EXPECT_EQ(joined(b.paths("figures/")), "figures/blade-to-blade.py\nfigures/circ-mean.py\nfigures/screenshot.py\n");

    using V = std::array<double, 3>;
    // Builds the extents of one patch with just the area, area vector and centre filled in.
    auto patch = [](double area, V vector, V centre) {
        DUVA::simpleGeometryExtents e;
        e.area = area;
        e.areaVector = vector;
        e.centre = centre;
        return e;
    };
    // Every component gets the same box, 2 wide in x, y and z, so the rows differ in their inlet
    // and outlet alone.
    auto component = [](V centre, double area) {
        DUVA::GeometryExtents g;
        g.total.area = area;
        g.total.centre = centre;
        g.total.x = {-1, 1};
        g.total.y = {-1, 1};
        g.total.z = {0, 2};
        return g;
    };
    struct Case
    {
        const char* what;
        Changes changes;
        V inletCentre, inletVector, outletCentre, outletVector;
        // All zeros means that the row expects no particular up direction; the general checks on
        // length and angle still apply to it.
        V updir;
    };
    // The duct's inlet "in" and the rotor's outlet "out"; both frames turn about z.
    const Changes axis = {{"1_referenceFrame-axis", "0 0 1"}};
    const std::vector<Case> cases = {
        {"through-flow fan on its axis", axis, {0, 0, 0}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}},
        {"hydro turbine looks along the axis", with(axis, Changes{{"type", "hydroTurbine"}}), {1, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 0, -1},
         {0, 0, 1}},
        {"radial outlet", axis, {0, 0, 0}, {0, 0, -1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}},
        {"two-dimensional", axis, {0, 0, 0}, {0, 0, -1}, {0, 0, 2}, {0, 0, 1}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Built s(c.changes);
        // The label selects the row that gets the extra patch, so changing its text in the table
        // means changing it here too.
        if (std::string(c.what) == "two-dimensional") {
            DUVA::NYRAFile::Component::Patch sides;
            sides.name = "sides";
            sides.patchType = 5;
            s.setup->components[0].patches.push_back(sides);
        }
        // One record per component, in the order of the setup's components: the duct with "in"
        // first, then the rotor with "out". Equal areas centred at z 0.5 and 1.5 put the focus at
        // z = 1, as expected below.
        s.setup->componentExtents = {component({0, 0, 0.5}, 1), component({0, 0, 1.5}, 1)};
        s.setup->componentExtents[0].patches["in"] = patch(1, c.inletVector, c.inletCentre);
        s.setup->componentExtents[1].patches["out"] = patch(1, c.outletVector, c.outletCentre);
        const CameraDefaults first = cameraDefaults(*s.setup);
        // A second call on the same setup must give exactly equal numbers, so the defaults may not
        // depend on anything left over from the first.
        const CameraDefaults second = cameraDefaults(*s.setup);
        EXPECT_EQ(first.position, second.position);
        EXPECT_EQ(first.updir, second.updir);
        EXPECT_EQ(first.focus, (V{0, 0, 1}));
        const double length = std::sqrt(first.updir[0] * first.updir[0] + first.updir[1] * first.updir[1] +
                                         first.updir[2] * first.updir[2]);
        EXPECT_NEAR(length, 1, 1e-12);
        if (c.updir != V{0, 0, 0}) EXPECT_EQ(first.updir, c.updir);
        // A zero length or area used as a divisor would show up here as an infinite or undefined
        // coordinate.
        for (double x : first.position) EXPECT_TRUE(std::isfinite(x));
        // Up is never along the view direction.
        V view{first.position[0] - first.focus[0], first.position[1] - first.focus[1], first.position[2] - first.focus[2]};
        // The cross product of the view and up vectors is zero when they are parallel. An up
        // direction along the view would leave the camera's roll undefined.
        V across{view[1] * first.updir[2] - view[2] * first.updir[1], view[2] * first.updir[0] - view[0] * first.updir[2],
                 view[0] * first.updir[1] - view[1] * first.updir[0]};
        EXPECT_GT(std::abs(across[0]) + std::abs(across[1]) + std::abs(across[2]), 1e-9);
    }

    const std::string screenshot = screenshotScript({{1e-5, 2, 3}, {0, 0.5, 1234567}, {0, 0, 1}});
    EXPECT_TRUE(has(screenshot, "position = [\n    float(args.position[0]) if args.position else 1e-05,\n"
                                "    float(args.position[1]) if args.position else 2,\n"
                                "    float(args.position[2]) if args.position else 3\n]\n"));
    // Numbers are written with six significant digits, so 1234567 comes out rounded as
    // 1.23457e+06.
    EXPECT_TRUE(has(screenshot, "float(args.focus[2]) if args.focus else 1.23457e+06\n]"));
    EXPECT_TRUE(has(screenshot, "# This script will produce a general view of the geometry using ParaView.\n"
                                "# Run the script with --help option for further information.\n"));
}

// A bounding-box study's screenshot draws the surfaces, not the box's plates: the camera aims at
// the surfaces, whatever the plates' size.
TEST(ParaViewScripts, BoundingBoxCameraAimsAtTheDrawnSurfaces)
{
    using V = std::array<double, 3>;
    Built s(Changes{{"1_referenceFrame-axis", "0 0 1"}});
    auto record = [](double area, V centre) {
        DUVA::simpleGeometryExtents e;
        e.area = area;
        e.centre = centre;
        e.areaVector = {0, 0, -area};
        e.x = {-1, 1};
        e.y = {-1, 1};
        e.z = {0, 2};
        return e;
    };
    DUVA::GeometryExtents box, rotor;
    box.patches["in"] = record(1, {0, 0, 0.5});
    // The plate is large and far off to the side, so that counting it by mistake would move the
    // focus clearly: together with "in" it gives an area of 100 centred at x = 29.7.
    box.patches["bb_inlet"] = record(99, {30, 0, 0});
    DUVA::RegionMesh::combineExtents(box.patches["in"], box.patches["bb_inlet"], box.total);
    rotor.total = record(1, {0, 0, 1.5});
    // The patch centre differs from the component's total on purpose. The focus expected last is
    // (0.5+1.5)/2 = 1 in z, from the rotor's total; the centre of "out" would give 1.25.
    rotor.patches["out"] = record(1, {0, 0, 2});
    DUVA::NYRAFile::Component::Patch plate;
    plate.name = "bb_inlet";
    plate.patchType = 0;
    s.setup->components[0].patches.push_back(plate);
    // The list copies both records, so all their patches and totals have to be filled in before
    // this line.
    s.setup->componentExtents = {box, rotor};

    s.setup->boundingBox = false;
    // Without the flag the plate counts by its area like any surface: 99 at x = 30 against 1 + 1
    // at x = 0 gives about 29.41.
    EXPECT_NEAR(cameraDefaults(*s.setup).focus[0], (99 * 30.0) / 101, 1e-9);
    s.setup->boundingBox = true;
    EXPECT_EQ(cameraDefaults(*s.setup).focus, (V{0, 0, 1}));
}

// Every transient history chart averages over the window the function objects of its speedline
// are given, in seconds at that speedline's speed (a window in revolutions is no length of time).
// The steady history charts scale to the last averagingWindow iterations of each point, or, where
// the window is longer than half the point, to that point's newest half, as its averages.
TEST(ChartScripts, SteadyWindowsOfTheHistoryCharts)
{
    const Changes points = {{"1_numberOfPoints", "2"}, {"1_iterations", "80 120"}};
    // The newest half of the plotted span, but at least 2: a span of 10 gives 5 and a span of 3
    // gives 2. Both branches meet at a span of 4.
    const std::string half = "(xmax - xmin < 4 ? 2 : 0.5*(xmax - xmin))";
    // The points have 80 and 120 iterations, so their limits are 40 and 60. A window equal to the
    // limit is kept and one above it is replaced: 41 is too long for the first point alone, 61 for
    // both.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"20", {"20", "20"}}, {"40", {"40", "40"}}, {"41", {half, "41"}}, {"60", {half, "60"}},
        {"61", {half, half}}, {"79", {half, half}}, {"100", {half, half}}};
    for (const auto& [window, expected] : cases) {
        SCOPED_TRACE(window);
        Built b(with(points, {{"averagingWindow", window}}));
        scripts(b, 1 | sectionEfficiency | sectionTorque);
        for (const char* chart : {"figures/efficiency.gp", "figures/torque.gp", "figures/plotFlowRate.gp"}) {
            const std::string script = text(b, chart);
            std::vector<std::string> windows;
            const std::regex line("\n    window = ([^\n]*)\n");
            // Captures the right-hand side of each window assignment, in script order, which gives
            // one entry per point. The indentation and the newlines are part of the pattern, so a
            // change in the script's layout must be followed here.
            for (auto m = std::sregex_iterator(script.begin(), script.end(), line); m != std::sregex_iterator(); ++m)
                windows.push_back((*m)[1]);
            EXPECT_EQ(windows, expected) << chart;
        }
    }
}

TEST(ChartScripts, TransientWindowsInSecondsOfEachSpeedline)
{
    // Speedline 1 turns at 100 rad/s with points of 0.1, 0.2 and 0.3 s. Speedline 2 turns at 200
    // rad/s, where its two revolutions last 0.0628319 s. The inlet and outlet lists hold one value
    // for each point.
    const Changes twoSpeeds = {{"transient", "yes"},
                               {"numberOfSpeedlines", "2"},
                               {"1_numberOfPoints", "3"},
                               {"1_iterations", "100 100 100"},
                               {"2_numberOfPoints", "1"},
                               {"2_iterations", "100"},
                               {"2_referenceFrame-angularVelocity", "100_rad/s 200_rad/s"},
                               {"1_transientTimes", "0.1_s 0.2_s 0.3_s"},
                               {"2_transientTimes", "2_revolutions"},
                               {"1_inletBoundaryCondition-1_totalPressure", "0 0 0"},
                               {"1_inletBoundaryCondition-2_totalPressure", "0"},
                               {"1_outletBoundaryCondition-1_fixedPressure", "0 100 200"},
                               {"1_outletBoundaryCondition-2_fixedPressure", "0"},
                               {"cavitationRisk", "yes"},
                               {"numberOfForcesProbes", "1"},
                               {"1_forcesProbe-patches", "2:blade"}};
    // One revolution takes 0.0628319 s on speedline 1, more than half of its 0.1 s point, and
    // 0.0314159 s on speedline 2, just half of its point. The 0.05 s window is just half of the
    // 0.1 s point, but too long for speedline 2.
    struct Case
    {
        const char* window;
        std::vector<std::string> objects;   // per speedline: 2 pi / speed
        std::vector<std::string> expected;  // per point, speedline by speedline
    } cases[] = {// Longer than half of the first point of 0.1 s: its newest half; exactly half of the last.
                 {"1_revolutions", {"0.0628319", "0.0314159"}, {"0.5*(xmax - xmin)", "0.0628319", "0.0628319", "0.0314159"}},
                 {"0.05_s", {"0.05", "0.05"}, {"0.05", "0.05", "0.05", "0.5*(xmax - xmin)"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Built b(with(twoSpeeds, {{"transientWindow", c.window}}));
        // These two calls make the .fun files that are looked up below; the chart writer's windows
        // are then checked against the same speeds.
        ASSERT_TRUE(setupEfficiency(b.session, *b.setup));
        ASSERT_TRUE(setupForces(b.session, *b.setup));
        const std::vector<std::string> all =
            scripts(b, 1 | sectionEfficiency | sectionTorque | sectionTotalPressurePerInterfaces | sectionForceCoeffs |
                           sectionCavitationRisk);
        // The function objects' windows, as the case writer gave them.
        for (const char* point : {"transient/1_1/", "transient/2_1/"})
            for (const char* object : {"efficiency-0", "forces-0"}) {
                DUVA::Item* block = find(b.file(std::string(point) + "system/" + object + ".fun"), object);
                ASSERT_TRUE(block) << point << object;
                // Character 10 of "transient/1_1/" is the speedline's digit. The function objects
                // keep the full window, even where the chart falls back to half of a short point.
                EXPECT_EQ(value(block, "transientWindow"), point[10] == '1' ? c.objects[0] : c.objects[1])
                    << point << object;
            }
        int charts = 0;
        for (const std::string& path : all) {
            // Keeps the transient scripts. The length is tested first because size() - 4 would
            // wrap around for a shorter path.
            if (path.size() < 4 || path.compare(path.size() - 4, 4, "T.gp") != 0) continue;
            // Charts of other types have no averaging window to compare, so they are passed over.
            if (!dynamic_cast<DUVA::AutoGnuplotFile*>(b.session.files.at(path).get())) continue;
            ++charts;
            const std::string script = text(b, path);
            std::vector<std::string> windows;
            const std::regex line("\n    window = ([^\n]*)\n");
            for (auto m = std::sregex_iterator(script.begin(), script.end(), line); m != std::sregex_iterator(); ++m)
                windows.push_back((*m)[1]);
            EXPECT_EQ(windows, c.expected) << path;
        }
        // efficiency, plotFlowRate, torque, axialForce, totalPressurePerInterfaces x 4, three cavitation charts,
        // forceCoeffs, forces, moments and their force charts over the flow.
        EXPECT_GE(charts, 10) << joined(all);
        // The final-value charts over simulated time draw readable time ticks; those over iterations
        // or over the flow keep gnuplot's.
        const auto timeAxis = [&](const std::string& path) {
            // A script of another type gives false, while a path without a script makes at() throw
            // and fails the test.
            auto* chart = dynamic_cast<DUVA::SimpleGnuplotFile*>(b.session.files.at(path).get());
            return chart && chart->timeAxis;
        };
        EXPECT_TRUE(timeAxis("figures/flowRateVsNPSHT.gp"));
        EXPECT_TRUE(has(text(b, "figures/flowRateVsCavitationIndexT.gp"), "    replot\n"));
        EXPECT_FALSE(timeAxis("figures/flowRateVsNPSH.gp"));
        EXPECT_FALSE(timeAxis("figures/flowRateVsEfficiencyT.gp"));
    }
}
