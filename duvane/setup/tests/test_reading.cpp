/*
 * Reads setup texts into the NYRAFile model and checks the values it holds, the schedule and
 * frames it derives, and the messages it logs. Most tests lay a few changes over a base setup
 * through Read, then look at its model and log; a log entry pairs a severity letter with a text,
 * in which a bar may set off the place concerned. Faulty input is reported and usually replaced,
 * so reading goes on to the end. The model takes site defaults in its constructor, so a
 * DefaultsFile must stand before the model it is meant for.
 */
#include <cmath>

#include "ReadingFixture.hpp"
#include "TestSupport.hpp"
#include "os/Platform.hpp"
#include "setup/SubstanceProperties.hpp"

using namespace readingtest;

// Other tests expect an empty log after their own changes, which holds only while the base setup
// itself causes no message.
TEST(SetupReading, BaseSetupIsClean)
{
    Read read({});
    EXPECT_EQ(printed(read.log), "");
}

// A missing required keyword is an error, yet the model still ends up with one frame, one
// speedline and one component.
TEST(SetupReading, EmptySetupReportsRequiredKeywordsAndTakesDefaults)
{
    // Points to a file that does not exist, and stands before the model: defaults installed on the
    // machine would otherwise change the values expected below.
    DefaultsFile none("/nonexistent/etc/DuvaneDefaults.nyra");
    NYRAFile model;
    const Log log = model.readFromString("");
    // Looks for each message by itself; further entries in the log do not fail the test.
    for (const char* text : {"Required keyword \"type\" with 1 entries is missing in the setup file.",
                             "Required keyword \"scaleFactor\" with 1 entries is missing in the setup file.",
                             "Required keyword \"referencePressure\" with 1 entries is missing in the setup file.",
                             "Required keyword \"numberOfSpeedlines\" with 1 entries is missing in the setup file.",
                             "Required keyword \"1_numberOfPoints\" with 1 entries is missing in the setup file.",
                             "Required keyword \"1_iterations\" with 1 entries is missing in the setup file.",
                             "Required keyword \"numberOfRegions\" with 1 entries is missing in the setup file."})
        EXPECT_TRUE(contains(log, 'E', text)) << text << "\n" << printed(log);
    EXPECT_EQ(model.machineType, "fan");
    // An ASSERT, because the next lines index the first frame.
    ASSERT_EQ(model.referenceFrames.size(), 1u);
    EXPECT_EQ(model.referenceFrames[0].name, "frame1");
    EXPECT_EQ(model.referenceFrames[0].axis, (NYRAFile::vec3{0, 0, 1}));
    EXPECT_EQ(model.numberOfSpeedlines, 1);
    EXPECT_EQ(model.iterations, (NYRAFile::PerPoint<int>{{500}}));
    EXPECT_EQ(model.fluidName, "air");
    EXPECT_DOUBLE_EQ(model.referencePressure.valueSI(), 101325);
    EXPECT_DOUBLE_EQ(model.scaleFactor.valueSI(), 1);
    ASSERT_EQ(model.components.size(), 1u);
    EXPECT_EQ(model.components[0].componentName, "Co1");
    // Derived from two defaults, dynamic viscosity over density: 1.8e-5 / 1.2 = 1.5e-5.
    EXPECT_DOUBLE_EQ(model.kinematicViscosity, 1.8e-5 / 1.2);
    EXPECT_EQ(model.processors, 1);
    EXPECT_EQ(model.numericalOrder, "first");
}

