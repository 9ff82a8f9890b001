// Values that cannot give a case that runs, given to the Duvane program as a user does: each is
// refused at setup with a message that names its keyword, "Setup FAILED!", exit code 1 and no
// case directory; the example study itself still writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ExampleWrite.hpp"
#include "SetupText.hpp"
#include "TestSupport.hpp"

namespace {

using testsupport::ScratchDir;
using testsupport::SetupChanges;

// An empty part is found in any text, so an expected string must not be empty or its check would
// pass whatever the program printed.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using exampletest::writeCase;
using exampletest::writeSetup;

// The example as a Boussinesq heat-transfer study with transient points of the given mode.
SetupChanges heatTransfer(const std::string& transient)
{
    // Entries with two values, such as "300_K 300_K", give one value for each of the two points.
    // The initial temperature of 20_C equals the reference temperature, since 20 + 273.15 = 293.15
    // K. Only the transient mode differs between callers: "yes" is refused in the table below and
    // "semi" is accepted in the test after it, so the mode alone decides the outcome. Keep
    // everything else here valid, or the refusal would come from another keyword.
    return {{"physicalModel", "heatTransfer"},
            {"equationOfState", "Boussinesq"},
            {"Boussinesq-beta", "0.0003"},
            {"initialTemperature", "20_C"},
            {"referenceTemperature", "293.15_K"},
            {"1_inletBoundaryCondition-1_totalTemperature", "300_K 300_K"},
            {"1_outletBoundaryCondition-1_fixedPressure", "1_atm 1_atm"},
            {"initialPressure", "1_atm"},
            {"transient", transient},
            {"1_transientTimes", "0.01_s 0.01_s"}};
}

}  // namespace

