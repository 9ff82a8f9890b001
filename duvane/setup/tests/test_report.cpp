// Report quantity and units, efficiency probes, blade-to-blade views, report sections, the
// derived column shift, and reading one setup twice.
#include "ReportSetups.hpp"

using namespace reporttest;

namespace {

// E7, E8 and E9 spell out the whole message, hint included, so these expectations do not depend on
// hint() below. The part behind the last | is the location, the same word the tests hand to at().
const std::string E7 =
    "No inlet patches found for efficiency probe #1. Either explicitly select inlet patches for calculation of the "
    "efficiency, or define inlet patches in the components setup."
    " Patches are given as component:patch with the keyword \"1_efficiencyProbe-inletPatches\", e.g. "
    "\"1_efficiencyProbe-inletPatches 1:inlet\".|Efficiencies";
const std::string E8 =
    "No torque patches found for efficiency probe #1. Either explicitly select torque patches for calculation of the "
    "efficiency, or define blade patches in some rotating component."
    " Patches are given as component:patch with the keyword \"1_efficiencyProbe-torquePatches\", e.g. "
    "\"1_efficiencyProbe-torquePatches 1:blade\".|Efficiencies";
const std::string E9 =
    "No outlet patches found for efficiency probe #1. Either explicitly select outlet patches for calculation of the "
    "efficiency, or define outlet patches in the components setup."
    " Patches are given as component:patch with the keyword \"1_efficiencyProbe-outletPatches\", e.g. "
    "\"1_efficiencyProbe-outletPatches 1:outlet\".|Efficiencies";
// The message of probe 2 in place of probe 1.
std::string ofProbe2(std::string text)
{
    // A 1 changes only behind # or in front of _, so "#1" becomes "#2" and "1_efficiencyProbe"
    // becomes "2_efficiencyProbe", while the component number in "1:blade" stays. The at > 0 test
    // has to come first, because at - 1 would wrap round for a 1 at the very start of the text.
    for (size_t at = text.find('1'); at != std::string::npos; at = text.find('1', at + 1))
        if ((at > 0 && text[at - 1] == '#') || text.compare(at, 2, "1_") == 0) text[at] = '2';
    return text;
}

// The hint that ends the messages about a side's patches of probe 1.
std::string hint(const std::string& side, const std::string& example)
{
    // The keyword is used twice, once as the name and once inside the example. hint("torque",
    // "blade") ends with "1_efficiencyProbe-torquePatches 1:blade", just as E8 does. The location
    // is already part of the result, so nothing may be appended behind it.
    const std::string key = "1_efficiencyProbe-" + side + "Patches";
    return " Patches are given as component:patch with the keyword \"" + key + "\", e.g. \"" + key + " 1:" + example +
           "\".|Efficiencies";
}

// Frame 2 stops rotating and component 2 moves to frame 1. The cases that use this expect the
// automatic searches to find neither a torque patch nor an unwrap mesh.
const Changes noRotation = {{"2_referenceFrame-rotating", "no"}, {"2_componentFrame", "1"}};
// Frame 3 rotates about the opposite axis; component 1 in it.
const Changes twoAxes = {{"numberOfReferenceFrames", "3"},    {"3_referenceFrame-rotating", "yes"},
                         {"3_referenceFrame-axis", "0 0 -1"}, {"3_referenceFrame-angularVelocity", "500_RPM"},
                         {"1_componentFrame", "3"},           {"1_wheelDiameter", "0.3"}};
// Freestream interfaces both ways between the two components.
const Changes freestream = {{"1_2_freestreamInterface", "fs"}, {"2_1_freestreamInterface", "fsBack"}};

}  // namespace