// Points run one after another, and a gap of one gcd separates two speedlines. With 500, 500 and
// 300 iterations the gcd is 100: speedline 1 runs from 0 to 1000, speedline 2 starts at 1000 + 100
// = 1100 and ends at 1400.
TEST(SetupReading, IterationScheduleLinesUpAllPoints)
{
    Read read(Changes{{"numberOfSpeedlines", "2"},
                      {"1_numberOfPoints", "2"},
                      {"1_iterations", "500 500"},
                      {"2_numberOfPoints", "1"},
                      {"2_iterations", "300"}} +
              operatingPoints({2, 1}));
    EXPECT_EQ(printed(read.log), "");
    const NYRAFile& m = read.model;
    EXPECT_EQ(m.iterationGcd, 100);
    EXPECT_EQ(m.speedlineStartIterations, (std::vector<int>{0, 1100}));
    EXPECT_EQ(m.speedlineEndIterations, (std::vector<int>{1000, 1400}));
    // The iterations of the points alone, without the gap between the speedlines.
    EXPECT_EQ(m.speedlineIterationCounts, (std::vector<int>{1000, 300}));
    EXPECT_EQ(m.pointStartIterations, (NYRAFile::PerPoint<int>{{0, 500}, {1100}}));
    // One flat list over all speedlines in running order, unlike the nested list of starts above.
    EXPECT_EQ(m.allPointEndIterations, (std::vector<int>{500, 1000, 1400}));
}

// A speedline without points takes no part in the write step and leaves the schedule of the
// others as it would be without it (the gcd of its empty list is 1; its start and end are 0).
TEST(SetupReading, ASpeedlineWithoutPointsLeavesTheScheduleOfTheOthers)
{
    struct Row
    {
        // Outer index speedline, inner index point; an empty inner list is a speedline without
        // points.
        std::vector<std::vector<int>> iterations;
        int gcd;
        std::vector<int> starts, ends;
        // Indices counted from 0 of the first and last speedline that has points, -1 where none
        // has.
        int first, last;
    };
    // In the second row the empty speedline adds no gap of its own: the third still starts at 1000
    // + 100 = 1100. In the third row nothing with points comes before speedline 2, so it starts at
    // 0 and ends at 30 + 60 = 90.
    const std::vector<Row> rows = {
        {{{20, 20}, {}}, 20, {0, 0}, {40, 0}, 0, 0},
        {{{500, 500}, {}, {300}}, 100, {0, 0, 1100}, {1000, 0, 1400}, 0, 2},
        {{{}, {30, 60}}, 30, {0, 0}, {0, 90}, 1, 1},
        {{{}, {}}, 1, {0, 0}, {0, 0}, -1, -1},
    };
    for (const Row& row : rows) {
        const int S = static_cast<int>(row.iterations.size());
        Changes changes = {{"numberOfSpeedlines", std::to_string(S)}};
        std::vector<int> counts;
        // Keywords number the speedlines from 1 while the vectors start at 0, hence s - 1
        // throughout.
        for (int s = 1; s <= S; ++s) {
            std::string list;
            // The separator goes before every number but the first: {500, 500} becomes "500 500".
            for (int n : row.iterations[s - 1]) list += (list.empty() ? "" : " ") + std::to_string(n);
            changes.push_back({std::to_string(s) + "_numberOfPoints", std::to_string(row.iterations[s - 1].size())});
            changes.push_back({std::to_string(s) + "_iterations", list});
            counts.push_back(static_cast<int>(row.iterations[s - 1].size()));
        }
        Read read(changes + operatingPoints(counts));
        // The log is not checked here, only shown when one of the checks below fails.
        SCOPED_TRACE(printed(read.log));
        const NYRAFile& m = read.model;
        EXPECT_EQ(m.iterations, row.iterations);
        EXPECT_EQ(m.iterationGcd, row.gcd);
        EXPECT_EQ(m.speedlineStartIterations, row.starts);
        EXPECT_EQ(m.speedlineEndIterations, row.ends);
        EXPECT_EQ(m.firstSpeedlineWithPoints(), row.first);
        EXPECT_EQ(m.lastSpeedlineWithPoints(), row.last);
        for (int s = 0; s < S; ++s) EXPECT_EQ(m.hasPoints(s), !row.iterations[s].empty()) << s;
    }
}

