// Mesh statistics of the report: the meshStage log each component's numbers come from, the
// values picked out of a real v1912 check of the example, and the pick rules' edge cases.
#include <cmath>

#include "ReportFixture.hpp"
#include "report/ReportBody.hpp"
#include "runs/LogNumbers.hpp"

using reporttest::ReportCase;
using Stats = PostProcessing::MeshStats;

namespace {

// Reads one cell of the statistics table. NaN means that the log gave no usable number, so callers
// test for it with std::isnan, since NaN never compares equal.
double value(const Stats& stats, Stats::Statistic statistic, Stats::Kind kind) { return stats.values[statistic][kind]; }

}  // namespace

TEST(MeshStatsLogs, NumbersFollowTheMeshingRun)
{
    // The example: two components from surfaces on one process: 04 and 08.
    ReportCase example;
    // The component index starts at 0 here, while the log file names count from 1: index 1 belongs
    // to mesh-out-08-meshStage-component2.log.
    EXPECT_EQ(meshStageLogNumber(*example.setup, 0), 4);
    EXPECT_EQ(meshStageLogNumber(*example.setup, 1), 8);
    // Surfaces on four processes with hook-up (5 + 1 + 1), then an external mesh (+1).
    ReportCase mixed({{"processors", "4"}, {"1_surfaceHookUp", "yes"}, {"2_filePath", ""},
                      {"2_meshPath", "mesh/rotor.msh"}});
    // The second number only covers the external mesh if the setup really took the mesh path, so
    // the test stops here otherwise.
    ASSERT_FALSE(mixed.setup->components[1].meshPath.empty());
    EXPECT_EQ(meshStageLogNumber(*mixed.setup, 0), 7);
    EXPECT_EQ(meshStageLogNumber(*mixed.setup, 1), 8);
}

TEST(MeshStatsLogs, AMissingLogWarnsOncePerComponent)
{
    ReportCase c;
    // Only the second component gets a log. Its name must carry both the number from
    // meshStageLogNumber (08) and the component (2) for collectMeshStats to find it.
    c.write("logRun/mesh-out-08-meshStage-component2.log", "    Max aspect ratio = 12.5 OK.\n");
    const auto stats = collectMeshStats(*c.setup, c.dir);
    // A component without a log still keeps its entry, so that the index into stats stays the
    // component index. The size must hold before the entries are read.
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_TRUE(std::isnan(value(stats[0], Stats::aspectRatio, Stats::maximum)));
    EXPECT_DOUBLE_EQ(value(stats[1], Stats::aspectRatio, Stats::maximum), 12.5);
    // The whole list is compared: one message for component 1 however many values it lacks, and
    // none for component 2, although its log holds a single statistic.
    EXPECT_EQ(c.texts(), (std::vector<std::string>{
                             "No checkMesh output available for component 1. The report may lack some data."}));
}

// The check of the example's rotor as v1912's checkMesh writes it through meshStage.
TEST(MeshStatsLogs, RealLogOfTheExample)
{
    const std::string text = testsupport::read_file(reporttest::fixtureDir() + "mesh-out-08-meshStage-component2.log");
    ASSERT_FALSE(text.empty());
    const Stats stats = parseMeshStats(text, 1000);  // scaleFactor 1 m: lengths in mm
    struct Expected
    {
        Stats::Statistic statistic;
        Stats::Kind kind;
        double value;
    };
    // The included file supplies the rows of this array, so each row must follow the field order
    // of Expected: statistic, kind, value.
    const Expected expected[] = {
#include "fixtures/mesh-out-08-expected.inc"
    };
    // The tolerance is relative, because the values differ in magnitude. An expected 0 would
    // therefore demand an exact match, and a NaN result fails.
    for (const Expected& e : expected)
        EXPECT_NEAR(value(stats, e.statistic, e.kind), e.value, std::abs(e.value) * 1e-9)
            << Stats::names[e.statistic] << " " << e.kind;
    // Values no rule picks stay unset.
    for (auto unset : {std::make_pair(Stats::cellOpenness, Stats::minimum), std::make_pair(Stats::skewness, Stats::average),
                       std::make_pair(Stats::faceVolumeRatio, Stats::maximum)})
        EXPECT_TRUE(std::isnan(value(stats, unset.first, unset.second))) << Stats::names[unset.first];
    // Warnings keep their count and description, in this order, and serve as plain report text.
    EXPECT_EQ(stats.warnings, (std::vector<std::string>{"16 faces with low quality or negative volume decomposition tets",
                                                        "297 faces with concave angles", "535 concave cells"}));
}