TEST(Report, QuantityAndUnits)
{
    struct Case
    {
        Changes changes;
        Log expected;
    };
    // The expected entries follow the order of the locations list below, not that of the changed
    // keywords: velocity is changed first in the last case, yet its error comes last. A relative
    // unit such as 10_+% is an error for each of the five units, whereas 1_bar passes. The
    // quantity is case sensitive, so "Velocity" is rejected and "velocity" accepted.
    const std::vector<Case> cases = {
        {{{"reportQuantity", "velocity"}, {"reportUnit-pressure", "1_bar"}}, {}},
        {{{"reportQuantity", "Velocity"}},
         {{'E', "Invalid report quantity: Velocity. Options are: \"flowRate\" and \"velocity\"\n |ReportQuantity"}}},
        {{{"reportUnit-velocity", "1_+%"}, {"reportUnit-pressure", "10_+%"}, {"reportUnit-temperature", "1_+%"},
          {"reportUnit-massFlowRate", "1_+%"}, {"reportUnit-volumetricFlowRate", "1_+%"}},
         {{'E', "Report pressure unit must be absolute.|ReportPressure"},
          {'E', "Report temperature unit must be absolute.|reportTemperature"},
          {'E', "Report mass flow rate unit must be absolute.|ReportMassFlowRate"},
          {'E', "Report volumetric flow rate unit must be absolute.|ReportVolumetricFlowRate"},
          {'E', "Report velocity unit must be absolute.|ReportVelocity"}}},
    };
    // These names are spelled exactly as behind the | of the messages, including the lower-case r
    // of reportTemperature.
    const std::vector<std::string> locations = {"ReportQuantity", "ReportPressure", "reportTemperature",
                                                "ReportMassFlowRate", "ReportVolumetricFlowRate", "ReportVelocity"};
    for (const auto& c : cases) {
        Read r(c.changes);
        EXPECT_EQ(printed(at(r.log, locations)), printed(c.expected));
        // This and the two checks after it hold for rejected settings too: an error in the log
        // must still leave a known quantity and absolute units in the model.
        EXPECT_TRUE(r.model.reportQuantity == "flowRate" || r.model.reportQuantity == "velocity");
        EXPECT_FALSE(r.model.reportUnitPressure.fractional());
        EXPECT_FALSE(r.model.reportUnitVelocity.fractional());
    }
    // A rejected quantity falls back to flowRate and does not keep the units from being read:
    // 1_bar still arrives as 100000 in SI.
    Read r({{"reportQuantity", "Velocity"}, {"reportUnit-pressure", "1_bar"}});
    EXPECT_EQ(r.model.reportQuantity, "flowRate");
    EXPECT_DOUBLE_EQ(r.model.reportUnitPressure.valueSI(), 100000);
    Read d({});
    EXPECT_DOUBLE_EQ(d.model.reportUnitMassFlowRate.valueSI(), 1);
    EXPECT_DOUBLE_EQ(d.model.reportUnitTemperature.valueSI(), 1);
}

TEST(Report, EfficiencyProbesWithAutomaticPatchLists)
{
    Read r({});
    // The unchanged setup reads without a single log entry, so whatever the other tests find in
    // the log comes from the changes of their case.
    EXPECT_EQ(printed(r.log), "");
    // An ASSERT, because the next line indexes the list and would read past its end if it were
    // empty.
    ASSERT_EQ(r.model.efficiencyProbes.size(), 1u);
    const auto& probe = r.model.efficiencyProbes[0];
    // No probe keyword is changed here, so the three lists come from the automatic search: the
    // inlet from component 1, the blade and the outlet from component 2.
    EXPECT_EQ(probe.inletPatches, std::vector<std::string>{"1:in"});
    EXPECT_EQ(probe.torquePatches, std::vector<std::string>{"2:blade"});
    EXPECT_EQ(probe.outletPatches, std::vector<std::string>{"2:out"});
    // The case names stand for the same patches, built from component name, patch name and kind:
    // 1:in becomes duct_in_inlet and 2:blade becomes wheel_blade_wall.
    EXPECT_EQ(probe.inletCasePatches, std::vector<std::string>{"duct_in_inlet"});
    EXPECT_EQ(probe.torqueCasePatches, std::vector<std::string>{"wheel_blade_wall"});
    EXPECT_EQ(probe.outletCasePatches, std::vector<std::string>{"wheel_out_outlet"});
    EXPECT_EQ(probe.inletSegments, std::vector<double>{1});
    EXPECT_TRUE(probe.convergenceCheck && probe.monitored && probe.fluxWeighted);

    // Probe 2 measures at the interface between the two components, in through 2:fromDuct and out
    // through 1:toWheel. Its inlet uses the long keyword and its outlet the short one, so both
    // spellings are read within one probe.
    Read two({{"numberOfEfficiencyProbes", "2"}, {"2_efficiencyProbe-inletPatches", "2:fromDuct"},
              {"2_outletPatches", "1:toWheel"}, {"2_efficiencyProbe-monitored", "no"},
              {"2_numberOfPeriodicSegments", "3"}, {"1_2_numberOfMixingPlanes", "1"}});
    ASSERT_EQ(two.model.efficiencyProbes.size(), 2u);
    const auto& second = two.model.efficiencyProbes[1];
    // An interface patch is named after both components, its own first: 2:fromDuct lies on the
    // wheel and gives interface_wheel_duct, 1:toWheel gives interface_duct_wheel. The log is
    // printed on failure because a rejected patch would leave its reason there.
    EXPECT_EQ(second.inletCasePatches, std::vector<std::string>{"interface_wheel_duct_mxp_inlet"})
        << printed(two.log);
    EXPECT_EQ(second.outletCasePatches, std::vector<std::string>{"interface_duct_wheel_mxp_outlet"});
    // Component 2 has 3 periodic segments, and the inlet and torque patches of this probe belong
    // to it, so each list holds a single 3.
    EXPECT_EQ(second.inletSegments, std::vector<double>{3});
    EXPECT_EQ(second.torqueSegments, std::vector<double>{3});
    EXPECT_FALSE(second.monitored);
}