// Two words may share a mode, as "semi" and "semiAMI" do, and an unknown word falls back to 0, the
// mode of "no".
TEST(SetupReading, TransientModes)
{
    const struct
    {
        const char* value;
        int mode;
        // Null where the log must stay empty; otherwise the error that must be in it.
        const char* error;
    } cases[] = {
        {"no", 0, nullptr},
        {"yes", 5, nullptr},
        {"semi", 6, nullptr},
        {"semiAMI", 6, nullptr},
        {"semiMXP", 10, nullptr},
        {"sometimes", 0,
         "Unknown transient mode \"sometimes\", expected one of: \"yes\", \"no\", \"semi\", \"semiAMI\", "
         "\"semiMXP\".|Transient"},
    };
    for (const auto& c : cases) {
        // The time is given for every mode, so that the transient ones do not report a missing
        // one.
        Read read({{"transient", c.value}, {"1_transientTimes", "1_s"}});
        EXPECT_EQ(read.model.transientMode, c.mode) << c.value;
        if (c.error)
            EXPECT_TRUE(contains(read.log, 'E', c.error)) << printed(read.log);
        else
            EXPECT_EQ(printed(read.log), "") << c.value;
    }
}

TEST(SetupReading, TransientTimes)
{
    // Two points of a transient speedline with one time: the count error and "1_s" added.
    Read few(Changes{{"transient", "yes"}, {"1_numberOfPoints", "2"}, {"1_iterations", "500 500"},
                     {"1_transientTimes", "2_s"}} +
             operatingPoints({2}));
    EXPECT_TRUE(contains(few.log, 'E', "Expected 2 times for speedline 1.|TransientTimes")) << printed(few.log);
    ASSERT_EQ(few.model.transientTimes[0].size(), 2u);
    EXPECT_DOUBLE_EQ(few.model.transientTimes[0][1].valueSI(), 1);
    // End times add up along the speedline: the 2 s given plus the 1 s filled in.
    EXPECT_DOUBLE_EQ(few.model.pointEndTimes[0][1], 3);

    // A steady run keeps a longer list without a word.
    Read steady({{"1_transientTimes", "1_s 2_s"}});
    EXPECT_EQ(printed(steady.log), "");
    EXPECT_EQ(steady.model.transientTimes[0].size(), 2u);

    // Revolutions convert with the speedline's smallest angular speed (1 revolution at 60 RPM is 1 s).
    Read revolutions({{"revolutions", "60"}, {"1_transientRevolutions", "5"}});
    EXPECT_EQ(printed(revolutions.log), "");
    EXPECT_NEAR(revolutions.model.transientTimes[0][0].valueSI(), 5, 1e-6);

    // A virtual tunnel's speed-dependent times need a rotating component of the same setup.
    const std::string error =
        "Transient times cannot depend on angular velocity, if there isn't a rotating component.|TransientTimes";
    Read tunnel(staticComponent() + Changes{{"type", "virtualTunnel"}, {"1_transientTimes", "3_revolutions"}});
    // Exactly one, so reporting the same problem twice fails as well.
    EXPECT_EQ(countOf(tunnel.log, 'E', error), 1) << printed(tunnel.log);
    Read rotating({{"type", "virtualTunnel"}, {"1_transientTimes", "3_revolutions"}});  // the base's rotor
    EXPECT_EQ(countOf(rotating.log, 'E', error), 0) << printed(rotating.log);
    // A stator gets a message of its own that names the machine type, not the one about a missing
    // rotating component.
    Read stator({{"type", "stator"}, {"1_transientTimes", "3_revolutions"}});
    EXPECT_TRUE(contains(stator.log, 'E',
                         "Transient times cannot depend on angular velocity, if \"stator\" machine is chosen.|"
                         "TransientTimes"));
}