// Each row is a complete run of its own: the example study with a few keywords changed, written as
// a setup, run through the program, then judged by exit code, printed text and what is on disk.
// The checks are EXPECT and not ASSERT, so one failing row still lets the later rows run.
TEST(RefusedValues, TheProgramRefusesEachAtSetupNamingItsKeyword)
{
    // Aggregate, so the table can fill it with nested braces: the outer pair is the row, the next
    // one the list of changes, the innermost one keyword and its value.
    struct Row
    {
        // Needs at least one entry, because the loop calls front() on it. Where a row has several,
        // the others switch on or complete the feature that the refused value belongs to, for
        // example "2_cylindricalBackgroundMesh" set to "yes" before a bad grading.
        SetupChanges changes;
        // The full message without the leading "Error: " and the line end, which the loop adds.
        // Messages about non-finite entries quote the text as typed, while range messages print
        // the value that was read: "-1e-5_Pa.s" comes back as "-1e-05_Pa.s" and "-300_C" as
        // "-300_°C".
        std::string error;
    };
    // A std::string and not a bare literal, so that + can join it to the rest of the message. In
    // the row that uses it, 0.3 / 1e-7 gives 3000000 cells and 0.15 / 1e-7 gives 1500000; the
    // expected counts are each 2 higher, and their product is about 1.35e+19. That is beyond a
    // signed 64-bit integer (about 9.22e+18), so the total cannot be counted in one.
    const std::string meshCells =
        "The background mesh of component #1 would have ";
    // Some values are bad only after a step of arithmetic. 1e308_km is finite as typed but
    // overflows a double once turned into metres, and -300_C is -26.85 K. Two points of 1200000000
    // iterations each fit a 32-bit integer, but their sum 2400000000 does not. 2147483600 is also
    // below the limit of 2147483647, yet speedline 2 is expected to end 60 higher, at 2147483660,
    // because the count runs on from speedline 1. Limits differ by keyword: a gap refinement level
    // may be -1, so its row uses -2, while a surface refinement level is refused at -1.
    const std::vector<Row> rows = {
        // Numbers that are not finite, in any quantity.
        {{{"2_revolutions", "nan"}}, "Entry \"nan\" (keyword \"2_revolutions\") is not a finite number."},
        {{{"2_referenceFrame-angularVelocity", "inf_RPM"}},
         "Entry \"inf_RPM\" (keyword \"2_referenceFrame-angularVelocity\") is not a finite number."},
        {{{"2_wheelDiameter", "inf"}}, "Entry \"inf\" (keyword \"2_wheelDiameter\") is not a finite number."},
        {{{"1_inletBoundaryCondition-1_volumetricFlowRate", "0.5_m^3/s 1e999_m^3/s"}},
         "Entry \"1e999_m^3/s\" (keyword \"1_inletBoundaryCondition-1_volumetricFlowRate\") is not a finite number."},
        {{{"1_outletBoundaryCondition-1_fixedPressure", "nan_Pa 0_Pa"}},
         "Entry \"nan_Pa\" (keyword \"1_outletBoundaryCondition-1_fixedPressure\") is not a finite number."},
        {{{"referencePressure", "-inf_bar"}}, "Entry \"-inf_bar\" (keyword \"referencePressure\") is not a finite number."},
        {{{"referenceTemperature", "inf_C"}},
         "Entry \"inf_C\" (keyword \"referenceTemperature\") is not a finite number."},
        {{{"scaleFactor", "1e308_km"}}, "Entry \"1e308_km\" (keyword \"scaleFactor\") is not a finite number."},
        {{{"2_backgroundMeshSize", "0.02 NAN 0.02"}},
         "Entry \"NAN\" (keyword \"2_backgroundMeshSize\") is not a finite number."},
        {{{"2_referenceFrame-axis", "0 0 infinity"}},
         "Entry \"infinity\" (keyword \"2_referenceFrame-axis\") is not a finite number."},
        // Zero or negative where only a positive value means something.
        {{{"referenceTemperature", "-300_C"}},
         "The reference temperature (keyword \"referenceTemperature\") must be above absolute zero, found -300_°C."},
        {{{"referenceDensity", "0_kg/m^3"}},
         "The reference density (keyword \"referenceDensity\") must be positive, found 0_kg/m^3."},
        {{{"dynamicViscosity", "-1e-5_Pa.s"}},
         "The dynamic viscosity (keyword \"dynamicViscosity\") must be positive, found -1e-05_Pa.s."},
        {{{"scaleFactor", "0_m"}}, "The scale factor (keyword \"scaleFactor\") must be a positive length, found 0_m."},
        {{{"scaleFactor", "-1_m"}}, "The scale factor (keyword \"scaleFactor\") must be a positive length, found -1_m."},
        {{{"1_backgroundMeshSize", "0.025 0 0.025"}},
         "All components of the background mesh size for component #1 must be positive. (keyword "
         "\"1_backgroundMeshSize\")"},
        {{{"2_backgroundMeshSize", "0.02 0.02 -0.02"}},
         "All components of the background mesh size for component #2 must be positive. (keyword "
         "\"2_backgroundMeshSize\")"},
        {{{"2_wheelDiameter", "0"}},
         "The wheel diameter for the rotating component #2 must be positive for 'fan', "
         "'propeller' and 'windTurbine' simulation types. (keyword \"2_wheelDiameter\")"},
        {{{"1_wheelDiameter", "-0.3"}},
         "The wheel diameter of component #1 (keyword \"1_wheelDiameter\") must be positive, found -0.3."},
        // Per-component numbers that no mesh can take.
        {{{"1_numberOfPeriodicSegments", "-3"}},
         "The number of periodic segments of component #1 (keyword \"1_numberOfPeriodicSegments\") must be at least "
         "1, found -3."},
        {{{"2_numberOfPeriodicSegments", "0.5"}},
         "The number of periodic segments of component #2 (keyword \"2_numberOfPeriodicSegments\") must be at least "
         "1, found 0.5."},
        {{{"2_cylindricalBackgroundMesh", "yes"},
          {"2_cylindricalBackgroundMeshWarp", "0"},
          {"2_cylindricalBackgroundMeshRadii", "-1 -1 -1"},
          {"2_cylindricalBackgroundMeshGrading", "1 0"}},
         "The cylindrical background mesh grading of component #2 (keyword \"2_cylindricalBackgroundMeshGrading\") "
         "must be positive, found 0."},
        {{{"2_cylindricalBackgroundMesh", "yes"},
          {"2_cylindricalBackgroundMeshWarp", "0"},
          {"2_cylindricalBackgroundMeshRadii", "0.1 0.08 -1"},
          {"2_cylindricalBackgroundMeshGrading", "1 1"}},
         "The cylindrical background mesh radii of component #2 (keyword \"2_cylindricalBackgroundMeshRadii\") must "
         "grow from the inner prism outwards, found 0.1 0.08 -1."},
        {{{"2_blade-refinementSurfaces", "-1 3"}},
         "The surface refinement level of the blade patches of component #2 (keyword \"2_blade-refinementSurfaces\") "
         "must be at least 0, found -1."},
        {{{"2_patch-blade-refinementSurfaces", "2 -4"}},
         "The surface refinement level of patch \"blade\" of component #2 (keyword "
         "\"2_patch-blade-refinementSurfaces\") must be at least 0, found -4."},
        {{{"2_patch-blade-gapRefinementLevel", "-2"}},
         "The gap refinement level of patch \"blade\" of component #2 (keyword \"2_patch-blade-gapRefinementLevel\") "
         "must be at least -1, found -2."},
        {{{"2_patch-blade-surfaceLayers", "-2"}},
         "The number of surface layers of patch \"blade\" of component #2 (keyword \"2_patch-blade-surfaceLayers\") "
         "must be at least 0, found -2."},
        {{{"1_layers-defaultWall-nSurfaceLayers", "-1"}},
         "The number of wall layers of component #1 (keyword \"1_layers-defaultWall-nSurfaceLayers\") must be at least "
         "0, found -1."},
        {{{"2_castellate-nCellsBetweenLevels", "0"}},
         "The number of cells between levels of component #2 (keyword \"2_castellate-nCellsBetweenLevels\") must be "
         "at least 1, found 0."},
        {{{"1_castellate-featureEdgesLevel", "-1"}},
         "The feature edge refinement level of component #1 (keyword \"1_castellate-featureEdgesLevel\") must be at "
         "least 0, found -1."},
        {{{"2_addLayers", "yes"}, {"2_layers-expansionRatio", "0"}},
         "The layer expansion ratio of component #2 (keyword \"2_layers-expansionRatio\") must be positive, found 0."},
        {{{"1_numberOfRefinementRegions", "1"},
          {"1_refinementRegion-1_type", "sphere"},
          {"1_refinementRegion-1_sphere-radius", "0"},
          {"1_refinementRegion-1_mode", "inside"}},
         "The radius of refinement region #1 of component #1 (keyword \"1_refinementRegion-1_sphere-radius\") must be "
         "positive, found 0."},
        {{{"1_numberOfRefinementRegions", "1"},
          {"1_refinementRegion-1_type", "box"},
          {"1_refinementRegion-1_level", "-2"},
          {"1_refinementRegion-1_mode", "inside"}},
         "The refinement level of refinement region #1 of component #1 (keyword \"1_refinementRegion-1_level\") must be "
         "at least 0, found -2."},
        // Iteration counts.
        {{{"1_iterations", "-100 500"}},
         "Point #1 of speedline 1 has -100 iterations (keyword \"1_iterations\"); every point needs at least 1."},
        {{{"1_iterations", "0 0"}},
         "Point #1 of speedline 1 has 0 iterations (keyword \"1_iterations\"); every point needs at least 1."},
        {{{"1_iterations", "1200000000 1200000000"}},
         "Speedline 1 ends at iteration 2400000000 (keyword \"1_iterations\"), beyond the last iteration the solver "
         "can count (2147483647)."},
        {{{"numberOfSpeedlines", "2"},
          {"1_iterations", "20 20"},
          {"2_numberOfPoints", "1"},
          {"2_iterations", "2147483600"},
          {"2_revolutions", "1500 1500"},
          {"1_inletBoundaryCondition-2_volumetricFlowRate", "0.5_m^3/s"},
          {"1_outletBoundaryCondition-2_fixedPressure", "0_Pa"}},
         "Speedline 2 ends at iteration 2147483660 (keyword \"2_iterations\"), beyond the last iteration the solver "
         "can count (2147483647)."},
        // A heat-transfer transient on the turning rotor: its solver solves on a static mesh.
        {heatTransfer("yes"),
         "Transient points of a heat-transfer setup cannot turn the mesh (keyword \"transient\" is \"yes\"): the "
         "heat-transfer transient solver solves on a static mesh, but component #2 turns with rotating frame #2. Use "
         "\"transient semi\" to keep the rotor in its rotating frame, or \"transient no\"."},
        // The machine type.
        {{{"type", "helicopter"}},
         "Unknown machine type \"helicopter\" (keyword \"type\"), expected \"compressor\", \"fan\", \"hydroTurbine\", "
         "\"propeller\", \"pump\", \"stator\", \"turbine\", \"virtualTunnel\", \"windTurbine\" (\"waterTurbine\" "
         "reads as \"hydroTurbine\")."},
        // A background mesh of absurdly many cells (the duct spans 0.3 x 0.3 x 0.15).
        {{{"1_backgroundMeshSize", "1e-7 1e-7 1e-7"}},
         meshCells + "3000002 x 3000002 x 1500002 = 1.35e+19 cells, more than the 100000000 allowed: the cell size "
                     "(keyword \"1_backgroundMeshSize\" 1e-07 1e-07 1e-07) is too small for the geometry."},
        {{{"2_cylindricalBackgroundMesh", "yes"},
          {"2_cylindricalBackgroundMeshWarp", "0"},
          {"2_cylindricalBackgroundMeshRadii", "0 0 0"},
          {"2_cylindricalBackgroundMeshGrading", "1 1"},
          {"2_backgroundMeshSize", "1e-6 1e-6 1e-6"}},
         "The background mesh of component #2 would have 2.72152e+15 cells, more than the 100000000 allowed: the cell "
         "size (keyword \"2_backgroundMeshSize\" 1e-06 1e-06 1e-06) is too small for the geometry."},
        // The efficiency of a fan needs the rotor's diameter: its blade must turn with frame 2.
        {{{"2_2_patchFrame", ""}},
         "Efficiency probe #1 has no reference diameter: its torque patches are not in a rotating frame. Put the "
         "rotating patches of component #2 into rotating frame #2 with the keyword \"2_2_patchFrame\", e.g. "
         "\"2_2_patchFrame blade\"."},
        // Torque patches that turn with a frame in which no component with a diameter turns.
        {{{"numberOfReferenceFrames", "3"},
          {"3_referenceFrame-rotating", "yes"},
          {"3_referenceFrame-angularVelocity", "1000_RPM"},
          {"1_3_patchFrame", "hub"},
          {"1_efficiencyProbe-torquePatches", "1:hub"}},
         "Efficiency probe #1 has no reference diameter: no component turns with its rotating frame #3 and has a wheel "
         "diameter. Give that component \"<N>_componentFrame 3\" and \"<N>_wheelDiameter\", <N> being its number."},
        // Efficiency-probe patches say which keyword holds them and how it is written.
        {{{"1_efficiencyProbe-outletPatches", "1:nothere"}},
         "Outlet patch \"1:nothere\" not found. Patches are given as component:patch with the keyword "
         "\"1_efficiencyProbe-outletPatches\", e.g. \"1_efficiencyProbe-outletPatches 1:outlet\"."},
    };
    for (const Row& row : rows) {
        // Names the failing row by its first change only. Rows that begin with the same pair, such
        // as the cylindrical mesh ones, share this label and are told apart by the printed output.
        SCOPED_TRACE(row.changes.front().first + " " + row.changes.front().second);
        // Declared inside the loop, so each row has its own object. The last check needs a
        // directory that holds no case when the row begins.
        ScratchDir dir("refused");
        std::string output;
        // The inner call writes the setup first, and its result is what the program is then run
        // on. This line must come before the text checks, since it fills the output they search.
        // The number compared is the exit code, 1 for a refusal.
        EXPECT_EQ(writeCase(dir, writeSetup(dir, row.changes), output), 1) << output;
        // The prefix and the line end pin the message at both ends, so extra words after it fail
        // the row, while other lines may stand before or after. Rewording a message in the program
        // means changing its row too.
        EXPECT_TRUE(contains(output, "Error: " + row.error + "\n")) << output;
        // The line break in front requires the text to start a line of its own and not to trail
        // another message.
        EXPECT_TRUE(contains(output, "\nSetup FAILED!\n")) << output;
        // A refusal must come before anything of the case is written. The exit code and message
        // alone would not show a half-written case left behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "case"));
    }
}