TEST(Report, EfficiencyProbeProblems)
{
    struct Case
    {
        Changes changes;
        Log expected;
        // This is 1 only in the case that gives the blade a frame of its own through
        // 2_2_patchFrame. The value 0 is also expected where no torque patch is accepted, so it
        // does not prove that one was found.
        int torqueFrame;
    };
    // A rejected name gives its own error, and a list left empty by this gives a second one:
    // 1:nothere is reported first, then E7 follows. Where 2:blade remains beside the rejected
    // 1:casing, no E8 follows. For the outlets 2:fsBack and 3:out, each name has its own reason
    // before E9 closes the list. Without rotation a virtualTunnel may lack torque patches, but a
    // pump gets E8 once for each of its two probes.
    const std::vector<Case> cases = {
        {{{"1_efficiencyProbe-inletPatches", "1:nothere"}},
         {{'E', "Inlet patch \"1:nothere\" not found." + hint("inlet", "inlet")}, {'E', E7}},
         0},
        // The current key wins over the short one.
        {{{"1_inletPatches", "1:nothere"}, {"1_efficiencyProbe-inletPatches", "1:in"}}, {}, 0},
        {with(freestream, {{"1_inletPatches", "1:fs"}}),
         {{'E', "Freestream interfaces cannot be used as inlets for efficiency evaluation.|Efficiencies"}, {'E', E7}},
         0},
        {with(freestream, {{"1_outletPatches", "2:fsBack 3:out"}}),
         {{'E', "Freestream interfaces cannot be used as outlets for efficiency evaluation.|Efficiencies"},
          {'E', "Outlet patch \"3:out\" not found." + hint("outlet", "outlet")},
          {'E', E9}},
         0},
        {{{"1_torquePatches", "1:in"}},
         {{'E', "Torque patch \"1:in\" not found. Perhaps not a wall?" + hint("torque", "blade")}, {'E', E8}},
         0},
        {{{"2_2_patchFrame", "blade"}, {"1_torquePatches", "2:blade 1:casing"}},
         {{'E', "Torque patch \"1:casing\" is in different reference frame than other torque patches and cannot be "
                "used in the same efficiency probe.|Efficiencies"}},
         1},
        // Only the first missing list is reported.
        {{{"1_inletPatches", "x"}, {"1_torquePatches", "y"}},
         {{'E', "Inlet patch \"x\" not found." + hint("inlet", "inlet")},
          {'E', "Torque patch \"y\" not found. Perhaps not a wall?" + hint("torque", "blade")},
          {'E', E7}},
         0},
        {with(noRotation, {{"type", "virtualTunnel"}}), {}, 0},
        {with(noRotation, {{"type", "pump"}, {"numberOfEfficiencyProbes", "2"}}), {{'E', E8}, {'E', ofProbe2(E8)}}, 0},
    };
    for (const auto& c : cases) {
        Read r(c.changes);
        // The first changed keyword labels the case in a failure. This calls front() on the
        // changes, so a case added here needs at least one.
        EXPECT_EQ(printed(at(r.log, {"Efficiencies"})), printed(c.expected)) << c.changes.front().first;
        EXPECT_EQ(r.model.efficiencyProbes.at(0).torqueFrame, c.torqueFrame) << c.changes.front().first;
    }
}