// A step given in degrees becomes a time only through an angular velocity. The same keywords are
// read with a static component and with the base's rotor, so the components alone decide between
// error and none.
TEST(SetupReading, DeltaTIsCheckedAgainstTheComponentsOfTheSameSetup)
{
    const std::string error = "\"Delta T\" cannot depend on angular velocity, if there isn't a rotating component.|DeltaT";
    const Changes tunnel = {{"type", "virtualTunnel"}, {"transient", "yes"}, {"timeStep", "constant"}, {"deltaT", "1_degrees"}};
    Read staticTunnel(staticComponent() + tunnel);
    EXPECT_EQ(countOf(staticTunnel.log, 'E', error), 1) << printed(staticTunnel.log);
    Read rotatingTunnel(tunnel);  // the base's rotor
    EXPECT_EQ(countOf(rotatingTunnel.log, 'E', error), 0) << printed(rotatingTunnel.log);
}

TEST(SetupReading, MachineTypeAliasAndStatorFrames)
{
    // The alias is replaced on reading; the model holds only the other name.
    Read water({{"type", "waterTurbine"}});
    EXPECT_EQ(water.model.machineType, "hydroTurbine");

    // A stator drops its rotating frames. Of the two given, frame 1 rotates and goes, "still"
    // moves up to index 0 and the count falls from 2 to 1. Code that uses frame indices must take
    // them after this step.
    Read stator({{"type", "stator"},
                 {"numberOfReferenceFrames", "2"},
                 {"1_referenceFrame-rotating", "yes"},
                 {"2_referenceFrame-name", "still"}});
    ASSERT_EQ(stator.model.referenceFrames.size(), 1u);
    EXPECT_EQ(stator.model.numberOfReferenceFrames, 1);
    EXPECT_EQ(stator.model.referenceFrames[0].name, "still");
    EXPECT_EQ(stator.model.firstStaticFrame, 0);
    // -1 stands for no such frame.
    EXPECT_EQ(stator.model.singleRotatingFrame, -1);

    // Frame 2 inherits frame 1's axis, also one that frame 1 has from its own keyword.
    Read axes({{"numberOfReferenceFrames", "2"}, {"1_referenceFrame-axis", "1 0 0"}});
    EXPECT_EQ(axes.model.referenceFrames[1].axis, (NYRAFile::vec3{1, 0, 0}));

    // The message names the numbered keyword of the frame although the setup gave the axis under
    // the plain one.
    Read zero({{"axis", "0 0 0"}});
    EXPECT_TRUE(contains(zero.log, 'E', "Axis for reference frame #1 cannot be zero vector (keyword "
                                          "\"1_referenceFrame-axis\")|ReferenceFrames[1]/Axis"));
}

// The counts after the colons are compared with "processors" only where they can be added up:
// hosts without counts pass with any number, and a negative count gives its own error in place of
// the one about the sum.
TEST(SetupReading, HostsAgainstProcessors)
{
    // Builds the expected text from the sum and the processor count, both as the message prints
    // them.
    const auto slots = [](const std::string& sum, const std::string& processors) {
        return "The process counts of the hosts (keyword \"hosts\") add up to " + sum + ", not to the " + processors +
               " of \"processors\".|Hosts";
    };
    const struct
    {
        const char* hosts;
        const char* processors;
        // All errors about the hosts, in order; empty where there must be none.
        std::vector<std::string> errors;
    } cases[] = {
        {"a:2 b:2", "4", {}},
        {"a:2 b:2", "3", {slots("4", "3")}},
        {"a:1 b:1", "4", {slots("2", "4")}},
        {"a b", "3", {}},
        {"a:x b:3", "3", {}},
        {"a:-1 b:3", "3", {"Invalid specification of number of processes in \"a:-1\".|Hosts"}},
    };
    for (const auto& c : cases) {
        Read read({{"hosts", c.hosts}, {"processors", c.processors}});
        Log errors;
        // Only errors placed at the hosts are collected, so a warning about the cores of the
        // machine running the test does not count.
        for (const auto& entry : read.log)
            if (entry.first == 'E' && entry.second.find("|Hosts") != std::string::npos) errors.push_back(entry);
        Log expected;
        for (const auto& text : c.errors) expected.emplace_back('E', text);
        // Compares whole lists, so an extra error fails just as a missing one does.
        EXPECT_EQ(errors, expected) << c.hosts << " / " << c.processors;
    }
}