TEST(MeshStatsRules, PickedWordsAndWarnings)
{
    struct Case
    {
        const char* line;
        Stats::Statistic statistic;
        Stats::Kind kind;
        double value;  // NaN: stays unset
    };
    const double unset = std::nan("");
    // The scale of 1000 applies once per dimension: edge length 0.00357 gives 3.57, face area
    // 0.002 * 1000^2 gives 2000, and volume 2e-06 * 1000^3 gives 2000. Openness and volume ratio
    // stay unscaled. Punctuation stuck to a number is dropped, as in "5.2," and "1e-06.", while a
    // missing number or one too large for a double, 1e+999, leaves the value unset.
    const Case cases[] = {
        {"    Max cell openness = 5.2, OK.", Stats::cellOpenness, Stats::maximum, 5.2},
        {"    Max cell openness = 1e-06. OK.", Stats::cellOpenness, Stats::maximum, 1e-06},
        {"    Max cell openness = OK.", Stats::cellOpenness, Stats::maximum, unset},
        {"    Max aspect ratio = 1e+999 OK.", Stats::aspectRatio, Stats::maximum, unset},
        {"    Minimum face area = 1e-06. Maximum face area = 0.002.  Face area magnitudes OK.", Stats::faceArea,
         Stats::minimum, 1},
        {"    Minimum face area = 1e-06. Maximum face area = 0.002.  Face area magnitudes OK.", Stats::faceArea,
         Stats::maximum, 2000},
        {"    Min/max edge length = 0.00357 0.0417 OK.", Stats::edgeLength, Stats::minimum, 3.57},
        {"    Min/max edge length = 0.00357 0.0417 OK.", Stats::edgeLength, Stats::maximum, 41.7},
        {"    edge length", Stats::edgeLength, Stats::minimum, unset},
        {"    Face volume ratio : minimum 0.105 average 0.83", Stats::faceVolumeRatio, Stats::minimum, 0.105},
        {"    Face volume ratio : minimum 0.105 average 0.83", Stats::faceVolumeRatio, Stats::average, 0.83},
        {"    Min volume = 1e-09. Max volume = 2e-06.  Total volume = 0.1.  Cell volumes OK.", Stats::cellVolume,
         Stats::maximum, 2000},
    };
    for (const Case& k : cases) {
        // Each case parses its own text, so no value carries over from another case. The heading
        // puts the tested line second, so the rules can't depend on it opening the log.
        const Stats stats = parseMeshStats(std::string("Checking geometry...\n") + k.line + "\n", 1000);
        const double got = value(stats, k.statistic, k.kind);
        if (std::isnan(k.value))
            EXPECT_TRUE(std::isnan(got)) << k.line;
        else
            EXPECT_NEAR(got, k.value, std::abs(k.value) * 1e-12) << k.line;
    }
    // The scale: with scaleFactor 0.001 m the values stay as written.
    EXPECT_DOUBLE_EQ(value(parseMeshStats("    Minimum face area = 1e-06. Max\n", 1), Stats::faceArea, Stats::minimum),
                     1e-06);

    // Of these five lines only the "<<Writing" ones with a count become warnings, cut before " to
    // set". The third has no count and the fourth is an error line, so both are passed over.
    const Stats warned = parseMeshStats("  <<Writing 12 cells with high aspect ratio to set highAspectRatioCells\n"
                                        "  <<Writing 3 faces to set x\n"
                                        "  <<Writing faces to set x\n"
                                        " ***Error in face pyramids: 1 faces are incorrectly oriented.\n"
                                        "  <<Writing 1 non-orthogonal faces to set nonOrthoFaces\n",
                                        1000);
    EXPECT_EQ(warned.warnings, (std::vector<std::string>{"12 cells with high aspect ratio", "3 faces", "1 non-orthogonal faces"}));
    EXPECT_TRUE(parseMeshStats("", 1000).warnings.empty());
}

TEST(SolverLogNumbers, CountedAsTheCalculationNumbersItsLogs)
{
    struct Case
    {
        testsupport::SetupChanges changes;
        int speedline1, speedline2;  // stationary
        int point11, point12;        // transient, speedline 1
    };
    // Two times per speedline make two transient points each, which the check of speedline 2 below
    // relies on.
    const testsupport::SetupChanges transient = {
        {"transient", "yes"}, {"1_transientTimes", "0.2 0.3"}, {"2_transientTimes", "0.1 0.1"}};
    // A stationary speedline takes three logs in the plain example (2, then 5), five on four
    // processes (3, then 8) and four with surface quantities (2, then 6). The transient logs
    // follow both speedlines: a third would start at 8, and the first transient solver log is 9.
    // Points lie four logs apart (9, 13), or five with surface quantities (11, 16).
    const Case cases[] = {
        {{}, 2, 5, 0, 0},
        {{{"processors", "4"}}, 3, 8, 0, 0},
        {{{"writeSurfaceQuantities", "yes"}}, 2, 6, 0, 0},
        {transient, 2, 5, 9, 13},
        {testsupport::with(transient, {{"writeSurfaceQuantities", "yes"}}), 2, 6, 11, 16},
    };
    for (const Case& k : cases) {
        ReportCase c(k.changes);
        // Speedlines and points are counted from 1, unlike the component index of
        // meshStageLogNumber.
        EXPECT_EQ(stationarySolverLogNumber(*c.setup, 1), k.speedline1);
        EXPECT_EQ(stationarySolverLogNumber(*c.setup, 2), k.speedline2);
        // A zero marks a stationary case, which has no transient points to number.
        if (k.point11 == 0) continue;
        EXPECT_EQ(transientSolverLogNumber(*c.setup, 1, 1), k.point11);
        EXPECT_EQ(transientSolverLogNumber(*c.setup, 1, 2), k.point12);
        // Speedline 2 continues after the two points of speedline 1.
        EXPECT_EQ(transientSolverLogNumber(*c.setup, 2, 1), k.point12 + (k.point12 - k.point11));
    }
}