TEST(Report, BladeToBladeViews)
{
    struct Case
    {
        Changes changes;
        // The names appear in the order of the request: "2:blade 2" gives the blade patch first
        // and then the zone of the whole component. A bare number selects a component,
        // number:patch a single patch.
        std::vector<std::string> meshCaseNames;
        // With no usable mesh, segments stays at -1 and frame at 0, as the cases that expect B8
        // show.
        int segments;
        int frame;
        Log expected;
    };
    const std::string B8 = "No unwrap meshes found for blade-to-blade view #1. You may need to mark some components "
                           "as rotating.|BladeToBladeViews";
    // Unusable entries are reported one by one, and B8 follows when none is left. Incompatible
    // meshes are reported but stay in the view: with 6 and 7 segments both zones are listed, and
    // the view takes 7, the number of the later mesh. If both hubs and shrouds are unusable, only
    // the missing hubs get the closing message. A named shroud need not be defined as one, since
    // 2:hub is accepted.
    const std::vector<Case> cases = {
        {{}, {"wheel_zone"}, 1, 1, {}},
        {{{"1_bladeToBladeView-meshes", "2:blade 2"}}, {"wheel_blade_wall", "wheel_zone"}, 1, 1, {}},
        {noRotation, {}, -1, 0, {{'E', B8}}},
        {{{"1_bladeToBladeView-meshes", "3 1:x"}},
         {},
         -1,
         0,
         {{'E', "Invalid specification of unwrap mesh (\"3\") for blade-to-blade view #1.|BladeToBladeViews"},
          {'E', "Invalid specification of unwrap mesh (\"1:x\") for blade-to-blade view #1.|BladeToBladeViews"},
          {'E', B8}}},
        {{{"1_bladeToBladeView-hubs", "2:nohub"}, {"1_bladeToBladeView-shrouds", "x"}},
         {"wheel_zone"},
         1,
         1,
         {{'E', "Invalid specification of hub patch (\"2:nohub\") for blade-to-blade view #1.|BladeToBladeViews"},
          {'E', "Invalid specification of shroud patch (\"x\") for blade-to-blade view #1.|BladeToBladeViews"},
          {'E', "No hub patches found for blade-to-blade view #1. You may need to define some hub patches in "
                "components setup.|BladeToBladeViews"}}},
        {{{"1_bladeToBladeView-shrouds", "2:hub"}}, {"wheel_zone"}, 1, 1, {}},
        {{{"1_bladeToBladeView-shrouds", ""}, {"2_shroud", ""}},
         {"wheel_zone"},
         1,
         1,
         {{'E', "No shroud patches found for blade-to-blade view #1. You may need to define some shroud patches in "
                "components setup.|BladeToBladeViews"}}},
        {{{"1_numberOfPeriodicSegments", "6"}, {"2_numberOfPeriodicSegments", "7"}, {"1_bladeToBladeView-meshes", "1 2"}},
         {"duct_zone", "wheel_zone"},
         7,
         1,
         {{'E', "Mesh 2 in blade-to-blade view #1 has periodicity incompatible with others.|BladeToBladeViews"}}},
        {with(twoAxes, {{"1_bladeToBladeView-meshes", "1 2"}}),
         {"duct_zone", "wheel_zone"},
         1,
         1,
         {{'E', "Mesh 2 in blade-to-blade view #1 has revolution axis incompatible with others.|BladeToBladeViews"}}},
        {with(twoAxes, {{"2_2_patchFrame", "blade"}, {"1_bladeToBladeView-meshes", "1 2:blade"}}),
         {"duct_zone", "wheel_blade_wall"},
         1,
         1,
         {{'E', "Patch \"2:blade\" in blade-to-blade view #1 has revolution axis incompatible with "
                "others.|BladeToBladeViews"}}},
    };
    for (const auto& c : cases) {
        // The view count is added here once, so a case lists only what differs from a single
        // default view.
        Read r(with({{"numberOfBladeToBladeViews", "1"}}, c.changes));
        ASSERT_EQ(r.model.bladeToBladeViews.size(), 1u);
        const auto& view = r.model.bladeToBladeViews[0];
        // The first case has no changes, so front() may only be called after the empty() test.
        const std::string name = c.changes.empty() ? "default" : c.changes.front().first;
        EXPECT_EQ(view.meshCaseNames, c.meshCaseNames) << name;
        EXPECT_EQ(view.segments, c.segments) << name;
        EXPECT_EQ(view.frame, c.frame) << name;
        EXPECT_EQ(printed(at(r.log, {"BladeToBladeViews"})), printed(c.expected)) << name;
    }

    // Heights alone fill the spans, as in view 1. View 2 gives both keywords, and there span wins:
    // 0.3 0.4 is kept and the height 0.2 is ignored.
    Read spans({{"numberOfBladeToBladeViews", "2"}, {"1_bladeToBladeView-heights", "0.2 0.8"},
                {"2_bladeToBladeView-heights", "0.2"}, {"2_bladeToBladeView-span", "0.3 0.4"},
                {"2_bladeToBladeView-field", "U"}});
    EXPECT_EQ(spans.model.bladeToBladeViews[0].spans, (std::vector<double>{0.2, 0.8}));
    EXPECT_EQ(spans.model.bladeToBladeViews[1].spans, (std::vector<double>{0.3, 0.4}));
    // No hub is named for this view, so the hub found here comes from the components' own
    // definitions.
    EXPECT_EQ(spans.model.bladeToBladeViews[0].hubCaseNames, std::vector<std::string>{"wheel_hub_wall"});
    EXPECT_EQ(spans.model.bladeToBladeViews[1].field, "U");
}