TEST(SetupReading, ProcessorCountChecks)
{
    Read none({{"processors", "0"}});
    EXPECT_TRUE(contains(none.log, 'E', "Invalid number of processors!|Processors"));
    // The count is replaced by 1 after the error, never left at 0.
    EXPECT_EQ(none.model.processors, 1);

    // The detected core count is shared by the whole program. It is saved here and put back after
    // both readings, or later tests in the same run would see 3 cores.
    const int cores = os::maxcore;
    os::maxcore = 3;
    Read many({{"processors", "4"}});
    // As many processes as cores is still allowed; the warning begins at one more.
    Read enough({{"processors", "3"}});
    os::maxcore = cores;
    EXPECT_TRUE(contains(many.log, 'W',
                         "NYRA detected 3 usable cores, but the calculation is set up to use 4 of them. This may lead "
                         "to problems.|Processors"));
    EXPECT_EQ(printed(enough.log), "");
}

TEST(SetupReading, FluidNames)
{
    // Another spelling that is taken as water without a message, with water's density of 998.
    Read water({{"fluidName", "Water2"}});
    EXPECT_EQ(water.model.fluidName, "water");
    EXPECT_DOUBLE_EQ(water.model.referenceDensity.valueSI(), 998);
    EXPECT_EQ(printed(water.log), "");

    // An unknown name becomes "custom" with a warning. That fluid has no values to fall back on,
    // so each property the setup leaves out is then an error.
    Read oil({{"fluidName", "oil"}});
    EXPECT_EQ(oil.model.fluidName, "custom");
    EXPECT_TRUE(contains(oil.log, 'W', "Unknown fluid \"oil\", using \"custom\" instead.|FluidName"));
    EXPECT_TRUE(contains(oil.log, 'E', "Unknown dynamic viscosity.|DynamicViscosity"));
    EXPECT_TRUE(contains(oil.log, 'E', "Unknown reference desnity.|ReferenceDensity"));
    // A missing value stays NaN, which equals nothing, not even itself, so it needs isnan and not
    // a comparison.
    EXPECT_TRUE(std::isnan(oil.model.dynamicViscosity.valueSI()));
}

// Each case breaks one rule; the value "5_+%" is a relative one, refused wherever an absolute
// value is needed.
TEST(SetupReading, GeneralSettingChecks)
{
    const struct
    {
        Changes changes;
        // 'E' for an error, 'W' for a warning, after which the setting is still used in some form.
        char severity;
        const char* text;
    } cases[] = {
        {{{"scaleFactor", "5_+%"}}, 'E', "ScaleFactor must be absolute.|ScaleFactor"},
        {{{"numberOfReferenceFrames", "0"}}, 'E', "Invalid number of rotating frames for type \"fan\"|RotatingFrames"},
        {{{"numericalOrder", "third"}}, 'E',
         "Invalid numerical order \"third\", expected \"first\" or \"second\".|NumericalOrder"},
        {{{"transientWindow", "5_+%"}}, 'E', "Transient window must be absolute.|TransientWindow"},
        {{{"roughWalls", "yes"}, {"lowReWalls", "yes"}}, 'W',
         "Rough-wall and low-Reynold wall treatment modes are exclusive. Using the former only.|WallTurbulentBC"},
        {{{"referenceTemperature", "5_+%"}}, 'E', "Reference temperature must be absolute.|referenceTemperature"},
        {{{"cavitationRisk", "yes"}}, 'E',
         "Unknown reference temperature (keyword \"referenceTemperature\"): cavitation takes the fluid's vapour "
         "pressure at this temperature.|ReferenceTemperature"},
        {{{"transport", "magic"}}, 'E',
         "Invalid transport model \"magic\", expected \"constant\" or \"sutherland\".|Transport"},
        {{{"solverSteadyState", "mySolver"}}, 'W',
         "Using custom steady state solver: \"mySolver\" on your own risk. |SolverSteadyState"},
        {{{"physicalModel", "compressible"}, {"fluidName", "custom"}, {"dynamicViscosity", "1e-5_Pa.s"},
          {"referenceDensity", "1_kg/m^3"}},
         'E', "Molar weight not specified for unknown fluid.|MolarWeight"},
    };
    for (const auto& c : cases) {
        Read read(c.changes);
        EXPECT_TRUE(contains(read.log, c.severity, c.text)) << c.text << "\n" << printed(read.log);
    }
    // The digit is accepted as another way to write "second".
    Read second({{"numericalOrder", "2"}});
    EXPECT_EQ(second.model.numericalOrder, "second");
}

