// The case-writing routine through the exported interface: its chain of steps, where it stops,
// the files of a two-speedline duct, and OpenFOAM reading and meshing what it writes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <filesystem>

#include "SetupNyraSetup.hpp"
#include "runtime/UserScript.hpp"

using namespace setupnyratest;
using testsupport::ScratchDir;

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// These are changes on top of the fixture's base setup. The empty referenceDensity blanks the
// value that the incompressible case divides by. Speedline 1 has two points and so takes two
// temperatures, speedline 2 takes one.
const Changes compressible = {{"physicalModel", "compressible"},
                              {"fluidName", "air"},
                              {"heatCapacityRatio", "1.4"},
                              {"initialTemperature", "20_C"},
                              {"referenceDensity", ""},
                              {"1_inletBoundaryCondition-1_totalTemperature", "300_K 300_K"},
                              {"1_inletBoundaryCondition-2_totalTemperature", "300_K"}};
const Changes heatTransfer = {{"physicalModel", "heatTransfer"},
                              {"equationOfState", "Boussinesq"},
                              {"Boussinesq-beta", "0.0003"},
                              {"initialTemperature", "20_C"},
                              {"heatCapacityRatio", "1.33"},
                              {"referenceTemperature", "293.15_K"},
                              {"1_inletBoundaryCondition-1_totalTemperature", "300_K 300_K"},
                              {"1_inletBoundaryCondition-2_totalTemperature", "300_K"}};
// One time for each of the three operating points, two on speedline 1 and one on speedline 2. It
// is added to other change lists with +, so it holds nothing that depends on the physical model.
const Changes transient = {{"transient", "yes"}, {"1_transientTimes", "0.01_s 0.02_s"}, {"2_transientTimes", "0.01_s"}};

}  // namespace

TEST(SetupNyra, WithoutTypeNothingIsCreated)
{
    // The text names a class but no type. That counts as success: the result is 0 and no error is
    // reported, yet no mesh or field file appears.
    CaseSetUp s(std::string("class nyra\n"));
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.errors(), "");
    EXPECT_TRUE(s.paths("meshFactory").empty());
    EXPECT_TRUE(s.paths("0/").empty());
    EXPECT_EQ(s.value("system/controlDict", "application"), "unknown");
}

TEST(SetupNyra, ReadingErrorStopsBeforeAnyMeshDictionary)
{
    CaseSetUp s(Changes{{"1_outletBoundaryCondition-type", "noSuchType"}});
    EXPECT_EQ(s.result, 1);
    ASSERT_FALSE(s.texts(3).empty());
    // The general message must come last, after whatever the reader reported about the unknown
    // type, so only the last text is compared.
    EXPECT_EQ(s.texts(3).back(), "Initialization failed.");
    EXPECT_TRUE(s.paths("meshFactory").empty());
}

