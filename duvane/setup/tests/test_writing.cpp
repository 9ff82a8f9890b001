// The keyword table written from the model: value forms, conditions of the writers, and the
// values that setup text cannot carry.
#include <gtest/gtest.h>

#include <filesystem>

#include "ReadingFixture.hpp"
#include "TestSupport.hpp"

using namespace readingtest;
using Values = DUVA::Inputfile::Values;

namespace {

// The values of a keyword of the written table; "<absent>" when it was not written.
Values written(const NYRAFile& model, const std::string& key)
{
    // Looks the keyword up without inserting it and returns a copy. A keyword that was not written
    // then shows up as a readable mismatch against "<absent>" instead of an exception from the
    // lookup.
    const auto& table = model.keywordMap();
    const auto found = table.find(key);
    return found == table.end() ? Values{"<absent>"} : found->second;
}

// Asks only whether the keyword is there, whatever its values, for checks where the value does not
// matter.
bool has(const NYRAFile& model, const std::string& key) { return model.keywordMap().count(key) != 0; }

// A model read from the base setup with changes, then written to tokens.
struct Written : Read
{
    // The edit changes the model between reading and writing, so a test can reach states that
    // setup text does not produce, such as a condition of an unknown type.
    template <class Edit>
    Written(const Changes& changes, Edit edit) : Read(changes)
    {
        // Must run before the tokens are written, because the table is filled from the model at
        // that moment; a later change to the model needs another writeToTokens.
        edit(model);
        // With an empty directory, paths are written as the model holds them; given a directory,
        // they become relative to it, as the last test shows.
        writeLog = model.writeToTokens("");
    }
    explicit Written(const Changes& changes = {}) : Written(changes, [](NYRAFile&) {}) {}
    // Holds the messages of writing alone, so a test can demand a silent write whatever was logged
    // while reading.
    Log writeLog;
};

TEST(SetupWriting, TextHasOneQuotedLinePerKeywordInKeywordOrder)
{
    testsupport::ScratchDir dir("duvane-writing");
    Read read({{"type", "pump"}, {"hosts", "a b"}, {"processors", "1"}});
    ASSERT_TRUE(read.model.write(nullptr, dir.path(), DUVA::DEFAULT_FORMAT));
    const std::string text = testsupport::read_file(dir / "setup.nyra");
    // The leading line break ties the match to the start of a line. Without it, "type" would also
    // match the end of a longer keyword such as "1_inletBoundaryCondition-type".
    EXPECT_NE(text.find("\ntype \"pump\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nhosts \"a\" \"b\"\n"), std::string::npos) << text;
    // The setup gave type before hosts, so this order comes from sorting the keywords and not from
    // the input.
    EXPECT_LT(text.find("\nhosts "), text.find("\ntype "));
    EXPECT_EQ(text.find("class"), std::string::npos);
}

TEST(SetupWriting, NumbersKeepSixSignificantDigitsAndQuantitiesTheirUnit)
{
    // The values are chosen to need rounding or an exponent. To six digits 0.10471976 is 0.104720,
    // written without its trailing zero as 0.10472; 1234567.8 becomes 1.23457e+06 and 0.00001
    // becomes 1e-05.
    Written w({{"numberOfReferenceFrames", "1"},
               {"1_referenceFrame-rotating", "yes"},
               {"1_referenceFrame-angularVelocity", "0.10471976_rad/s"},
               {"1_layers-thickness", "1.2345678"},
               {"1_layers-minThickness", "0.00001"},
               {"1_castellate-maxLoadUnbalance", "1234567.8"},
               {"1_wheelDiameter", "95"},
               {"referencePressure", "1_atm"}});
    EXPECT_EQ(written(w.model, "1_referenceFrame-angularVelocity"), Values{"0.10472_rad/s"});
    EXPECT_EQ(written(w.model, "1_layers-thickness"), Values{"1.23457"});
    EXPECT_EQ(written(w.model, "1_layers-minThickness"), Values{"1e-05"});
    EXPECT_EQ(written(w.model, "1_castellate-maxLoadUnbalance"), Values{"1.23457e+06"});
    EXPECT_EQ(written(w.model, "1_wheelDiameter"), Values{"95"});
    EXPECT_EQ(written(w.model, "referencePressure"), Values{"1_atm"});
    // This flag was given as "yes" and comes back as "1", while calcComfort and convergenceCheck
    // are written as words. The written form belongs to the keyword, not to the kind of value.
    EXPECT_EQ(written(w.model, "1_referenceFrame-rotating"), Values{"1"});
    EXPECT_TRUE(w.writeLog.empty());

    // Read back, the written number is the rounded one.
    NYRAFile again;
    again.readFromString(w.model.tokensToText());
    ASSERT_EQ(again.referenceFrames.size(), 1u);
    EXPECT_DOUBLE_EQ(again.referenceFrames[0].angularVelocity.at(0).value(), 0.10472);
}

TEST(SetupWriting, TableIsRebuiltFromTheModelAndTwiceTheSame)
{
    // None of these three keywords comes out again: writing starts from the model and does not
    // carry over the text that was read.
    Written w({{"someMisspeltKeyword", "1"}, {"1_rotatingRegion", "no"}, {"class", "nyra"}});
    EXPECT_FALSE(has(w.model, "someMisspeltKeyword"));
    EXPECT_FALSE(has(w.model, "1_rotatingRegion"));
    EXPECT_FALSE(has(w.model, "class"));
    // Has to be a copy. A reference could follow the table through the second write, and the
    // comparison would then hold whatever was written.
    const auto first = w.model.keywordMap();
    w.model.writeToTokens("");
    EXPECT_EQ(first, w.model.keywordMap());

    // The component list and the region count are separate members, so the edit has to change
    // both. The count is still written as 0, and no keyword of component 1 remains.
    Written none({}, [](NYRAFile& m) {
        m.components.clear();
        m.numberOfRegions = 0;
    });
    EXPECT_EQ(written(none.model, "numberOfRegions"), Values{"0"});
    EXPECT_FALSE(has(none.model, "1_filePath"));
    EXPECT_FALSE(has(none.model, "1_componentFrame"));
}

TEST(SetupWriting, ConditionalGeneralAndPhysicsKeywords)
{
    // The base setup without changes. The keywords in the loop belong to features it does not use
    // or to values left at their defaults, and they must be absent, not written with a default.
    Written steady;
    for (const char* key : {"boundingBox", "flowDirection", "transient", "timeStep", "deltaT", "Co", "transientWindow",
                            "snapshotFields", "PIMPLE-nCorrectors", "p_finalTolerance", "1_transientTimes",
                            "transonic", "molarWeight", "TMin", "rho_tolerance", "T_relax", "rho_relax", "lowReWalls",
                            "roughWalls", "numberOfBladeToBladeViews", "numberOfProbes", "numberOfCircMeans",
                            "numberOfSurfaceSamples", "userDefinedFunctions", "additionalGraphDataFiles",
                            "numberOfInterfaceConditions", "numberOfWallBoundaryConditions", "hosts"})
        EXPECT_FALSE(has(steady.model, key)) << key;
    EXPECT_EQ(written(steady.model, "numberOfEfficiencyProbes"), Values{"1"});
    // Zero counts are not treated alike: this one is written as 0, while numberOfProbes in the
    // list above is left out.
    EXPECT_EQ(written(steady.model, "numberOfForcesProbes"), Values{"0"});
    EXPECT_EQ(written(steady.model, "calcComfort"), Values{"no"});
    EXPECT_FALSE(has(steady.model, "comfort-clothing"));
    EXPECT_EQ(written(steady.model, "numericalOrder"), Values{"1"});
    // The base setup has one path from inlet to outlet, through component 1.
    EXPECT_EQ(written(steady.model, "streamPath"), Values{"1"});

    // Pairs the word given for transient with the word written. Only "semi" changes, to the full
    // "semiAMI"; the other two come back as they were.
    const struct
    {
        const char* transient;
        const char* word;
    } modes[] = {{"semiMXP", "semiMXP"}, {"semi", "semiAMI"}, {"yes", "yes"}};
    for (const auto& mode : modes) {
        Written w({{"transient", mode.transient}, {"1_transientTimes", "1_s"}, {"timeStep", "adaptive"}});
        EXPECT_EQ(written(w.model, "transient"), Values{mode.word});
        EXPECT_EQ(written(w.model, "timeStep"), Values{"adaptive"});
        EXPECT_TRUE(has(w.model, "Co"));
        // An adaptive time step is governed by Co, so the fixed step deltaT is left out.
        EXPECT_FALSE(has(w.model, "deltaT"));
        EXPECT_EQ(written(w.model, "1_transientTimes"), Values{"1_s"});
        EXPECT_TRUE(has(w.model, "p_finalTolerance"));
    }

    // Turns on the keywords for heat and material properties that the base setup leaves out, and
    // switches off or varies a few settings whose dependent keywords must follow.
    Written heat({{"physicalModel", "heatTransfer"}, {"transport", "constant"}, {"convergenceCheck", "no"},
                  {"numericalOrder", "second"}, {"turbulence", "kOmegaSST"}});
    EXPECT_FALSE(has(heat.model, "transonic"));
    for (const char* key : {"molarWeight", "Cp", "transport", "heatCapacityRatio", "Pr", "TMin", "rho_relax",
                            "numberOfWallBoundaryConditions", "equationOfState"})
        EXPECT_TRUE(has(heat.model, key)) << key;
    // With constant transport this coefficient has no use and is not written, although the other
    // material keywords are.
    EXPECT_FALSE(has(heat.model, "As"));
    EXPECT_EQ(written(heat.model, "convergenceCheck"), Values{"no"});
    // The switch itself is written as "no", but the settings that only matter when it is on are
    // dropped.
    EXPECT_FALSE(has(heat.model, "convergenceCheck-tolerance"));
    EXPECT_EQ(written(heat.model, "numericalOrder"), Values{"2"});
    EXPECT_EQ(written(heat.model, "kOmegaSST-F3"), Values{"0"});
    EXPECT_FALSE(has(heat.model, "lowReWalls"));

    // The lowReWalls given here is accepted on reading but not written for a laminar flow. The
    // general turbulenceInletQuantities stays, while the turbulence value of the inlet condition
    // goes.
    Written laminar({{"turbulence", "laminar"}, {"lowReWalls", "yes"}});
    EXPECT_EQ(written(laminar.model, "turbulence"), Values{"laminar"});
    EXPECT_TRUE(has(laminar.model, "turbulenceInletQuantities"));
    EXPECT_FALSE(has(laminar.model, "lowReWalls"));
    EXPECT_FALSE(has(laminar.model, "1_inletBoundaryCondition-turbulentEnergyIntensity"));
}

TEST(SetupWriting, PatchListsAndPerTypeSettings)
{
    // Mixes both ways of setting a wall: hub has its own refinement and layers, while casing has
    // none and takes the "1 4" given for the type.
    Written w({{"1_wall", "hub casing"},
               {"1_patch-hub-refinementSurfaces", "2 5"},
               {"1_patch-hub-surfaceLayers", "3"},
               {"1_rotationAMI", "b a"},
               {"1_translationAMI", "t :invalid:"},
               {"1_wall-refinementSurfaces", "1 4"}});
    EXPECT_EQ(written(w.model, "1_wall"), (Values{"hub", "casing"}));
    EXPECT_EQ(written(w.model, "1_patch-hub-refinementSurfaces"), (Values{"2", "5"}));
    EXPECT_EQ(written(w.model, "1_patch-hub-surfaceLayers"), Values{"3"});
    // Casing follows its type, so writing settings under its own name would turn it into a patch
    // with separate settings on the next read.
    EXPECT_FALSE(has(w.model, "1_patch-casing-refinementSurfaces"));
    // The type keeps the settings of the patch that takes them by type, layers included.
    EXPECT_EQ(written(w.model, "1_wall-refinementSurfaces"), (Values{"1", "4"}));
    EXPECT_EQ(written(w.model, "1_wall-surfaceLayers"), Values{"0"});
    // A coupled pair once, from the side that sorts first; an unconnected patch with its marker.
    EXPECT_EQ(written(w.model, "1_rotationAMI"), (Values{"a", "b"}));
    EXPECT_EQ(written(w.model, "1_translationAMI"), (Values{"t", ":invalid:"}));
    // Every patch of the component's frame, the base setup's own in, out and blade included.
    EXPECT_EQ(written(w.model, "1_1_patchFrame"), (Values{"in", "out", "t", "b", "a", "hub", "casing", "blade"}));
    EXPECT_EQ(written(w.model, "1_filePath"), Values{"geometry"});
    EXPECT_FALSE(has(w.model, "1_meshPath"));
}

TEST(SetupWriting, BoundaryConditionsPerSpeedlineAndPoint)
{
    // Two speedlines of three points each, so a flow rate needs one keyword per speedline with
    // three values in it. In these keywords the first number is the condition and the second the
    // speedline.
    Written w(
        {{"numberOfSpeedlines", "2"},
         {"1_numberOfPoints", "3"},
         {"1_iterations", "100 100 100"},
         {"2_numberOfPoints", "3"},
         {"2_iterations", "100 100 100"},
         {"numberOfInletBoundaryConditions", "2"},
         {"1_inletBoundaryCondition-type", "massFlowRate"},
         {"1_inletBoundaryCondition-1_massFlowRate", "1_kg/s 2_kg/s 3_kg/s"},
         {"1_inletBoundaryCondition-2_massFlowRate", "4_kg/s 5_kg/s 6_kg/s"},
         {"1_inletBoundaryCondition-1_massFlowRate-2_csv", "/tables/m.csv"},
         {"1_inletBoundaryCondition-patches", "1:in"},
         {"2_inletBoundaryCondition-type", "directedVolumetricFlowRate"},
         {"2_inletBoundaryCondition-1_volumetricFlowRate", "1_m^3/s 1_m^3/s 1_m^3/s"},
         {"2_inletBoundaryCondition-2_volumetricFlowRate", "1_m^3/s 1_m^3/s 1_m^3/s"},
         {"2_inletBoundaryCondition-1_meridionalAngle", "10"},
         {"1_inlet", "in in2"},
         {"2_inletBoundaryCondition-patches", "1:in2"},
         {"1_outletBoundaryCondition-type", "opening"},
         {"1_outletBoundaryCondition-1_totalPressure", "0 0 0"},
         {"1_outletBoundaryCondition-2_totalPressure", "0 0 0"},
         {"1_outletBoundaryCondition-1_fixedPressure", ""},
         {"turbulence", "laminar"},
         {"initialPressure", ""},
         {"initialVelocity", ""},
         {"1_initialPressure", "0"},
         {"1_initialVelocity", "0 0 0"},
         {"2_initialConditionsCase", "/runs/old"},
         {"2_initialConditionsTime", "latestTime"}},
        [](NYRAFile& m) {
            NYRAFile::InletBoundaryCondition unknown;
            // No condition kind has this number. The patch below is filled in so that the missing
            // patches keyword proves the writer skipped the condition, and not that the list was
            // empty.
            unknown.type = 12;
            unknown.patches = {"1:in"};
            m.inletBoundaryConditions.push_back(unknown);
        });
    // The count comes from the length of the list, so it includes the condition whose own keywords
    // are not written.
    EXPECT_EQ(written(w.model, "numberOfInletBoundaryConditions"), Values{"3"});
    EXPECT_EQ(written(w.model, "1_inletBoundaryCondition-2_massFlowRate"), (Values{"4_kg/s", "5_kg/s", "6_kg/s"}));
    EXPECT_EQ(written(w.model, "1_inletBoundaryCondition-1_massFlowRate-2_csv"), Values{"/tables/m.csv"});
    // Only the entry that has a table gets a csv keyword, and it keeps its number: the table given
    // for 2 does not move to 1.
    EXPECT_FALSE(has(w.model, "1_inletBoundaryCondition-1_massFlowRate-1_csv"));
    EXPECT_FALSE(has(w.model, "1_inletBoundaryCondition-temperatureBCType"));
    EXPECT_EQ(written(w.model, "2_inletBoundaryCondition-1_meridionalAngle"), Values{"10"});
    // No angle was given for speedline 2, so the default is written out as 0 instead of being left
    // out.
    EXPECT_EQ(written(w.model, "2_inletBoundaryCondition-2_circumferentialAngle"), Values{"0"});
    // A kind outside the table writes nothing, not even its patches.
    EXPECT_FALSE(has(w.model, "3_inletBoundaryCondition-type"));
    EXPECT_FALSE(has(w.model, "3_inletBoundaryCondition-patches"));
    EXPECT_EQ(written(w.model, "1_outletBoundaryCondition-type"), Values{"opening"});
    // The setup is laminar, so the opening writes neither of its turbulence values.
    EXPECT_FALSE(has(w.model, "1_outletBoundaryCondition-turbulentKineticEnergy"));
    EXPECT_FALSE(has(w.model, "1_outletBoundaryCondition-turbulentEddyViscosity"));
    // Speedline 2 starts from a case: only its two keywords.
    EXPECT_EQ(written(w.model, "2_initialConditionsCase"), Values{"/runs/old"});
    EXPECT_EQ(written(w.model, "2_initialConditionsTime"), Values{"latestTime"});
    EXPECT_FALSE(has(w.model, "2_initialPressure"));
    // Whether a speedline starts from a case or from values is decided for each one separately;
    // speedline 1 still writes its own pressure.
    EXPECT_TRUE(has(w.model, "1_initialPressure"));
}

TEST(SetupWriting, WallAndInterfaceConditions)
{
    Written one({{"physicalModel", "heatTransfer"},
                 {"1_wall", "hub"},
                 {"numberOfWallBoundaryConditions", "1"},
                 {"1_wallBoundaryCondition-temperatureBCType", "fixedPower"},
                 {"1_wallBoundaryCondition-power", "250"}});
    EXPECT_EQ(written(one.model, "numberOfWallBoundaryConditions"), Values{"1"});
    EXPECT_EQ(written(one.model, "1_wallBoundaryCondition-temperatureBCType"), Values{"fixedPower"});
    EXPECT_EQ(written(one.model, "1_wallBoundaryCondition-power"), Values{"250"});
    // A single condition without a patch list takes every wall when it is read, so the list can be
    // left out.
    EXPECT_FALSE(has(one.model, "1_wallBoundaryCondition-patches"));

    Written interfaces({}, [](NYRAFile& m) {
        NYRAFile::InterfaceCondition other;
        // Type 0 has no word to write, but unlike the inlet condition of unknown type above, the
        // rest of this condition is still written.
        other.type = 0;
        other.interfaces = {"1:a|2:b"};
        m.interfaceConditions = {other};
    });
    EXPECT_EQ(written(interfaces.model, "numberOfInterfaceConditions"), Values{"1"});
    EXPECT_FALSE(has(interfaces.model, "1_interfaceCondition-type"));
    EXPECT_EQ(written(interfaces.model, "1_interfaceCondition-interfaces"), Values{"1:a|2:b"});
}

TEST(SetupWriting, ScriptsDataFilesAndHostsSurvive)
{
    Written w({{"processors", "4"}, {"hosts", "nodeA:2 nodeB:2"}}, [](NYRAFile& m) {
        // The second member is a set of bits from UDFLocations. 8 | 16 has to come out as
        // "afterMeshing,beforeCalculation", 2 as "afterWrite", and 0 stands for a script without
        // any hook.
        m.userDefinedFunctions = {{"/s/a.py", 8 | 16}, {"/s/b.py", 0}, {"/s/c.py", 2}};
        NYRAFile::AdditionalDataFile one, two;
        one.path = "/d/one.dat";
        one.name = "inlet";
        one.xColumn = 1;
        one.yColumn = 3;
        two.path = "/d/two.dat";
        two.name = "outlet";
        two.xColumn = 2;
        two.yColumn = 1;
        m.additionalDataFiles = {one, two};
    });
    EXPECT_EQ(written(w.model, "hosts"), (Values{"nodeA:2", "nodeB:2"}));
    // The values alternate between a path and its hooks. The script without hooks gets a lone ","
    // so that the pairs stay in step.
    EXPECT_EQ(written(w.model, "userDefinedFunctions"),
              (Values{"/s/a.py", "afterMeshing,beforeCalculation", "/s/b.py", ",", "/s/c.py", "afterWrite"}));
    // Also written in pairs: the path, then the name and both columns joined by commas, with the
    // column numbers exactly as they are in the model.
    EXPECT_EQ(written(w.model, "additionalGraphDataFiles"),
              (Values{"/d/one.dat", "inlet,1,3", "/d/two.dat", "outlet,2,1"}));

    // A script without hooks keeps its place: the next script is not paired with the wrong hooks.
    NYRAFile again;
    again.readFromString(w.model.tokensToText());
    ASSERT_EQ(again.userDefinedFunctions.size(), 3u);
    EXPECT_EQ(again.userDefinedFunctions[1].locations, 0);
    EXPECT_EQ(again.userDefinedFunctions[2].path, "/s/c.py");
    EXPECT_EQ(again.userDefinedFunctions[2].locations, 2);
    EXPECT_EQ(again.hosts, (std::vector<std::string>{"nodeA:2", "nodeB:2"}));
}

TEST(SetupWriting, ValuesSetupTextCannotCarryAreRefusedByName)
{
    // Each value holds one character that the quoted text form cannot represent; the second string
    // is the phrase the message uses for it.
    const struct
    {
        const char* value;
        const char* what;
    } cases[] = {{"say \"hi\"", "a double quote"}, {"part#2", "\"#\""}, {"two\nlines", "a line break"}};
    for (const auto& c : cases) {
        Read read({});
        // One acceptable value stands beside the bad one, to show that the keyword is refused as a
        // whole and not written with the remaining value.
        read.model.efficiencyProbes.at(0).inletPatches = {"1:in", c.value};
        read.model.hosts = {"nodeA"};
        const Log log = read.model.writeToTokens("");
        // Exactly one message is expected, and the size is asserted because the lines below index
        // the log.
        ASSERT_EQ(log.size(), 1u) << c.value;
        EXPECT_EQ(log[0].first, 'E');
        EXPECT_EQ(log[0].second, std::string("The value \"") + c.value
                                     + "\" of the keyword \"1_efficiencyProbe-inletPatches\" holds " + c.what
                                     + ", which a setup file cannot hold; the keyword is not written.");
        // The rest is written; the refused keyword is not, so the text reads back without it.
        EXPECT_FALSE(has(read.model, "1_efficiencyProbe-inletPatches"));
        EXPECT_EQ(written(read.model, "hosts"), Values{"nodeA"});
        const std::string text = read.model.tokensToText();
        EXPECT_EQ(text.find(c.value), std::string::npos);
    }

    // A patch name that cannot be part of a keyword.
    Read name({});
    // The patch is added to the model directly, since a patch list in setup text is split at
    // blanks and would give two names.
    name.model.components.at(0).patches.push_back(NYRAFile::Component::Patch());
    name.model.components[0].patches.back().name = "bad name";
    name.model.components[0].patches.back().patchType = 7;
    // Forces keywords of the patch's own, which contain its name. With settings by type they would
    // be named after the type, and the blank would never get into a keyword.
    name.model.components[0].patches.back().settingsByType = false;
    const Log log = name.model.writeToTokens("");
    // Searches the log instead of comparing it whole, because the same name can spoil other
    // keywords of this patch as well.
    EXPECT_TRUE(contains(log, 'E',
                         "The keyword \"1_patch-bad name-refinementSurfaces\" holds a blank, a quote or \"#\", which "
                         "a setup file cannot hold; it is not written."))
        << printed(log);
    EXPECT_FALSE(has(name.model, "1_patch-bad name-refinementSurfaces"));

    // Writing the setup file with such a value fails and leaves no file behind.
    testsupport::ScratchDir dir("duvane-refused");
    Read refused({});
    refused.model.hosts = {"say \"hi\""};
    EXPECT_FALSE(refused.model.write(nullptr, dir.path() + "/", DUVA::DEFAULT_FORMAT));
    EXPECT_FALSE(std::filesystem::exists(dir / refused.model.name));

    // Single quotes are plain characters between double quotes.
    Read quote({});
    quote.model.hosts = {"it's"};
    EXPECT_TRUE(quote.model.writeToTokens("").empty());
    NYRAFile again;
    // Reads the written text back, which shows that the apostrophe neither ends the value nor
    // splits it.
    again.readFromString(quote.model.tokensToText());
    EXPECT_EQ(again.hosts, std::vector<std::string>{"it's"});
}

}  // namespace