// Each speedline needs an entry of its own for the speed of a frame. The three readings give too
// few under one keyword, the right number, and too few under another, and the error names the
// keyword concerned.
TEST(SetupReading, AngularVelocities)
{
    const Changes rotating =
        Changes{{"numberOfSpeedlines", "2"}, {"2_numberOfPoints", "1"}, {"2_iterations", "500"}} + operatingPoints({1, 1});
    Changes one = rotating;
    one.push_back({"revolutions", "3000"});
    Read single(one);
    EXPECT_TRUE(contains(single.log, 'E', "Expected 2 entries for keyword \"1_revolutions\", found 1.|AngularVelocity"))
        << printed(single.log);
    // The list is filled up to two entries despite the error, so code that indexes it by speedline
    // stays within bounds; the added speed is 0.
    ASSERT_EQ(single.model.referenceFrames[0].angularVelocity.size(), 2u);
    EXPECT_DOUBLE_EQ(single.model.referenceFrames[0].angularVelocity[1].valueSI(), 0);

    Changes two = rotating;
    two.push_back({"revolutions", "3000 2000"});
    Read both(two);
    EXPECT_EQ(printed(both.log), "");
    const auto& speeds = both.model.referenceFrames[0].angularVelocity;
    ASSERT_EQ(speeds.size(), 2u);
    // The value keeps the unit it was given in, while valueSI converts: 2000 RPM is about 209.4
    // rad/s.
    EXPECT_EQ(speeds[0].strUnit(), "RPM");
    EXPECT_NEAR(speeds[1].valueSI(), 2000 * 2 * M_PI / 60, 1e-3);
    // The minimum is taken within a speedline, not across them: entry 0 belongs to 3000 RPM,
    // although speedline 2 turns slower at 2000.
    EXPECT_NEAR(both.model.minimumAngularSpeed[0], 3000 * 2 * M_PI / 60, 1e-3);

    Changes omega = rotating;
    omega.push_back({"1_referenceFrame-angularVelocity", "10_rad/s"});
    Read wrong(omega);
    EXPECT_TRUE(contains(wrong.log, 'E',
                         "Expected 2 entries for keyword \"1_referenceFrame-angularVelocity\", found 1.|AngularVelocity"));
}

// These counts decide how long the model's lists become, so they are checked before use. The large
// ones still fit a 32-bit int, so it is a limit on the count that refuses them, not a failed
// conversion. Speedlines fall back to 1, points and components to 0.
TEST(SetupReading, NegativeAndAbsurdCountsAreReportedAndReplaced)
{
    const struct
    {
        Changes changes;
        const char* text;
        int speedlines;
        int points;
        size_t components;
    } cases[] = {
        {{{"numberOfSpeedlines", "0"}}, "Invalid number of speedlines (0), using 1 instead.|Speedlines", 1, 1, 1},
        {{{"numberOfSpeedlines", "-4"}}, "Invalid number of speedlines (-4), using 1 instead.|Speedlines", 1, 1, 1},
        {{{"numberOfSpeedlines", "2000000000"}}, "Invalid number of speedlines (2000000000), using 1 instead.|Speedlines", 1,
         1, 1},
        {{{"1_numberOfPoints", "-3"}}, "Invalid number of points (-3) for speedline 1, using 0 instead.|NumberOfPoints", 1,
         0, 1},
        {{{"1_numberOfPoints", "999999999"}},
         "Invalid number of points (999999999) for speedline 1, using 0 instead.|NumberOfPoints", 1, 0, 1},
        {{{"numberOfRegions", "-2"}}, "Invalid number of components (-2), using 0 instead.|RegionInfoList", 1, 1, 0},
        {{{"numberOfRegions", "1000000000"}}, "Invalid number of components (1000000000), using 0 instead.|RegionInfoList",
         1, 1, 0},
    };
    for (const auto& c : cases) {
        Read read(c.changes);
        EXPECT_TRUE(contains(read.log, 'E', c.text)) << c.text << "\n" << printed(read.log);
        EXPECT_EQ(read.model.numberOfSpeedlines, c.speedlines);
        // Indexing entry 0 relies on there being a speedline even after a refused count, which the
        // fallback to 1 provides.
        EXPECT_EQ(read.model.numberOfPoints[0], c.points);
        EXPECT_EQ(read.model.components.size(), c.components);
    }
}

