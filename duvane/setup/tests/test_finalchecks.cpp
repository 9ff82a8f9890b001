// The bounding box, rotating components against the machine type, periodic segments, interface
// axes, the coupled velocity solver and the machine type against the physical model.
#include "ReportSetups.hpp"

using namespace reporttest;

namespace {

// Stands between a patch name and the number of its type: x_max listed under 1_inlet is reported
// with type 0, and bb_inlet listed under 1_wall with type 7.
const std::string wrongType = " has wrong type ";
const std::string allowedTypes =
    ". Allowed types are Inlet for \"bb_inlet\" patch, Outlet for \"bb_outlet\" and "
    "Wall/WallSlip/TranslationAMI/Symmetry for the others.|RegionInfoList[0]/Patches";
// Names no patch, so a changed symmetry list and a changed flow direction are expected to give the
// same text.
const std::string misfit =
    "Bounding box patches don't fit the flow direction. See manual for details.|RegionInfoList[0]/Patches";
// The location is the part of a message after the bar. Only entries at these locations are
// compared, so other entries that a changed box setup brings into the log do not fail the test. A
// box message at a new location goes unnoticed until it is added here.
const std::vector<std::string> boxLocations = {"BoundingBox", "RegionInfoList[0]/Patches",
                                               "RegionInfoList[0]/ReferenceFrames", "BoundingBoxPoint2"};

}  // namespace

// Each row changes a few keywords of box.nyra and gives the full list of entries expected at the
// box locations, so an extra message fails it just as a missing one does.
TEST(FinalChecks, BoundingBox)
{
    struct Case
    {
        Changes changes;
        Log expected;
    };
    // The flow direction and the side patches have to change together: minusY passes with z_max
    // and z_min as symmetry patches, whereas plusX alone, or y_max as a symmetry patch alone, is a
    // misfit.
    const std::vector<Case> cases = {
        {{}, {}},
        // The sides along the flow are never needed.
        {{{"1_wall", "x_max x_min z_max z_min"}}, {}},
        {{{"type", "turbine"}},
         {{'E', "Bounding box can be only used for simulation types \"virtualTunnel\", \"stator\", \"propeller\" and "
                "\"windTurbine\". Current type is \"turbine\".|BoundingBox"}}},
        {{{"1_symmetry", "y_max"}}, {{'E', misfit}}},
        {{{"flowDirection", "plusX"}}, {{'E', misfit}}},
        {{{"flowDirection", "minusY"}, {"1_symmetry", "z_max z_min"}}, {}},
        {{{"1_inlet", "bb_inlet x_max"}, {"1_wall", "x_min"}}, {{'E', "Bounding box patch x_max" + wrongType + "0" + allowedTypes}}},
        // A patch of the wrong type still counts as present.
        {{{"1_inlet", "x_max"}, {"1_wall", "bb_inlet x_min"}},
         {{'E', "Bounding box patch x_max" + wrongType + "0" + allowedTypes},
          {'E', "Bounding box patch bb_inlet" + wrongType + "7" + allowedTypes}}},
        {{{"1_2_patchFrame", "x_max"}},
         {{'E', "Bounding box patch x_max must have a static reference frame.|RegionInfoList[0]/Patches"}}},
        {{{"1_componentFrame", "2"}},
         {{'E', "If bounding box is used, first component must have a static reference frame."
                "|RegionInfoList[0]/ReferenceFrames"}}},
        {{{"boundingBox-point2", "1 0 1"}},
         {{'E', "Each coordinate of Bounding Box Point 2 must be different from the one of Bounding Box "
                "Point 1.|BoundingBoxPoint2"}}},
    };
    for (const auto& c : cases) {
        Read r(c.changes, "box.nyra");
        // front() needs at least one change, so the unchanged row gets a name of its own; the
        // other rows are known by their first keyword.
        const std::string name = c.changes.empty() ? "clean" : c.changes.front().first;
        EXPECT_EQ(printed(at(r.log, boxLocations)), printed(c.expected)) << name;
    }

    // A box study without any component is refused elsewhere and must not be examined here.
    Read empty({{"numberOfRegions", "0"}}, "box.nyra");
    // The filter keeps to the box locations, so a refusal reported at another location does not
    // disturb the empty result.
    EXPECT_EQ(printed(at(empty.log, boxLocations)), "");
}