TEST(SetupNyra, TwoSpeedlinesIncompressible)
{
    CaseSetUp s(Changes{});
    ASSERT_EQ(s.result, 0) << s.errors();
    const std::string control = "system/controlDict";
    EXPECT_EQ(s.value(control, "application"), "incSteadySolver");
    EXPECT_EQ(s.value(control, "startFrom"), "startTime");
    EXPECT_EQ(s.value(control, "endTime"), "800");  // 300 + 500; speedline 2 starts at 900
    // An interval of 100 divides both 300 and 500, so the ends of the two points, at iterations
    // 300 and 800, fall on written times. A purgeWrite of 0 makes OpenFOAM keep all of them.
    EXPECT_EQ(s.value(control, "writeInterval"), "100");
    EXPECT_EQ(s.value(control, "purgeWrite"), "0");
    // Commands edit a running solver's dictionaries: the edits must count at once.
    EXPECT_EQ(s.value(control, "OptimisationSwitches/fileModificationSkew"), "0");
    // The list is compared as one string, so the order of the libraries counts as well as their
    // presence.
    EXPECT_EQ(s.elements(control, "libs"),
              "\"libfiniteVolume.so\" \"libNYRAturboBoundaryConditions.so\" \"libNYRAmixingPlaneBoundaryConditions.so\" "
              "\"libNYRAtemperatureBoundaryConditions.so\" \"libNYRApressureBoundaryConditions.so\" "
              "\"libNYRAtransientBoundaryConditions.so\"");
    // Speedline 2 starts at iteration 900, so its initial fields are in a time directory of that
    // name, together with the uniform/time file.
    for (const char* field : {"0/U", "0/p", "0/k", "0/omega", "0/nut", "900/U", "900/p", "900/uniform/time"})
        EXPECT_TRUE(s.has(field)) << field;
    // Kinematic pressures: 1 bar over 1000 kg/m3, initial field and outlet table alike.
    EXPECT_EQ(s.value("0/p", "dimensions"), "[0 2 -2 0 0 0 0]");
    EXPECT_EQ(s.value("0/p", "internalField"), "uniform 100");
    // Each point holds its value from its first iteration to half an iteration past its last.
    // Point 1 covers 1 to 300.5 and point 2 begins at 301, so the change falls between two
    // iterations and no iteration reads an interpolated value. Speedline 2 runs from 901 to
    // 1300.5, which is 400 iterations after its start at 900.
    EXPECT_EQ(s.elements("0/p", "boundaryField/duct_out_outlet/uniformValue table"),
              "( 1 100 ) ( 300.5 100 ) ( 301 100 ) ( 800.5 100 ) ( 901 100 ) ( 1300.5 100 )");
    // The rows share their iterations with the pressure table above. The values are volumetric:
    // 0.01 m3/s is 10 kg/s at 1000 kg/m3.
    EXPECT_EQ(s.elements("0/U", "boundaryField/duct_in_inlet/massFlowRate table"),
              "( 1 0.01 ) ( 300.5 0.01 ) ( 301 0.012 ) ( 800.5 0.012 ) ( 901 0.008 ) ( 1300.5 0.008 )");
    EXPECT_EQ(s.value("0/U", "boundaryField/duct_in_inlet/type"), "flowRateInletVelocity");
    // Divided by the density, the mass flow is a volumetric one for the condition.
    EXPECT_EQ(s.value("0/U", "boundaryField/duct_in_inlet/rho"), "none");
    // The reference pressure is kinematic too: 101325 Pa / 1000 kg/m3 = 101.325.
    EXPECT_EQ(s.value("system/fvSolution", "SIMPLE/pRefValue"), "101.325");
    EXPECT_TRUE(s.has("meshFactory/component1/constant/polyMesh/blockMeshDict"));
    EXPECT_TRUE(s.has("meshFactory/component1/system/snappyHexMeshDict"));
    EXPECT_TRUE(s.has("meshFactory/final/constant/polyMesh/points"));
    EXPECT_EQ(s.value("system/changeDictionaryDict", "boundary/duct_hub_wall/type"), "wall");
    EXPECT_TRUE(s.paths("transient/").empty());
    // The measured dimensions are one message among several of kind 1, so all of them are joined
    // before the search. The expected part contains line breaks and must match the message's
    // layout exactly.
    EXPECT_TRUE(contains(s.texts(1).empty() ? "" : [&] {
        std::string all;
        for (const auto& t : s.texts(1)) all += t + "\n";
        return all;
    }(), "Component #1 dimensions: \n * (global)\n     x : from 0 to 1\n"));

    ScratchDir dir("setupnyra");
    // This call also puts the case into the directory, so it has to come before blockMesh, which
    // reads the component's dictionary from there.
    EXPECT_EQ(foamReadsCase(s, dir.path()), "");
    std::string output;
    EXPECT_EQ(foam("blockMesh -case " + testsupport::shell_quote(dir / "meshFactory/component1"), output), 0) << output;
    // The cell count checks the divisions of the background block as OpenFOAM itself computes
    // them, beyond the dictionary merely being readable.
    EXPECT_TRUE(contains(output, "nCells: 216")) << output;
}