// The keyword opens a parenthesis and a bracket that it never closes, so it is no valid regular
// expression. It must neither throw nor hide the keywords around it.
TEST(SetupReading, MalformedPatternKeywordNeitherThrowsNorStops)
{
    Read read({{"1_(patch-[bad", "3"}});
    EXPECT_EQ(read.model.components.size(), 1u);
    EXPECT_EQ(read.model.iterations, (NYRAFile::PerPoint<int>{{500}}));
    EXPECT_EQ(printed(read.log), "");
}

// Reading starts from fresh lists each time. If a second reading added to the first, the component
// would have more than its 5 patches and the schedule more than its 2 end iterations.
TEST(SetupReading, ReadingTwiceLeavesNoDuplicatedLists)
{
    const std::string text = setupText(Changes{{"1_wall", "hub shroud"},
                                                {"hosts", "a:1"},
                                                {"numberOfSpeedlines", "2"},
                                                {"2_numberOfPoints", "1"},
                                                {"2_iterations", "500"}} +
                                        operatingPoints({1, 1}));
    DefaultsFile none("/nonexistent/etc/DuvaneDefaults.nyra");
    NYRAFile model;
    const Log first = model.readFromString(text);
    const Log second = model.readFromString(text);
    // Equal logs show that no message is lost, added or carried over by the second reading.
    EXPECT_EQ(first, second);
    EXPECT_EQ(model.components[0].patches.size(), 5u);  // in, blade and out of the base, hub, shroud
    EXPECT_EQ(model.hosts.size(), 1u);
    // Both points have 500 iterations, so the gcd and the gap are 500: speedline 2 runs from 1000
    // to 1500.
    EXPECT_EQ(model.allPointEndIterations, (std::vector<int>{500, 1500}));
    EXPECT_EQ(model.referenceFrames.size(), 1u);
}

TEST(SetupReading, DefaultsFileUnderTheSetup)
{
    testsupport::ScratchDir dir("duvane-setupread");
    {
        // The inner block closes the stream, so the text is on disk before anything reads the
        // file.
        std::ofstream out(dir / "DuvaneDefaults.nyra");
        out << "processors 2\nnumericalOrder second\n";
    }
    DefaultsFile site(dir / "DuvaneDefaults.nyra");
    // No setup is read yet: the next checks show that the constructor alone takes in the defaults.
    NYRAFile defaultsOnly;
    EXPECT_EQ(defaultsOnly.processors, 2);
    EXPECT_EQ(defaultsOnly.numericalOrder, "second");
    EXPECT_TRUE(defaultsOnly.unusedKeywords().empty());

    // Values of the setup win and the others stay: processors goes from 2 to 4, while the order
    // remains "second" because the setup does not give it.
    const Log log = defaultsOnly.readFromString(setupText({{"processors", "4"}, {"unknownKeyword", "1"}}));
    EXPECT_EQ(defaultsOnly.processors, 4);
    EXPECT_EQ(defaultsOnly.numericalOrder, "second");
    // Only the word the model does not know is left over; the keywords of the defaults file are
    // not listed.
    EXPECT_EQ(defaultsOnly.unusedKeywords(), (std::set<std::string>{"unknownKeyword"}));
}