namespace {

TEST(SetupWriting, ExternalMeshComponentsAndRefinementRegions)
{
    testsupport::ScratchDir dir("duvane-writing");
    // OpenFOAM keeps the mesh of a case in constant/polyMesh, so this empty directory gives
    // component 2 a mesh path that exists.
    std::filesystem::create_directories(dir / "case/constant/polyMesh");
    // Component 1 is meshed from a surface and component 2 brings a finished mesh. They are
    // coupled through out1 and in2: "1_2_outletInterface" is the interface of component 1 towards
    // component 2, and "2_1_inletInterface" is its other side.
    Written w({{"numberOfRegions", "2"},
               {"1_componentName", "a"},
               {"1_2_outletInterface", "out1"},
               {"1_2_outletInterface-mixingPlanes", "1"},
               {"1_numberOfRefinementRegions", "3"},
               {"1_refinementRegion-1_type", "sphere"},
               {"1_refinementRegion-1_sphere-radius", "0.5"},
               {"1_refinementRegion-1_level", "2"},
               {"1_refinementRegion-2_type", "cylinder"},
               {"1_refinementRegion-2_cylinder-radius", "0.5"},
               {"1_refinementRegion-2_level", "3"},
               {"1_refinementRegion-2_mode", "outside"},
               {"1_refinementRegion-3_type", "box"},
               {"1_refinementRegion-3_level", "1"},
               {"1_hub", "hub"},
               {"1_hub-refinementSurfaces", "1 3"},
               {"1_patch-hub-gapRefinementLevel", "3"},
               {"2_meshPath", dir / "case"},
               {"2_meshRotation", "0 0 90"},
               {"2_1_inletInterface", "in2"},
               {"2_wall", "w"},
               {"2_patch-w-refinementSurfaces", "4 5"}},
              [](NYRAFile& m) {
                  // Mode 0 has no word, so region 3 keeps its level but loses its mode keyword,
                  // whereas region 2 writes "outside".
                  m.components[0].refinementRegions[2].mode = 0;
                  m.components[1].componentName.clear();
              });
    EXPECT_EQ(written(w.model, "1_numberOfRefinementRegions"), Values{"3"});
    EXPECT_EQ(written(w.model, "1_refinementRegion-1_sphere-radius"), Values{"0.5"});
    EXPECT_EQ(written(w.model, "1_refinementRegion-2_cylinder-radius"), Values{"0.5"});
    EXPECT_EQ(written(w.model, "1_refinementRegion-2_mode"), Values{"outside"});
    EXPECT_EQ(written(w.model, "1_refinementRegion-3_level"), Values{"1"});
    EXPECT_FALSE(has(w.model, "1_refinementRegion-3_mode"));
    EXPECT_EQ(written(w.model, "1_2_outletInterface"), Values{"out1"});
    EXPECT_EQ(written(w.model, "1_2_outletInterface-mixingPlanes"), Values{"1"});
    // A gap level equal to the patch's maximum level adds nothing.
    EXPECT_FALSE(has(w.model, "1_patch-hub-gapRefinementLevel"));

    // The mesh component: patch lists, frames and mixing planes, no surface meshing keywords.
    EXPECT_EQ(written(w.model, "2_meshPath"), Values{dir / "case"});
    EXPECT_FALSE(has(w.model, "2_componentName"));
    EXPECT_FALSE(has(w.model, "2_meshRegion"));
    EXPECT_EQ(written(w.model, "2_1_inletInterface"), Values{"in2"});
    // The setup gave mixing planes for component 1's side alone; the side of component 2 is
    // written with 1 too.
    EXPECT_EQ(written(w.model, "2_1_inletInterface-mixingPlanes"), Values{"1"});
    EXPECT_EQ(written(w.model, "2_wall"), Values{"w"});
    EXPECT_EQ(written(w.model, "2_1_patchFrame"), (Values{"w", "in2"}));
    // The rotation and the refinement of w were given in the setup and are still not written,
    // because they only apply when a surface is meshed.
    for (const char* key : {"2_numberOfRefinementRegions", "2_patch-w-refinementSurfaces", "2_wall-surfaceLayers",
                            "2_backgroundMeshSize", "2_internalPoint", "2_meshRotation", "2_filePath",
                            "2_featureEdgesIncludedAngle"})
        EXPECT_FALSE(has(w.model, key)) << key;
    // Not every meshing keyword goes: the castellate and quality settings are written for a
    // component with a finished mesh as well.
    EXPECT_TRUE(has(w.model, "2_castellate-maxGlobalCells"));
    EXPECT_TRUE(has(w.model, "2_quality-errorReduction"));

    // Paths relative to the directory written to.
    w.model.writeToTokens(dir / "setup");
    EXPECT_EQ(written(w.model, "2_meshPath"), Values{"../case"});
}

}  // namespace