TEST(SetupNyra, FoamReadsEveryDictionaryOfTheFixtureSetups)
{
    const std::string fan = std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/";
    // Each text starts from the same base setup. The last one joins two change lists, which covers
    // the transient files of a compressible model too.
    const std::vector<std::pair<std::string, std::string>> setups = {
        {"incompressible", setupText({})},
        {"compressible", setupText(compressible)},
        {"heat transfer", setupText(heatTransfer)},
        {"transient", setupText(transient)},
        {"transient compressible", setupText(compressible + transient)},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.first);
        CaseSetUp s(setup.second);
        ASSERT_EQ(s.result, 0) << s.errors();
        ScratchDir dir("setupnyra");
        EXPECT_EQ(foamReadsCase(s, dir.path()), "");
    }
    // The example study, and the same with one mixing plane between its two components.
    for (const std::string extra : {"", "1_2_numberOfMixingPlanes 1\ntransient semiMXP\n1_transientTimes 0.01_s 0.01_s\n"}) {
        SCOPED_TRACE(extra);
        std::ifstream in(fan + "axialFan.nyra");
        std::stringstream text;
        text << in.rdbuf() << extra;
        // The second argument is the directory that relative file names in the setup are joined
        // to. The example needs its own folder here, not the fixture's.
        CaseSetUp s(text.str(), fan);
        ASSERT_EQ(s.result, 0) << s.errors();
        ScratchDir dir("setupnyra");
        EXPECT_EQ(foamReadsCase(s, dir.path()), "");
        if (!extra.empty()) {
            const std::string change = "system/changeDictionaryDict";
            // With a mixing plane the interface patches carry mxp in their names and point at each
            // other through samplePatch. Without one, the branch below expects ami names and
            // neighbourPatch.
            EXPECT_EQ(s.value(change, "boundary/interface_duct_rotor_mxp_outlet/type"), "mixingInterfacePatch");
            EXPECT_EQ(s.value(change, "boundary/interface_duct_rotor_mxp_outlet/samplePatch"),
                      "interface_rotor_duct_mxp_inlet");
            // The appended text asks for semiMXP, so the coupling stays a mixing plane in the
            // transient points as well.
            EXPECT_EQ(s.value(change, "boundary/interface_duct_rotor_mxp_outlet/transientType"), "mixingInterfacePatch");
            EXPECT_EQ(s.value(change, "boundary/interface_duct_rotor_mxp_outlet/division"), "radial");
            EXPECT_EQ(s.value(change, "boundary/interface_duct_rotor_mxp_outlet/planes"), "1");
        } else {
            EXPECT_EQ(s.value("system/changeDictionaryDict", "boundary/interface_rotor_duct_inlet_ami/neighbourPatch"),
                      "interface_duct_rotor_outlet_ami");
            // The stationary shroud of the rotating rotor stands still; its hub and blade turn.
            EXPECT_EQ(s.value("0/U", "boundaryField/rotor_shroud_wall/type"), "fixedValue");
            // The patches are listed under MRF2, the zone of the rotor. The inlet interface
            // belongs in the list along with the outlet and the standing shroud, while hub and
            // blade must be absent because they turn with the zone.
            EXPECT_EQ(s.elements("constant/MRFProperties", "MRF2/nonRotatingPatches"),
                      "rotor_outlet rotor_shroud_wall interface_rotor_duct_inlet_ami");
        }
    }
}

TEST(SetupNyra, StopsAtTheFirstFailingStep)
{
    {
        // The initial-conditions step fails: the field files before it are there.
        CaseSetUp s(Changes{{"1_initialConditionsCase", "."}, {"1_initialConditionsTime", "100"}});
        EXPECT_EQ(s.result, 1);
        EXPECT_TRUE(contains(s.errors(), "with initial conditions does not exist.")) << s.errors();
        // The two files fix the order of the steps: the fields are written before the initial
        // conditions are looked up, and the probes come after. Files of completed steps stay in
        // the session when a later one fails.
        EXPECT_TRUE(s.has("0/U"));
        EXPECT_FALSE(s.has("system/probes-0.fun"));
    }
    {
        // A patch the setup names has no surface.
        CaseSetUp s(Changes{{"1_wall", "hub casing"}});
        EXPECT_EQ(s.result, 1);
        EXPECT_TRUE(contains(s.errors(), "\"casing\"")) << s.errors();
        // Two messages are expected: one naming the patch without a surface, and one from the
        // enclosing step naming the component. The block mesh dictionary needs the result of that
        // analysis and so must not exist.
        EXPECT_TRUE(contains(s.errors(), "Failed to analyze STL files for component 1.")) << s.errors();
        EXPECT_FALSE(s.has("meshFactory/component1/constant/polyMesh/blockMeshDict"));
    }
    {
        ScratchDir mesh("setupnyra");
        // A boundary file that parses but lists zero patches. The setup takes this finished mesh
        // through meshPath and blanks filePath, so the failure comes from reading the mesh and not
        // from the STL surfaces.
        testsupport::write_file(mesh / "constant/polyMesh/boundary", "0\n(\n)\n");
        CaseSetUp s(Changes{{"1_meshPath", mesh.path()}, {"1_filePath", ""}});
        EXPECT_EQ(s.result, 1);
        // A mesh that does not read stops the chain with the reader's message.
        EXPECT_TRUE(contains(s.errors(), "contains no patch section.")) << s.errors();
        EXPECT_FALSE(s.has("0/U"));
    }
}

