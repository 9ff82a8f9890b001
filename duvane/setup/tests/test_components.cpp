/*
 * Reads setups with a few keywords changed and checks what the reading reports and stores about
 * components: their frames, names, geometry or mesh source and feature angles. Most tests hand the
 * changes to Read and then look at its log and model. One writes a real setup file into a scratch
 * directory instead, because the kind of source depends on what lies on disk there. Log entries
 * are mostly counted by severity and text, which tells a message that comes once per component
 * from one that comes once.
 */
#include <filesystem>
#include <fstream>

#include "ReadingFixture.hpp"
#include "TestSupport.hpp"
#include "mesh/CGNSFile.hpp"

using namespace readingtest;

// A row passes when its message appears exactly count times. Other entries in the log are not
// looked at, but the whole log is printed when the number is wrong.
TEST(ComponentReading, ComponentErrors)
{
    // Gives component 2 a geometry path and a background mesh size, two keywords whose absence is
    // an error for component 1 in the rows below.
    const Changes twoComponents = {{"numberOfRegions", "2"},
                                   {"2_filePath", "geometry"},
                                   {"2_backgroundMeshSize", "0.1 0.1 0.1"},
                                   {"2_internalPoint", "0 0 0"}};
    // Works on a copy, so the extras of one row never reach the next, and appends them after the
    // shared changes.
    auto with = [&](Changes extra) {
        Changes all = twoComponents;
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    // An empty value reads as a missing keyword: an empty 1_backgroundMeshSize gives the
    // missing-keyword error, while 0.1 0 0.1 is present and fails the check for positive entries.
    // The index in RegionInfoList is 1 for the first component, but 0 once the bounding box is
    // enabled. Of the frame numbers, 3 is too high for 2 frames and -1 too low, whereas 0 would
    // leave the choice to 1_rotatingRegion.
    const struct
    {
        Changes changes;
        char severity;
        const char* text;
        int count;
    } cases[] = {
        {{{"1_wheelDiameter", ""}}, 'E',
         "The wheel diameter for the rotating component #1 must be positive for 'fan', 'propeller' and 'windTurbine' "
         "simulation types. (keyword \"1_wheelDiameter\")|RegionInfoList[1]/WheelDiameter",
         1},
        {{{"numberOfReferenceFrames", "2"}, {"1_componentFrame", "3"}}, 'E',
         "Invalid reference frame for component 1 (keyword \"1_componentFrame\" is 3): the setup has 2 reference "
         "frames (keyword \"numberOfReferenceFrames\").|RegionInfoList[1]/ReferenceFrames", 1},
        {{{"1_componentFrame", "-1"}}, 'E',
         "Invalid reference frame for component 1 (keyword \"1_componentFrame\" is -1): frames count from 1, and 0 "
         "takes the first frame that rotates as \"1_rotatingRegion\" says.|RegionInfoList[1]/ReferenceFrames", 1},
        // A stator's rotating frames are dropped, also one at 0 RPM: the component naming it is told why.
        {with({{"type", "stator"}, {"numberOfReferenceFrames", "2"}, {"1_referenceFrame-rotating", "no"}, {"2_referenceFrame-rotating", "yes"},
               {"2_referenceFrame-angularVelocity", "0_RPM"}, {"2_componentFrame", "2"}}), 'E',
         "Invalid reference frame for component 2 (keyword \"2_componentFrame\" is 2): a stator keeps only its "
         "stationary frames (its rotating ones are dropped, at any speed), which leaves it 1 frame."
         "|RegionInfoList[2]/ReferenceFrames", 1},
        {staticComponent() + Changes{{"1_rotatingRegion", "yes"}}, 'E',
         "Don't know which reference frame to associate with component 1 (keyword \"1_componentFrame\")|"
         "RegionInfoList[1]/ReferenceFrames", 1},
        {with({{"1_componentName", "rotor"}, {"2_componentName", "rotor"}}), 'E',
         "Component names must be unique for each component. (keyword \"2_componentName\")|RegionInfoList[2]/RegionName", 1},
        {{{"1_componentName", "\"rotor 1.a\""}}, 'W',
         "The name of a component should consist of alphanumerical characters, dashes and underscores only.", 1},
        {{{"boundingBox", "yes"}, {"1_componentName", "bounding-box"}}, 'E',
         "Unknown flow direction (\"\"), use one of: \"plusX\", \"minusX\", \"plusY\", \"minusY\", \"plusZ\", "
         "\"minusZ\".|FlowDirection",
         1},
        {{{"boundingBox", "yes"}, {"flowDirection", "minusY"}, {"1_componentName", "\"bounding box\""}}, 'E',
         "The bounding box is enabled, so the name of the first component must be \"bounding-box\".|RegionInfoList[0]/"
         "RegionName",
         1},
        {{{"1_filePath", ""}}, 'E',
         "Neither STL file path, nor external mesh path given for component 1 (keyword \"1_filePath\" or "
         "\"1_meshPath\")|RegionInfoList[1]/STLDirectory", 1},
        {{{"1_backgroundMeshSize", ""}}, 'E',
         "Required keyword \"1_backgroundMeshSize\" with 3 entries is missing in the setup file.", 1},
        {{{"1_backgroundMeshSize", "0.1 0 0.1"}}, 'E',
         "All components of the background mesh size for component #1 must be positive. (keyword "
         "\"1_backgroundMeshSize\")|RegionInfoList[1]/"
         "BackgroundMeshSize",
         1},
        {{{"1_cylindricalBackgroundMesh", "yes"}}, 'E',
         "Required keyword \"1_cylindricalBackgroundMeshWarp\" with 1 entries is missing in the setup file.", 1},
        {{{"1_meshPath", "/nonexistent/mesh"}}, 'E',
         "The mesh path \"/nonexistent/mesh\" given for component #1 does not exist.|RegionInfoList[1]/"
         "ExternalFluentMesh",
         1},
    };
    for (const auto& c : cases) {
        Read read(c.changes);
        EXPECT_EQ(countOf(read.log, c.severity, c.text), c.count) << c.text << "\n" << printed(read.log);
    }
}

TEST(ComponentReading, FramesNamesAndAngles)
{
    // Component 1 static in frame 1, component 2 rotating in frame 2.
    Read read(staticComponent() + Changes{{"numberOfRegions", "3"},
                                          {"numberOfReferenceFrames", "2"},
                                          {"2_referenceFrame-rotating", "yes"},
                                          {"revolutions", "100"},
                                          {"1_componentName", "\"rotor 1.a\""},
                                          {"2_rotatingRegion", "yes"},
                                          {"2_wheelDiameter", "0.3"},
                                          {"featureEdgesIncludedAngle", "120"},
                                          {"2_featureEdgesIncludedAngle", "60"},
                                          {"2_filePath", "geometry"},
                                          {"2_backgroundMeshSize", "0.1 0.1 0.1"},
                                          {"2_internalPoint", "0 0 0"},
                                          {"3_filePath", "geometry"},
                                          {"3_backgroundMeshSize", "0.1 0.1 0.1"},
                                          {"3_internalPoint", "0 0 0"}});
    const NYRAFile& m = read.model;
    // The space and the dot each become an underscore, so "rotor 1.a" is stored as rotor_1_a; the
    // warning about it is counted at the end.
    EXPECT_EQ(m.components[0].componentName, "rotor_1_a");
    // The keyword counts frames from 1 and the model from 0, so frame 1 is stored as 0.
    EXPECT_EQ(m.components[0].componentFrame, 0);
    // No 2_componentFrame is given: 2_rotatingRegion yes takes the first frame that rotates, which
    // is frame 2 and index 1.
    EXPECT_EQ(m.components[1].componentFrame, 1);
    // A component without a name gets one made from its number.
    EXPECT_EQ(m.components[2].componentName, "Co3");
    // The 60 set for component 2 overrides the general 120, which stays in force for components 1
    // and 3 because they have no value of their own.
    EXPECT_EQ(m.stlManipulationParameters[0].featureEdgesIncludedAngle, 120);
    EXPECT_EQ(m.stlManipulationParameters[1].featureEdgesIncludedAngle, 60);
    EXPECT_EQ(m.stlManipulationParameters[2].featureEdgesIncludedAngle, 120);
    EXPECT_EQ(countOf(read.log, 'W',
                      "The name of a component should consist of alphanumerical characters, dashes and underscores only."),
              1);
}

TEST(ComponentReading, GeometrySourceFromTheMeshPath)
{
    // The setup file is written here too, and its relative paths are expected to resolve against
    // this directory. missing.stl is never created.
    testsupport::ScratchDir dir("duvane-components");
    std::filesystem::create_directories(dir / "meshes/case");
    std::filesystem::create_directories(dir / "surfaces");
    {
        // A CGNS file as the library writes it, and one that only starts like an HDF5 file.
        ASSERT_TRUE(DUVA::CGNSFile("").writeMesh(nullptr, dir / "meshes/rotor.cgns", DUVA::DEFAULT_FORMAT));
        // Binary mode keeps the carriage return and line feeds of the signature as they are. The
        // explicit length of 12 takes in the four zero bytes, at which output as a plain string
        // would stop.
        std::ofstream fake(dir / "meshes/fake.cgns", std::ios::binary);
        fake.write("\x89HDF\r\n\x1a\n\0\0\0\0", 12);
        std::ofstream other(dir / "meshes/rotor.msh");
        other << "(0 \"mesh\")\n";
    }
    // Sources 0 and 1 come from 1_filePath, here for a directory and a file name; 2 to 4 come from
    // 1_meshPath, for a directory, another file and a real CGNS file. fake.cgns gets 3 although
    // its ending and first bytes fit, so neither of these is enough to decide. Four backslashes in
    // the literal are two in the setup text and end up as one slash in the path.
    const struct
    {
        Changes changes;
        int source;
        std::string path;
    } cases[] = {
        {{{"1_meshPath", "meshes\\\\case"}}, 2, dir / "meshes/case"},
        {{{"1_meshPath", "meshes\\\\rotor.cgns"}}, 4, dir / "meshes/rotor.cgns"},
        {{{"1_meshPath", "meshes/fake.cgns"}}, 3, dir / "meshes/fake.cgns"},
        {{{"1_meshPath", "meshes/rotor.msh"}}, 3, dir / "meshes/rotor.msh"},
        {{{"1_filePath", "surfaces"}}, 0, dir / "surfaces"},
        {{{"1_filePath", "missing.stl"}}, 1, dir / "missing.stl"},
    };
    for (const auto& c : cases) {
        {
            // Each row overwrites the same setup file. The inner block closes the stream, so the
            // text is on disk before the model reads it.
            std::ofstream setup(dir / "setup-nyra.nyra");
            setup << setupText(c.changes);
        }
        // Declared before the model and therefore destroyed after it; the defaults path it is
        // given does not exist.
        DefaultsFile none("/nonexistent/etc/DuvaneDefaults.nyra");
        NYRAFile model;
        const Log log = model.readFromFile(dir / "setup-nyra.nyra");
        EXPECT_EQ(model.components[0].geometrySource, c.source) << c.path << "\n" << printed(log);
        const auto& component = model.components[0];
        // From 2 upwards the source is an external mesh and its location is in meshPath; below
        // that the location is in filePath.
        EXPECT_EQ(c.source >= 2 ? component.meshPath : component.filePath, c.path);
        if (c.source >= 2) {
            // An external mesh needs no background mesh size of its own.
            EXPECT_EQ(printed(log), "");
        }
    }
}

TEST(ComponentReading, ExternalMeshWithBoundingBoxIsReportedPerComponent)
{
    testsupport::ScratchDir dir("duvane-components");
    std::filesystem::create_directories(dir / "case");
    // Component 1 has an external mesh and an empty background mesh size, so the 1 1 1 checked
    // below is a fallback and not a value from the setup.
    Read read({{"boundingBox", "yes"},
               {"flowDirection", "plusZ"},
               {"numberOfRegions", "3"},
               {"1_componentName", "bounding-box"},
               {"1_meshPath", dir / "case"},
               {"1_backgroundMeshSize", ""},
               {"2_filePath", "geometry"},
               {"2_backgroundMeshSize", "0.1 0.1 0.1"},
               {"2_internalPoint", "0 0 0"},
               {"3_filePath", "geometry"},
               {"3_backgroundMeshSize", "0.1 0.1 0.1"},
               {"3_internalPoint", "0 0 0"}});
    // This is the position of plusZ in plusX, minusX, plusY, minusY, plusZ, minusZ, counted from
    // 0.
    EXPECT_EQ(read.model.flowDirection, 4);
    EXPECT_EQ(read.model.components[0].backgroundMeshSize, (NYRAFile::vec3{1, 1, 1}));
    // Three entries are expected for three components, although component 1 alone has an external
    // mesh.
    EXPECT_EQ(countOf(read.log, 'E',
                      "External mesh for the first component cannot be used, if the bounding box is enabled.|"
                      "RegionInfoList[0]/GeometrySource"),
              3);
}

// Component and passive scalar names become parts of the case's file names: one too long for them is
// refused as the setup is read, naming its keyword, before the case writes anything.
TEST(ComponentReading, NamesTooLongForTheCaseFileNamesAreRefused)
{
    // The longest length still allowed: 64 characters pass, and one more "r" makes the 65 that are
    // refused.
    const std::string limit(64, 'r');
    const struct
    {
        Changes changes;
        const char* error;  // null: no error about the name's length
    } cases[] = {
        {{{"1_componentName", limit}}, nullptr},
        {{{"1_componentName", limit + "r"}},
         "The name of component #1 (keyword \"1_componentName\") has 65 characters; as a part of the case's file "
         "names it may have at most 64.|RegionInfoList[1]/RegionName"},
        {{{"1_componentName", std::string(300, 'r')}},
         "The name of component #1 (keyword \"1_componentName\") has 300 characters; as a part of the case's file "
         "names it may have at most 64.|RegionInfoList[1]/RegionName"},
        {{{"numberOfPassiveScalars", "1"}, {"1_passiveScalar-name", limit}}, nullptr},
        {{{"numberOfPassiveScalars", "1"}, {"1_passiveScalar-name", std::string(100000, 's')}},
         "The name of passive scalar #1 (keyword \"1_passiveScalar-name\") has 100000 characters; as a part of the "
         "case's file names it may have at most 64.|Field"},
    };
    for (const auto& c : cases) {
        Read read(c.changes);
        int lengthErrors = 0;
        // Adds 1 for an error with the wording shared by the component and the passive scalar
        // message, so a length error about the wrong name is counted as well.
        for (const auto& entry : read.log)
            lengthErrors += entry.first == 'E' && entry.second.find("characters; as a part of the case's file names") !=
                                                      std::string::npos;
        // Allows exactly one length error, or none where the row has a null text. The check after
        // it then ties that one error to the right name, keyword and length.
        EXPECT_EQ(lengthErrors, c.error ? 1 : 0) << printed(read.log);
        if (c.error) EXPECT_EQ(countOf(read.log, 'E', c.error), 1) << printed(read.log);
    }
}