TEST(Report, ReportSections)
{
    // The trailing underscore matters: a local variable called at would hide the function at()
    // that the loop below calls.
    const std::string at_ = "|ReportSections";
    struct Case
    {
        Changes changes;
        std::vector<std::string> sections;
        Log expected;
    };
    // Sections that cannot be made are dropped with a warning, not an error, and the rest keep
    // their order. Head is fine for a pump but removed for a fan. Each precondition has its own
    // message: ForceCoeffs needs a forces probe, TotalTemperatureDifference a simulation that is
    // not incompressible. Vortana needs circumferential means or a blade-to-blade view, and the
    // last two cases show that either one is enough.
    const std::vector<Case> cases = {
        {{{"type", "pump"}, {"reportSections", "Efficiency Head"}}, {"Efficiency", "Head"}, {}},
        {{{"reportSections", "Efficiency Head"}},
         {"Efficiency"},
         {{'W', "Report section \"Head\" cannot be generated for type \"fan\". Removing it from report sections.\n" + at_}}},
        {{{"reportSections", "Bogus Torque ForceCoeffs TotalTemperatureDifference Vortana"}},
         {"Torque"},
         {{'W', "Invalid report section \"Bogus\" (keyword \"reportSections\"). Removing it from report sections; "
                "the sections of a fan are FanCharacteristic, Efficiency, Torque, ForceCoeffs, TotalPressureDifference, "
                "TotalPressureRatio, TotalPressurePerInterfaces, VelocityMagnitudePerInterfaces, "
                "CircumferentialMeridionalAngle, TotalTemperatureDifference, TotalTemperaturePerInterfaces, Vortana.\n" +
                    at_},
          {'W', "Report section 'ForceCoeffs' cannot be generated without at least one Force Probe avaiable. "
                "Removing it from sections\n" + at_},
          {'W', "Report section 'TotalTemperatureDifference' cannot be generated for incompressible simulation. "
                "Removing it from sections\n" + at_},
          {'W', "Report section 'Vortana' cannot be generated without at least one of Circ means or Blade to blade "
                "views defined. Removing it from sections\n" + at_}}},
        {{{"reportSections", "ForceCoeffs Vortana"}, {"numberOfForcesProbes", "1"}, {"numberOfCircMeans", "1"}},
         {"ForceCoeffs", "Vortana"},
         {}},
        {{{"reportSections", "Vortana"}, {"numberOfBladeToBladeViews", "1"}}, {"Vortana"}, {}},
    };
    for (const auto& c : cases) {
        Read r(c.changes);
        EXPECT_EQ(r.model.reportSections, c.sections);
        EXPECT_EQ(printed(at(r.log, {"ReportSections"})), printed(c.expected));
    }

    Read defaults({{"writeCGNS", "yes"}});
    EXPECT_EQ(defaults.model.reportSections, defaults.model.getReportSectionsDefaults());
    // Without this check, two empty lists would satisfy the comparison above.
    EXPECT_FALSE(defaults.model.reportSections.empty());
    EXPECT_TRUE(defaults.model.writeCGNS);
    // Switching on writeCGNS must not switch on the surface quantities with it.
    EXPECT_FALSE(defaults.model.writeSurfaceQuantities);
}