TEST(FinalChecks, RotatingComponentsAgainstTheMachineType)
{
    const std::string none = "No rotating component given. Only the \"stator\" or \"virtualTunnel\" simulation type "
                             "can be used without a rotating component.|RegionInfoList";
    // Stops frame 2 from rotating and moves component 2 into frame 1, which leaves no rotating
    // component; the rows then vary only the machine type.
    const Changes noRotation = {{"2_referenceFrame-rotating", "no"}, {"2_componentFrame", "1"}};
    struct Case
    {
        Changes changes;
        Log expected;
    };
    // The unchanged setup has a rotating component and passes. Without one, a pump is refused and
    // a virtualTunnel accepted.
    const std::vector<Case> cases = {
        {{}, {}},
        {with(noRotation, {{"type", "pump"}}), {{'E', none}}},
        {with(noRotation, {{"type", "virtualTunnel"}}), {}},
    };
    for (const auto& c : cases) {
        Read r(c.changes);
        EXPECT_EQ(printed(at(r.log, {"RegionInfoList"})), printed(c.expected));
    }

    // Reading a stator drops its rotating frames, so a rotating component can only come from elsewhere.
    Read r({});
    // Set after the reading, when the rotating frames are already in the model, so component 2
    // still rotates when the check runs.
    r.model.machineType = "stator";
    Log log;
    // Called directly with an empty log, so everything in it comes from this check and no filter
    // by location is needed.
    r.model.checkComponentsTogether(log);
    EXPECT_EQ(printed(log), printed({{'E', "The \"stator\" simulation type mustn't contain any rotating component "
                                           "(but component #2 is set as rotating).|RegionInfoList"}}));
}

TEST(FinalChecks, PeriodicSegmentsAndInterfaceAxes)
{
    // Expected for 3.5 segments. One mixing plane between components 1 and 2 lifts the demand for
    // a whole number, but not in a transient study.
    const std::string wholeSegments =
        "Only integer number of segments can be used with zero mixing planes.|RegionInfoList[2]/NumberOfPeriodicSegments";
    // Adds a third frame with the axis 0 0 -1. A patch put into it by 1_3_patchFrame conflicts
    // with the axis of component 2, whereas one put into frame 2 by 1_2_patchFrame does not.
    const Changes opposite = {{"numberOfReferenceFrames", "3"},
                              {"3_referenceFrame-rotating", "yes"},
                              {"3_referenceFrame-axis", "0 0 -1"},
                              {"3_referenceFrame-angularVelocity", "500_RPM"}};
    struct Case
    {
        Changes changes;
        bool periodicAMI;
        bool coupled;
        Log expected;
    };
    // periodicAMI depends on both segments and mixing planes: 3.5 segments alone give true, one
    // mixing plane makes it false, and a transient study makes it true again. A rotationAMI list
    // with a single segment leaves it false and brings a warning; with 2 segments it is true and
    // quiet. coupled turns false once there is a symmetry patch, and the last row shows that this
    // needs no empty patch beside it.
    const std::vector<Case> cases = {
        {{}, false, true, {}},
        {{{"2_numberOfPeriodicSegments", "3.5"}}, true, true, {{'E', wholeSegments}}},
        {{{"2_numberOfPeriodicSegments", "3.5"}, {"1_2_numberOfMixingPlanes", "1"}}, false, true, {}},
        {{{"2_numberOfPeriodicSegments", "3.5"}, {"1_2_numberOfMixingPlanes", "1"}, {"transient", "yes"}},
         true,
         true,
         {{'E', wholeSegments}}},
        {{{"2_rotationAMI", "a b"}},
         false,
         true,
         {{'W', "Number of periodic segments in component #2 cannot be 1, if there are some \"rotationalAMI\" "
                "patches.|RegionInfoList[2]/NumberOfPeriodicSegments"}}},
        {{{"2_rotationAMI", "a b"}, {"2_numberOfPeriodicSegments", "2"}}, true, true, {}},
        {with(opposite, {{"1_3_patchFrame", "toWheel"}}),
         false,
         true,
         {{'E', "Patches forming interface between components 2 and 1 must all use the same axis!"
                "|RegionInfoList[2]/Patches"}}},
        // Equal axes: frames may differ otherwise.
        {{{"1_2_patchFrame", "toWheel"}}, false, true, {}},
        {{{"1_symmetry", "side"}, {"2_empty", "front"}}, false, false, {}},
        {{{"1_symmetry", "side"}, {"2_numberOfPeriodicSegments", "2"}},
         true,
         false,
         {{'E', "Patch type \"symmetry\" cannot be used with periodicAMI (= use of periodic segments)."
                "|RegionInfoList[1]/Patches"}}},
    };
    // Segment messages and patch messages are watched for both components, so one reported for the
    // wrong component fails the row too.
    const std::vector<std::string> locations = {"RegionInfoList[1]/NumberOfPeriodicSegments",
                                                "RegionInfoList[2]/NumberOfPeriodicSegments",
                                                "RegionInfoList[1]/Patches", "RegionInfoList[2]/Patches"};
    for (const auto& c : cases) {
        Read r(c.changes);
        const std::string name = c.changes.empty() ? "clean" : c.changes.front().first;
        EXPECT_EQ(printed(at(r.log, locations)), printed(c.expected)) << name;
        // The two flags are checked in the rows with errors as well, because an error in the log
        // does not keep the reading from setting them.
        EXPECT_EQ(r.model.usesPeriodicAMI, c.periodicAMI) << name;
        EXPECT_EQ(r.model.coupledVelocitySolver, c.coupled) << name;
    }
}