TEST(SetupNyra, SetupTextNeverBecomesAPathOrADirective)
{
    struct Case
    {
        Changes changes;
        std::string error;
    };
    // The solver name ends up as the application of the control dictionary. One case holds path
    // separators and the other a shell separator, and both have to be refused by name before a
    // case is accepted.
    const std::vector<Case> cases = {
        {{{"solverSteadyState", "/tmp/evil"}}, "is not a plain program name"},
        {{{"solverTransient", "run;rm"}}, "is not a plain program name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changes.front().second);
        CaseSetUp s(c.changes);
        EXPECT_EQ(s.result, 1);
        EXPECT_TRUE(contains(s.errors(), c.error)) << s.errors();
    }
    // The counterpart of the refusals: a custom name made of plain letters passes and is written
    // unchanged.
    CaseSetUp custom(Changes{{"solverSteadyState", "mySolver"}});
    ASSERT_EQ(custom.result, 0) << custom.errors();
    EXPECT_EQ(custom.value("system/controlDict", "application"), "mySolver");
}

TEST(SetupNyra, ProgramWritesNoCaseWhenSetupFails)
{
    ScratchDir dir("setupnyra");
    std::filesystem::copy_file(fixtureDir() + "box.stl", dir / "box.stl");
    // The header names two columns but the row holds three values. The key below uses the file for
    // point 2 of speedline 1, and the expected message has to name that same point.
    testsupport::write_file(dir / "bad.csv", "t,value\n0,1,2\n");
    testsupport::write_file(dir / "duct.nyra", setupText(transient + Changes{{"1_inletBoundaryCondition-1_massFlowRate-2_csv", "bad.csv"}}));
    const std::string program = std::string(DUVANE_BINARY_DIR) + "/bin/Duvane";
    std::string output;
    // This runs the built program itself, not the library, with -write set. A failing setup must
    // give exit status 1 and must not even create the output directory.
    const int status = foam(testsupport::shell_quote(program) + " -setup " + testsupport::shell_quote(dir / "duct.nyra") +
                                " -dir " + testsupport::shell_quote(dir / "case") + " -write",
                            output);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(contains(output, "bad.csv\" for inlet boundary condition #1, point #2 contains incorrect "
                                 "number of columns, and therefore couldn't be used."))
        << output;
    EXPECT_TRUE(contains(output, "Setup FAILED!"));
    EXPECT_FALSE(contains(output, "successfully written"));
    EXPECT_FALSE(std::filesystem::exists(dir / "case"));
}

TEST(SetupNyra, AsAJobTheProgressNamesTheComponentBeingMeasured)
{
    duva_init();
    DuvaneCase* session = duva_new_session();
    int job = -1;
    // With a pointer for the job the call returns 0 at once and hands back a job number, and the
    // routine goes on in the background. The number is then needed for checking, progress and
    // waiting.
    ASSERT_EQ(duva_setup_from_string(session, setupText({}).c_str(), fixtureDir().c_str(), &job, 0), 0);
    ASSERT_GE(job, 0);
    // The record is read once the routine is done, before waiting releases the job.
    for (int i = 0; i < 6000 && duva_check_completition(session, job) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The progress record is 128 bytes, read below as 32 words of 4 bytes each. Copying with
    // memcpy avoids reading the byte array through a pointer of another type, which the language
    // does not allow.
    unsigned char bytes[128];
    ASSERT_EQ(duva_progress(session, job, bytes), 0);
    EXPECT_EQ(duva_wait_for_completition(session, job), 0);
    std::int32_t words[32];
    std::memcpy(words, bytes, sizeof bytes);
    EXPECT_EQ(words[0], 1);  // setupItem: component 1
    EXPECT_EQ(words[1], 1);  // setupItems: of 1
    // Words 2 to 31 must be zero, so the routine may not leave other parts of the record filled
    // when it ends.
    for (int k = 2; k < 32; ++k) EXPECT_EQ(words[k], 0) << "field " << k;
    duva_close_session(session);
}

TEST(SetupNyra, UserScriptsOfTheSameNameReplaceEachOther)
{
    // Both entries reduce to the file name run.py and so to one key in the session's file map,
    // scripts/run.py. The second assignment replaces the first without an error.
    CaseSetUp s(Changes{{"userDefinedFunctions", "a/run.py afterWrite b/run.py afterReport"}});
    ASSERT_EQ(s.result, 0) << s.errors();
    ASSERT_TRUE(s.has("scripts/run.py"));
    auto* script = dynamic_cast<DUVA::UserScript*>(s.session->files.at("scripts/run.py").get());
    ASSERT_TRUE(script);
    // The later entry, its relative path joined to the setup directory.
    EXPECT_EQ(script->target, fixtureDir() + "b/run.py");
    EXPECT_EQ(s.paths("scripts/").size(), 1u);
}