namespace {
// Like the case setup: the shared reader holds the setup before the model is built over it.
class GivenSetup : public NYRAFile
{
public:
    // Inputfile is not a direct base, so this compiles only because it is a virtual one. The most
    // derived class constructs virtual bases first, so the tokens are in place when the
    // constructor of NYRAFile runs; without this initialiser the model would be built without the
    // setup.
    explicit GivenSetup(const DUVA::Inputfile& setup) : Inputfile(setup) {}
};
}  // namespace

// The same outcome as in the test before, with the order turned round: here the setup is present
// first, and the defaults must not replace its 4 processors by their 2.
TEST(SetupReading, GivenSetupOverlaysTheDefaults)
{
    testsupport::ScratchDir dir("duvane-setupread");
    {
        std::ofstream out(dir / "DuvaneDefaults.nyra");
        out << "processors 2\nnumericalOrder second\n";
    }
    DefaultsFile site(dir / "DuvaneDefaults.nyra");
    DUVA::Inputfile setup(nullptr);
    setup.readTokensFromString(setupText({{"processors", "4"}, {"unknownKeyword", "1"}}));
    // No reading call follows; everything checked below comes from construction.
    GivenSetup model(setup);
    EXPECT_EQ(model.processors, 4);
    EXPECT_EQ(model.numericalOrder, "second");
    EXPECT_EQ(model.unusedKeywords(), (std::set<std::string>{"unknownKeyword"}));
}

// Each entry must stay on one line whatever its text holds. A backslash is doubled and a line
// break becomes a backslash and an n, while quotes and bars pass unchanged.
TEST(SetupReading, ProblemLogAsLines)
{
    const Log log = {{'E', "Required keyword \"type\" with 1 entries is missing in the setup file."},
                     {'W', "Unknown fluid \"oil\", using \"custom\" instead.|FluidName"},
                     {'E', "Gap refinement level must be higher (patch \"a\\b\").\n|RegionInfoList[1]/Patches"}};
    EXPECT_EQ(NYRAFile::formatLog(log),
              "E|Required keyword \"type\" with 1 entries is missing in the setup file.\n"
              "W|Unknown fluid \"oil\", using \"custom\" instead.|FluidName\n"
              "E|Gap refinement level must be higher (patch \"a\\\\b\").\\n|RegionInfoList[1]/Patches\n");
    EXPECT_EQ(NYRAFile::formatLog({}), "");
}

// A lookup returns whether it found a value and writes it to its second argument, with messages
// going to the log.
TEST(SubstanceProperties, NamedFluids)
{
    Log log;
    double value = -1;
    EXPECT_TRUE(SubstanceProperties::Mu("water", value, log));
    EXPECT_DOUBLE_EQ(value, 0.001);
    // "custom" has no value of its own: the call returns false, logs nothing and leaves the 0.001
    // of the call before in place.
    EXPECT_FALSE(SubstanceProperties::Mu("custom", value, log));
    EXPECT_DOUBLE_EQ(value, 0.001);
    EXPECT_TRUE(log.empty());
    // Falling back to air's heat capacity still counts as found, so the caller learns of it only
    // from the warning.
    EXPECT_TRUE(SubstanceProperties::Cp("Air", value, log));
    EXPECT_DOUBLE_EQ(value, 1004);
    // Compares the whole log, so it must come before the calls below, which write to the same one.
    EXPECT_EQ(log, (Log{{'W', "No heat capacity defined for \"Air\" (keyword 'Cp'), using that of air."}}));
    double water = 0, air = 0;
    // The && skips the second lookup if the first fails; both must succeed, or two untouched zeros
    // would compare equal.
    EXPECT_TRUE(SubstanceProperties::Ts("water", water, log) && SubstanceProperties::Ts("air", air, log));
    EXPECT_EQ(water, air);
}