TEST(FinalChecks, MachineTypeAgainstPhysicalModel)
{
    // A compressor or turbine is refused on its type alone, so the physical model of the unchanged
    // setup is not compressible. The unchanged machine type is quiet with that model and with the
    // compressible one.
    const std::vector<std::pair<Changes, Log>> cases = {
        {{{"type", "compressor"}}, {{'E', "Compressor must have \"compressible\" physical model.|PhysicalModel"}}},
        {{{"type", "turbine"}}, {{'E', "Turbine must have \"compressible\" physical model.|PhysicalModel"}}},
        {{{"type", "pump"}, {"physicalModel", "compressible"}},
         {{'E', "Pump must have \"incompressible\" physical model.|PhysicalModel"}}},
        {{{"type", "waterTurbine"}, {"physicalModel", "heatTransfer"}},
         {{'E', "Water turbine must have \"incompressible\" physical model.|PhysicalModel"}}},
        {{{"physicalModel", "compressible"}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // The first of the pair holds the changes, the second the entries expected at the
        // PhysicalModel location.
        Read r(c.first);
        EXPECT_EQ(printed(at(r.log, {"PhysicalModel"})), printed(c.second));
    }
}

// The expected ranges follow one sum for a point of n iterations: the averages start at the later
// of n - window + 1 and n / 2 + 1, in whole numbers. For n = 500 and a window of 251 these are 250
// and 251, hence iterations 251 to 500. For n = 21 and a window of 100 the second one decides and
// gives 11 to 21.
TEST(FinalChecks, AveragingWindowLongerThanAPoint)
{
    const std::string location = "AveragingWindow";
    struct Case
    {
        Changes changes;
        Log expected;
    };
    // A point is too short when its averages would start at iteration 10 or earlier: 19 iterations
    // start at 10 and are too short, 20 start at 11 and are not. The window matters here too: with
    // a window of 1, a point of 12 iterations uses only iteration 12 and is quiet, while one of 10
    // uses iteration 10 and is warned about. Points with the same finding share a warning within
    // their speedline, and another speedline gets its own.
    const std::vector<Case> cases = {
        // The default window of 100 within points of 500 iterations; a window up to half a point
        // is kept, a longer one is shortened to that half.
        {{}, {}},
        {{{"averagingWindow", "250"}}, {}},
        {{{"averagingWindow", "251"}},
         {{'W', "The averaging window of 251 iterations (keyword \"averagingWindow\") is longer than half of point #1 "
                "of speedline 1 (500 iterations): the reported averages of that point cover its iterations 251 to "
                "500, its last half, never its start.|AveragingWindow"}}},
        {{{"averagingWindow", "499"}},
         {{'W', "The averaging window of 499 iterations (keyword \"averagingWindow\") is longer than half of point #1 "
                "of speedline 1 (500 iterations): the reported averages of that point cover its iterations 251 to "
                "500, its last half, never its start.|AveragingWindow"}}},
        {{{"1_numberOfPoints", "3"}, {"1_iterations", "150 300 160"}},
         {{'W', "The averaging window of 100 iterations (keyword \"averagingWindow\") is longer than half of points "
                "#1 (150 iterations) and #3 (160 iterations) of speedline 1: the reported averages of each cover the "
                "last half of its iterations (76 to 150 of #1 and 81 to 160 of #3), never its start."
                "|AveragingWindow"}}},
        // Points too short to leave out their first 10 iterations: their values are those of
        // their starts, in a warning of their own.
        {{{"1_numberOfPoints", "4"}, {"1_iterations", "150 19 3 21"}},
         {{'W', "The averaging window of 100 iterations (keyword \"averagingWindow\") is longer than half of points "
                "#1 (150 iterations) and #4 (21 iterations) of speedline 1: the reported averages of each cover the "
                "last half of its iterations (76 to 150 of #1 and 11 to 21 of #4), never its start.|AveragingWindow"},
          {'W', "Points #2 (19 iterations) and #3 (3 iterations) of speedline 1 are too short for averages that leave "
                "out their starts (their first 10 iterations): their reported values, the means of iterations 10 to "
                "19 of #2 and 2 to 3 of #3, are those of an unconverged start.|AveragingWindow"}}},
        {{{"1_numberOfPoints", "1"}, {"1_iterations", "1"}},
         {{'W', "Point #1 of speedline 1 (1 iteration) is too short for averages that leave out its start (its first "
                "10 iterations): its reported values, the means of its iteration 1, are those of an unconverged "
                "start.|AveragingWindow"}}},
        {{{"1_numberOfPoints", "1"}, {"1_iterations", "3"}, {"averagingWindow", "20"}},
         {{'W', "Point #1 of speedline 1 (3 iterations) is too short for averages that leave out its start (its first "
                "10 iterations): its reported values, the means of its iterations 2 to 3, are those of an unconverged "
                "start.|AveragingWindow"}}},
        {{{"1_numberOfPoints", "1"}, {"1_iterations", "12"}, {"averagingWindow", "1"}}, {}},
        {{{"1_numberOfPoints", "1"}, {"1_iterations", "10"}, {"averagingWindow", "1"}},
         {{'W', "Point #1 of speedline 1 (10 iterations) is too short for averages that leave out its start (its first "
                "10 iterations): its reported values, the means of its iteration 10, are those of an unconverged "
                "start.|AveragingWindow"}}},
        {{{"numberOfSpeedlines", "2"}, {"1_numberOfPoints", "2"}, {"1_iterations", "50 200"},
          {"2_numberOfPoints", "2"}, {"2_iterations", "30 40"},
          {"2_referenceFrame-angularVelocity", "1000_RPM 2000_RPM"},
          {"1_inletBoundaryCondition-1_massFlowRate", "1_kg/s 1_kg/s 1_kg/s 1_kg/s"},
          {"1_outletBoundaryCondition-1_fixedPressure", "0_Pa 0_Pa 0_Pa 0_Pa"}},
         {{'W', "The averaging window of 100 iterations (keyword \"averagingWindow\") is longer than half of point #1 "
                "of speedline 1 (50 iterations): the reported averages of that point cover its iterations 26 to 50, "
                "its last half, never its start.|AveragingWindow"},
          {'W', "The averaging window of 100 iterations (keyword \"averagingWindow\") is longer than half of points "
                "#1 (30 iterations) and #2 (40 iterations) of speedline 2: the reported averages of each cover the "
                "last half of its iterations (16 to 30 of #1 and 21 to 40 of #2), never its start.|AveragingWindow"}}},
        {{{"1_numberOfPoints", "2"}, {"1_iterations", "20 20"}, {"averagingWindow", "20"}},
         {{'W', "The averaging window of 20 iterations (keyword \"averagingWindow\") is longer than half of points "
                "#1 (20 iterations) and #2 (20 iterations) of speedline 1: the reported averages of each cover the "
                "last half of its iterations (11 to 20 of #1 and 11 to 20 of #2), never its start.|AveragingWindow"}}},
        {{{"1_numberOfPoints", "2"}, {"1_iterations", "20 20"}, {"averagingWindow", "10"}}, {}},
        {{{"averagingWindow", "1"}}, {}},
        {{{"averagingWindow", "0"}},
         {{'E', "The averaging window (keyword \"averagingWindow\") must be at least 1 iteration, not 0."
                "|AveragingWindow"}}},
        {{{"averagingWindow", "-5"}},
         {{'E', "The averaging window (keyword \"averagingWindow\") must be at least 1 iteration, not -5."
                "|AveragingWindow"}}},
    };
    for (const auto& c : cases) {
        Read r(c.changes);
        // Many rows begin with the same keyword, so the value of the last change names the row;
        // back() needs at least one change, hence the separate name for the unchanged row.
        EXPECT_EQ(printed(at(r.log, {location})), printed(c.expected))
            << (c.changes.empty() ? "clean" : c.changes.back().second);
    }
}

// A window that does not convert, or lies beyond an int, is refused with the conversion error
// alone: no second error about the value it would have been read as.
TEST(FinalChecks, AveragingWindowThatDoesNotConvertIsRefusedOnce)
{
    // Two of the values lie one beyond either end of a 32-bit int. "12x" begins as a number, so
    // converting only its leading digits would wrongly accept it.
    for (const char* value : {"abc", "2147483648", "-2147483649", "12x"}) {
        Read r({{"averagingWindow", value}});
        // Gathers whatever mentions the keyword, of any severity and at any location, so a second
        // message about the window makes the comparison below fail.
        Log said;
        for (const auto& entry : r.log)
            if (entry.second.find("averagingWindow") != std::string::npos) said.push_back(entry);
        EXPECT_EQ(printed(said), printed(Log{{'E', "Failed to convert entry \"" + std::string(value) +
                                                       "\" (keyword \"averagingWindow\") to expected data type."}}))
            << value;
    }
    // The largest int is still accepted, one below the refused 2147483648, and reaches the model
    // unchanged.
    Read largest({{"averagingWindow", "2147483647"}});
    EXPECT_EQ(largest.model.averagingWindow, 2147483647);

    // On points the default window would reach into, nothing speaks of the window standing in for
    // a refused one or of the iteration standing in for a refused point length: each error alone.
    struct Case
    {
        Changes changes;
        std::string error;
    };
    // Half of 80 iterations is 40, so the default window of 100 in place of the refused 2.5 would
    // bring a warning for both points. In the last row the window of 20 fits within that half,
    // which leaves the point of 0 iterations as the one cause for a message.
    const std::vector<Case> cases = {
        {{{"1_numberOfPoints", "2"}, {"1_iterations", "80 80"}, {"averagingWindow", "2.5"}},
         "Failed to convert entry \"2.5\" (keyword \"averagingWindow\") to expected data type."},
        {{{"1_numberOfPoints", "2"}, {"1_iterations", "80 80"}, {"averagingWindow", "99999999999"}},
         "Failed to convert entry \"99999999999\" (keyword \"averagingWindow\") to expected data type."},
        {{{"1_numberOfPoints", "2"}, {"1_iterations", "0 80"}, {"averagingWindow", "20"}},
         "Point #1 of speedline 1 has 0 iterations (keyword \"1_iterations\"); every point needs at least 1."},
    };
    for (const auto& c : cases) {
        Read r(c.changes);
        Log said;
        // The two word parts cover messages about the window and about point lengths, so a
        // follow-up message of either kind is counted.
        for (const auto& entry : r.log)
            if (entry.second.find("averag") != std::string::npos || entry.second.find("iteration") != std::string::npos)
                said.push_back(entry);
        // Has to end the test when nothing was gathered, because front() on an empty log is
        // undefined.
        ASSERT_FALSE(said.empty()) << c.error;
        EXPECT_EQ(said.size(), 1u) << printed(said);
        EXPECT_EQ(said.front().first, 'E');
        // Compares only as many characters as the expected text has, so the location after it is
        // left open. substr() takes a shorter message as it is, and the comparison then fails
        // normally.
        EXPECT_EQ(said.front().second.substr(0, c.error.size()), c.error) << printed(said);
    }
}

// A setup that sets hosts: one warning that they are kept but not used for the launch.
TEST(FinalChecks, HostsAreSaidToBeUnused)
{
    // The message quotes the hosts just as the keyword gives them, both entries within one pair of
    // quotes.
    const std::string unused =
        "The hosts \"nodeA:1 nodeB:1\" (keyword \"hosts\") are kept in the setup but not used for the launch: "
        "every parallel run starts its processes on this machine, unless Open MPI's own hostfile "
        "(OMPI_MCA_orte_default_hostfile) or a scheduler's allocation places them.|Hosts";
    // Both setups ask for two processors, so the hosts line is the one difference between the
    // warning here and the silence below.
    Read set({{"processors", "2"}, {"hosts", "nodeA:1 nodeB:1"}});
    EXPECT_EQ(printed(at(set.log, {"Hosts"})), printed(Log{{'W', unused}}));
    Read none({{"processors", "2"}});
    EXPECT_EQ(printed(at(none.log, {"Hosts"})), "");
}

// A setup that asks for a binding to cores: one warning that the launch binds no process. "no" and
// a setup that leaves it out are quiet, and the model written back gives only "no".
TEST(FinalChecks, BindingToCoresIsSaidToBeUnused)
{
    const std::string unused =
        "\"bindToCore yes\" is kept in the setup but not used for the launch: every parallel run starts its "
        "processes bound to no core (mpiexec --bind-to none).|BindToCore";
    // warnings holds the printed log, empty where none is expected, and written tells whether the
    // keyword appears in the text made from the model. An empty value acts as if the keyword were
    // left out: no warning, and nothing written.
    const struct
    {
        const char* value;
        std::string warnings;
        bool written;
    } cases[] = {{"yes", printed(Log{{'W', unused}}), false}, {"true", printed(Log{{'W', unused}}), false},
                 {"no", "", true}, {"", "", false}};
    for (const auto& c : cases) {
        Read r({{"processors", "2"}, {"bindToCore", c.value}});
        EXPECT_EQ(printed(at(r.log, {"BindToCore"})), c.warnings) << c.value;
        // The tokens hold what was read until the model is written into them, so this has to come
        // before the text is taken.
        r.model.writeToTokens("");
        const std::string text = r.model.tokensToText();
        EXPECT_EQ(text.find("bindToCore") != std::string::npos, c.written) << c.value << "\n" << text;
        NYRAFile again;  // without a defaults file, as r's model
        const Log log = again.readFromString(text);
        EXPECT_EQ(printed(at(log, {"BindToCore"})), "") << c.value;
        // For "yes" the text lacks the keyword, so this equality means that a setup asking for the
        // binding and one that leaves it out end with the same value in the model.
        EXPECT_EQ(again.bindToCore, r.model.bindToCore) << c.value;
    }
}

TEST(FinalChecks, TransientWindowLongerThanHalfAPoint)
{
    const std::string location = "TransientWindow";
    // One revolution at 1000 RPM lasts 0.06 s, at 2000 RPM 0.03 s.
    const auto warning = [](const std::string& window, int point, int speedline, const std::string& duration,
                            const std::string& half) {
        // Window, duration and half come in as text because the exact wording is compared, digits
        // included: half of 0.015 s has to appear as 0.0075.
        return Log{{'W', "The transient window of " + window + " s (keyword \"transientWindow\") is longer than "
                             "half of transient point #" + std::to_string(point) + " of speedline " +
                             std::to_string(speedline) + " (" + duration + " s): the reported averages of that point "
                             "cover its times " + half + " to " + duration + " s, its last half, never its start."
                             "|TransientWindow"}};
    };
    // Takes the list of points ready-made, since its joining words depend on their number: two
    // points are joined by "and", three have a comma before that.
    const auto several = [](const std::string& window, const std::string& points) {
        return Log{{'W', "The transient window of " + window + " s (keyword \"transientWindow\") is longer than "
                             "half of transient " + points +
                             ": the reported averages of each cover the last half of its time, never its start."
                             "|TransientWindow"}};
    };
    // The speeds of 1000 and 2000 RPM give the speedlines different default windows. Mass flow
    // rate and pressure have two values, one for the single point of either speedline.
    const Changes twoSpeedlines = {{"numberOfSpeedlines", "2"},
                                   {"2_numberOfPoints", "1"},
                                   {"2_iterations", "500"},
                                   {"2_referenceFrame-angularVelocity", "1000_RPM 2000_RPM"},
                                   {"1_inletBoundaryCondition-1_massFlowRate", "1_kg/s 1_kg/s"},
                                   {"1_outletBoundaryCondition-1_fixedPressure", "0_Pa 0_Pa"},
                                   {"transient", "yes"}};
    struct Case
    {
        Changes changes;
        Log expected;
    };
    // Revolutions are turned into seconds first: at 1000 RPM, 0.1 revolutions last 0.006 s, and
    // half of that, 0.003 s, is shorter than the window of 0.06 s. Two revolutions last 0.12 s;
    // their half equals the window, which is still accepted. A window of 0.5_revolutions is 0.03 s
    // and too long for a point of 0.02 s, whose half is 0.01 s.
    const std::vector<Case> cases = {
        // A steady study has no transient point.
        {{{"1_transientRevolutions", "0.1"}}, {}},
        // The default window of one revolution.
        {{{"transient", "yes"}, {"1_transientRevolutions", "0.1"}}, warning("0.06", 1, 1, "0.006", "0.003")},
        {{{"transient", "yes"}, {"1_transientRevolutions", "1"}}, warning("0.06", 1, 1, "0.06", "0.03")},
        {{{"transient", "yes"}, {"1_transientRevolutions", "2"}}, {}},
        {{{"transient", "yes"}, {"transientWindow", "0.01_s"}, {"1_transientTimes", "0.02_s"}}, {}},
        {{{"transient", "yes"}, {"transientWindow", "0.01_s"}, {"1_transientTimes", "0.015_s"}},
         warning("0.01", 1, 1, "0.015", "0.0075")},
        {{{"transient", "yes"}, {"transientWindow", "0.01_s"}, {"1_transientTimes", "0.005_s"}},
         warning("0.01", 1, 1, "0.005", "0.0025")},
        {{{"transient", "yes"}, {"transientWindow", "0.5_revolutions"}, {"1_transientTimes", "0.02_s"}},
         warning("0.03", 1, 1, "0.02", "0.01")},
        // Every short point of a speedline in one warning.
        {{{"transient", "yes"}, {"1_numberOfPoints", "3"}, {"1_iterations", "500 500 500"},
          {"1_inletBoundaryCondition-1_massFlowRate", "1_kg/s 1_kg/s 1_kg/s"},
          {"1_outletBoundaryCondition-1_fixedPressure", "0_Pa 0_Pa 0_Pa"}, {"1_transientRevolutions", "2 0.5 0.25"}},
         several("0.06", "points #2 (0.03 s) and #3 (0.015 s) of speedline 1")},
        {{{"transient", "yes"}, {"1_numberOfPoints", "3"}, {"1_iterations", "500 500 500"},
          {"1_inletBoundaryCondition-1_massFlowRate", "1_kg/s 1_kg/s 1_kg/s"},
          {"1_outletBoundaryCondition-1_fixedPressure", "0_Pa 0_Pa 0_Pa"}, {"1_transientRevolutions", "0.1 0.1 0.1"}},
         several("0.06", "points #1 (0.006 s), #2 (0.006 s) and #3 (0.006 s) of speedline 1")},
        {{{"transient", "yes"}, {"1_numberOfPoints", "2"}, {"1_iterations", "500 500"},
          {"1_inletBoundaryCondition-1_massFlowRate", "1_kg/s 1_kg/s"},
          {"1_outletBoundaryCondition-1_fixedPressure", "0_Pa 0_Pa"}, {"1_transientRevolutions", "0.1 0.1"}},
         several("0.06", "points #1 (0.006 s) and #2 (0.006 s) of speedline 1")},
        // Each speedline's window at its own speed: 0.06 s against 0.05 s, 0.03 s against 0.02 s.
        {testsupport::with(twoSpeedlines, Changes{{"1_transientTimes", "0.05_s"}, {"2_transientTimes", "0.02_s"}}),
         [&] {
             // The lambda is called on the spot to join two one-entry logs, since either speedline
             // has a warning of its own; they are expected in the order of the speedlines.
             Log both = warning("0.06", 1, 1, "0.05", "0.025");
             for (const auto& entry : warning("0.03", 1, 2, "0.02", "0.01")) both.push_back(entry);
             return both;
         }()},
        {testsupport::with(twoSpeedlines, Changes{{"1_transientTimes", "0.12_s"}, {"2_transientTimes", "0.06_s"}}), {}},
    };
    for (const auto& c : cases) {
        Read r(c.changes);
        std::string name;
        // Many rows share their first keyword, so the name printed on a failure spells out all
        // changes of the row.
        for (const auto& change : c.changes) name += change.first + "=" + change.second + " ";
        EXPECT_EQ(printed(at(r.log, {location})), printed(c.expected)) << name;
    }
}