TEST(Report, SectionCheckOnItsOwn)
{
    // A machine type outside the table skips the per-type check.
    NoDefaults none;
    NYRAFile model;
    // The type is set directly on the model, without reading a setup, so the section check runs
    // alone.
    model.machineType = "unknownMachine";
    std::vector<std::string> sections = {"Head", "Nonsense", "Torque"};
    Log log;
    // The call edits the list in place and appends its warnings to the log. Head survives here
    // although a fan loses it, because only names unknown to every machine are removed.
    model.validateCustomReportSections(sections, log);
    EXPECT_EQ(sections, (std::vector<std::string>{"Head", "Torque"}));
    // With no machine type to go by, the message says "the sections are" and lists all fifteen
    // names; the fan's list lacks PerformanceCurve, CavitationRisk and Head.
    EXPECT_EQ(printed(log), printed({{'W', "Invalid report section \"Nonsense\" (keyword \"reportSections\"). "
                                           "Removing it from report sections; the sections are FanCharacteristic, "
                                           "PerformanceCurve, Efficiency, Torque, ForceCoeffs, TotalPressureDifference, "
                                           "TotalPressureRatio, TotalPressurePerInterfaces, "
                                           "VelocityMagnitudePerInterfaces, CircumferentialMeridionalAngle, "
                                           "TotalTemperatureDifference, TotalTemperaturePerInterfaces, CavitationRisk, "
                                           "Head, Vortana.\n|ReportSections"}}));
}

TEST(Report, InterfaceColumnShiftFollowsTheLastSetup)
{
    NoDefaults none;
    // One model takes all the reads in turn, so a shift left over from the setup before would show
    // up in the next check.
    NYRAFile model;
    model.readFromString(setupText({{"physicalModel", "heatTransfer"}, {"equationOfState", "Boussinesq"},
                                    {"Boussinesq-beta", "0.003"}, {"referenceTemperature", "293_K"}}));
    EXPECT_EQ(model.interfaceColumnShift, -2);
    model.readFromString(setupText({{"physicalModel", "compressible"}, {"equationOfState", "perfectGas"}}));
    EXPECT_EQ(model.interfaceColumnShift, 0);
    // A heat-transfer gas has no TTot column either.
    model.readFromString(setupText({{"physicalModel", "heatTransfer"}, {"equationOfState", "perfectGas"}}));
    EXPECT_EQ(model.interfaceColumnShift, -2);
    model.readFromString(setupText({{"physicalModel", "heatTransfer"}}));
    // A value that no setup here produces is planted by hand. The next read must overwrite it with
    // 0, which shows that the shift is set anew even when nothing calls for one.
    model.interfaceColumnShift = 5;
    model.readFromString(setupText({{"physicalModel", "incompressible"}}));
    EXPECT_EQ(model.interfaceColumnShift, 0);
}

TEST(Report, ReadingTheSameSetupTwiceGivesTheSameModel)
{
    // The setup fills many lists at once, because a list that a second read appended to instead of
    // replacing would come out doubled.
    const Changes rich = {
        {"numberOfEfficiencyProbes", "2"},     {"2_efficiencyProbe-torquePatches", "2:blade 2:hub"},
        {"numberOfForcesProbes", "2"},         {"2_forcesProbe-patches", "2:blade"},
        {"numberOfBladeToBladeViews", "1"},    {"numberOfCircMeans", "1"},
        {"numberOfSurfaceSamples", "1"},       {"numberOfProbes", "1"},
        {"reportSections", "Efficiency Torque Head"},
        {"userDefinedFunctions", "a.py afterWrite b.py afterReport"},
        {"additionalGraphDataFiles", "m.dat measured,3"},
        {"calcComfort", "yes"},                {"streamPath", "1 2"}};
    const std::string text = setupText(rich);
    NoDefaults none;
    NYRAFile model;
    const Log first = model.readFromString(text);
    // The dump has to be taken before the second read, which changes the same object.
    const std::string once = dumpReport(model);
    const Log second = model.readFromString(text);
    // The messages must repeat as well: a check that depended on leftovers of the first read would
    // log something else.
    EXPECT_EQ(printed(second), printed(first));
    EXPECT_EQ(dumpReport(model), once);

    // A new object read after the others must also match. A difference here would point to state
    // kept outside the model.
    NYRAFile fresh;
    fresh.readFromString(text);
    EXPECT_EQ(dumpReport(fresh), once);
    // Equal dumps prove little if they leave a list out, so one line is checked by content.
    // Component 1 comes before component 2 in it.
    EXPECT_NE(once.find("defaultForcePatches: 1:casing 2:hub 2:shroud 2:blade\n"), std::string::npos) << once;
}