// The counterpart of the refusals: the empty list of changes runs the example untouched, which
// shows that a refused row fails because of its changes and not because of the study. Other
// entries sit just inside the limits, such as a gap refinement level of -1 where -2 is refused, or
// radii "0.02 0.08 -1", where 0.08 is above 0.02 and the -1 is not compared, against the refused
// "0.1 0.08 -1".
TEST(RefusedValues, TheExampleStudyAndUnsetValuesWrite)
{
    // "nan" is how the setup writer writes an unset reference temperature: it reads as not given
    // (a "nan" for a constant the fluid would fill is refused).
    // A heat-transfer transient that keeps the rotor in its frame writes, and so do radii taken
    // from the geometry (not above 0), ignored gaps and the gap refinement "none" (-1).
    for (const SetupChanges& changes :
         {SetupChanges{}, SetupChanges{{"referenceTemperature", "nan_K"}},
          heatTransfer("semi"),
          SetupChanges{{"2_cylindricalBackgroundMesh", "yes"},
                       {"2_cylindricalBackgroundMeshWarp", "0"},
                       {"2_cylindricalBackgroundMeshRadii", "0.02 0.08 -1"},
                       {"2_cylindricalBackgroundMeshGrading", "1 1.2"},
                       {"2_bladeCap-clearance", "-1"},
                       {"2_patch-blade-gapRefinementLevel", "-1"},
                       {"2_numberOfPeriodicSegments", "1"}}}) {
        ScratchDir dir("refused");
        std::string output;
        EXPECT_EQ(writeCase(dir, writeSetup(dir, changes), output), 0) << output;
        // Only errors are ruled out here; a warning in the output does not fail the test.
        EXPECT_FALSE(contains(output, "Error: ")) << output;
        // Looks for a file deep in the case and not just the directory, so an empty case directory
        // would not pass.
        EXPECT_TRUE(std::filesystem::exists(dir / "case/system/controlDict"));
    }
}

// A cell that is too large is treated differently from one that is too small: the case is still
// written with exit code 0, and the user is only told. The cell of 1 x 1 x 1 exceeds the duct's
// 0.3 x 0.3 x 0.15 in every direction.
TEST(RefusedValues, ABackgroundCellLargerThanTheGeometryWarns)
{
    ScratchDir dir("refused");
    std::string output;
    EXPECT_EQ(writeCase(dir, writeSetup(dir, {{"1_backgroundMeshSize", "1 1 1"}}), output), 0) << output;
    // The whole line is matched, including the keyword and the size as the program prints it, so
    // the user can see which entry to change.
    EXPECT_TRUE(contains(output, "Warning: The geometry of component #1 fits into one background cell: the cell "
                                 "size (keyword \"1_backgroundMeshSize\" 1 1 1) is larger than the geometry.\n"))
        << output;
    // Component #2 keeps the mesh size of the example, so a warning for it would mean that the
    // size of component #1 had been applied to both.
    EXPECT_FALSE(contains(output, "component #2 fits into one")) << output;
}
