// Components of a setup: count, bounding box, names, frames, geometry source, background mesh and
// the per-component mesh settings.
#include <cctype>

#include "mesh/CGNSFile.hpp"
#include "mesh/OpenFOAMMesh.hpp"
#include "os/Files.hpp"
#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

namespace DUVA {

// Reads what is common to the whole setup first, then the components one at a time. The bounding
// box has to be known before the loop, because readComponentGeometry tests it when it judges the
// first component's name and geometry source. Keywords count components from 1
// ("1_componentName"), while the vectors count from 0. Each component has its geometry read before
// its patches.
void NYRAFile::readComponents(Log& log)
{
    required("numberOfRegions", numberOfRegions, log, 1, 1);
    // The count is checked before it sizes the vectors below: a negative one would turn into a
    // huge size_t in the cast. With 0 the vectors are empty and the loop doesn't run, so reading
    // goes on after the error.
    if (numberOfRegions < 0 || numberOfRegions > maximumCount) {
        NYRAInputLog(log, 'E', "RegionInfoList")
            << "Invalid number of components (" << numberOfRegions << "), using 0 instead.";
        numberOfRegions = 0;
    }

    optional("boundingBox", boundingBox, log, false);
    // The two corners and the flow direction are read only with the box enabled; without it
    // flowDirection isn't assigned here.
    if (boundingBox) {
        optional("boundingBox-point1", boundingBoxPoint1, log, vec3{0, 0, 0});
        optional("boundingBox-point2", boundingBoxPoint2, log, vec3{1, 1, 1});
        std::string direction;
        optional("flowDirection", direction, log, std::string());
        // The position in this list is the stored code, and the order matters: each axis holds two
        // neighbouring codes, so checkBoundingBox gets the axis as code / 2. "minusY" is 3, and 3
        // / 2 gives axis 1, which is y.
        static const char* const directions[] = {"plusX", "minusX", "plusY", "minusY", "plusZ", "minusZ"};
        flowDirection = -1;
        for (int code = 0; code < 6; ++code)
            if (direction == directions[code]) flowDirection = code;
        if (flowDirection < 0) {
            NYRAInputLog(log, 'E', "FlowDirection")
                << "Unknown flow direction (" << quotedShortened(direction) << "), use one of: "
                << "\"plusX\", \"minusX\", \"plusY\", \"minusY\", \"plusZ\", \"minusZ\".";
            // After the error the code falls back to 0 ("plusX"), which keeps flowDirection within
            // 0 to 5.
            flowDirection = 0;
        }
    }

    const size_t count = static_cast<size_t>(numberOfRegions);
    // The component list and the five parameter lists have the same length, so that one index i
    // finds everything that belongs to a component. Anything that changes the number of components
    // must resize all six.
    components.resize(count);
    stlManipulationParameters.resize(count);
    castellatedMeshParameters.resize(count);
    snapMeshParameters.resize(count);
    layerMeshParameters.resize(count);
    meshQualityParameters.resize(count);

    // Components are read in ascending order; the name check in readComponentGeometry relies on
    // it, as it compares a name with those of the components before it.
    for (int i = 0; i < numberOfRegions; ++i) {
        readComponentGeometry(log, i);
        readComponentPatches(log, i);
    }
}

// Reads one component apart from its patches, in an order the later steps depend on: the frame is
// settled before the wheel diameter check asks whether it rotates, and the geometry source before
// the background mesh keywords are read as required or optional. Problems are logged and reading
// goes on, so that one run can report several of them.
void NYRAFile::readComponentGeometry(Log& log, int i)
{
    Component& component = components[i];
    const int n = i + 1;
    const std::string regionInfo = format("RegionInfoList[%d]/", n);

    optional(format("%d_componentName", n), component.componentName, log, format("Co%d", n));
    if (n == 1 && boundingBox && component.componentName != "bounding-box")
        NYRAInputLog(log, 'E', "RegionInfoList[0]/RegionName")
            << "The bounding box is enabled, so the name of the first component must be \"bounding-box\".";
    const std::string segmentsKey = format("%d_numberOfPeriodicSegments", n);
    optional(segmentsKey, component.numberOfPeriodicSegments, log, 1.0);
    atLeast(log, regionInfo + "NumberOfPeriodicSegments", "number of periodic segments", n, segmentsKey,
            component.numberOfPeriodicSegments, 1);

    bool rotatingRegion = false;
    optional(format("%d_rotatingRegion", n), rotatingRegion, log, false);
    int frame = 0;
    optional(format("%d_componentFrame", n), frame, log, 0);
    // This is the number of frames the setup kept, which for a stator can be smaller than the
    // number written in the file; the message below tells the two cases apart.
    const int frames = numberOfReferenceFrames;
    // Frames count from 1 in the file; 0 asks for the first frame that rotates as the region does.
    if (frame > frames || frame < 0) {
        NYRAInputLog message(log, 'E', regionInfo + "ReferenceFrames");
        message << "Invalid reference frame for component " << n << " (keyword \"" << n << "_componentFrame\" is "
                << frame << "): ";
        if (frame < 0)
            message << "frames count from 1, and 0 takes the first frame that rotates as \"" << n
                    << "_rotatingRegion\" says.";
        else if (machineType == "stator")
            message << "a stator keeps only its stationary frames (its rotating ones are dropped, at any speed), "
                    << "which leaves it " << frames << (frames == 1 ? " frame." : " frames.");
        else
            message << "the setup has " << frames << (frames == 1 ? " reference frame" : " reference frames")
                    << " (keyword \"numberOfReferenceFrames\").";
        // A refused frame is treated like 0, so the search below still looks for a suitable one.
        frame = 0;
    }
    // The first frame whose rotation matches is taken. With a stationary frame 1 and a rotating
    // frame 2, a component with "rotatingRegion" set gets frame 2, stored below as index 1.
    if (frame == 0) {
        for (int f = 0; f < frames && f < static_cast<int>(referenceFrames.size()); ++f)
            if (referenceFrames[f].rotating == rotatingRegion) {
                frame = f + 1;
                break;
            }
        if (frame == 0) {
            NYRAInputLog(log, 'E', regionInfo + "ReferenceFrames")
                << "Don't know which reference frame to associate with component " << n << " (keyword \"" << n
                << "_componentFrame\")";
            // When nothing matches, the first frame stands in after the error, so the stored index
            // is 0 and not -1.
            frame = 1;
        }
    }
    // From here on the frame is an index from 0. It can still lie outside an empty
    // referenceFrames, which is why its users test the range first.
    component.componentFrame = frame - 1;

    bool replaced = false;
    // Each refused character becomes an underscore, so "fan 1" turns into "fan_1"; the flag keeps
    // it to one warning for a name, however many characters change.
    for (char& c : component.componentName)
        if (!setup::nameCharacter(c)) {
            if (!replaced)
                NYRAInputLog(log, 'W', "")
                    << "The name of a component should consist of alphanumerical characters, dashes and underscores only.";
            replaced = true;
            c = '_';
        }
    // A name that is too long is reported but not cut.
    if (component.componentName.size() > maximumNameLength)
        NYRAInputLog(log, 'E', regionInfo + "RegionName")
            << "The name of component #" << n << " (keyword \"" << n << "_componentName\") has "
            << component.componentName.size() << " characters; as a part of the case's file names it may have at most "
            << maximumNameLength << ".";
    // This runs after the replacement above, because two names that differ in the file can become
    // equal by it: "a b" and "a_b" both end as "a_b".
    for (int j = 0; j < i; ++j)
        if (components[j].componentName == component.componentName)
            NYRAInputLog(log, 'E', regionInfo + "RegionName")
                << "Component names must be unique for each component. (keyword \"" << n << "_componentName\")";

    optional(format("%d_filePath", n), component.filePath, log, std::string());
    optional(format("%d_meshPath", n), component.meshPath, log, std::string());
    optional(format("%d_meshRegion", n), component.meshRegion, log, std::string());

    STLManipulationParameters& stl = stlManipulationParameters[i];
    optional(format("%d_surfaceHookUp", n), stl.surfaceHookUp, log, false);
    // The common angle is read first and then serves as the default of the component's own. With
    // 120 given for all and 100 for component 2, component 2 gets 100 and the others 120; with
    // neither given it is 95.
    optional("featureEdgesIncludedAngle", stl.featureEdgesIncludedAngle, log, 95.0);
    optional(format("%d_featureEdgesIncludedAngle", n), stl.featureEdgesIncludedAngle, log,
             stl.featureEdgesIncludedAngle);

    // The mesh path wins over the surface path; relative paths lie in the setup's directory.
    if (!component.meshPath.empty()) {
        std::string path = component.meshPath;
        // No separator is put between the two parts, so setupDirectory has to bring its own at the
        // end.
        if (!os::is_absolute(path)) path = setupDirectory + path;
        os::fix_path(path, '\\', '/');
        component.meshPath = path;
        // The format tests run only on a path that exists, and the first that accepts it decides:
        // 2 for an OpenFOAM mesh, 4 for CGNS, 3 for whatever neither can read. The checks further
        // down treat all sources above 1 as external meshes.
        if (!os::path_exists(path))
            NYRAInputLog(log, 'E', regionInfo + "ExternalFluentMesh")
                << "The mesh path \"" << path << "\" given for component #" << n << " does not exist.";
        else if (OpenFOAMMesh::canRead(path))
            component.geometrySource = 2;
        else if (CGNSFile::canRead(path))
            component.geometrySource = 4;
        else
            component.geometrySource = 3;
    } else if (!component.filePath.empty()) {
        std::string path = component.filePath;
        if (!os::is_absolute(path)) path = setupDirectory + path;
        os::fix_path(path, '\\', '/');
        component.filePath = path;
        // A directory gives 0 and any other path gives 1.
        component.geometrySource = os::is_directory(path) ? 0 : 1;
    } else {
        component.geometrySource = 0;
        NYRAInputLog(log, 'E', regionInfo + "STLDirectory")
            << "Neither STL file path, nor external mesh path given for component " << n << " (keyword \"" << n
            << "_filePath\" or \"" << n << "_meshPath\")";
    }
    if (components[0].geometrySource > 1 && boundingBox)
        NYRAInputLog(log, 'E', "RegionInfoList[0]/GeometrySource")
            << "External mesh for the first component cannot be used, if the bounding box is enabled.";

    CylindricalBackgroundMesh& cylinder = component.cylindricalBackgroundMesh;
    optional(format("%d_cylindricalBackgroundMesh", n), cylinder.cylindricalBackgroundMesh, log, false);
    if (cylinder.cylindricalBackgroundMesh) {
        required(format("%d_cylindricalBackgroundMeshRadii", n), cylinder.radii, log, 3, vec3{0, 0, 0});
        required(format("%d_cylindricalBackgroundMeshWarp", n), cylinder.warp, log, 1, 0.0);
        required(format("%d_cylindricalBackgroundMeshGrading", n), cylinder.grading, log, 2,
                 std::array<double, 2>{0, 0});
        // Radii not above 0 are taken from the geometry; those given must grow outwards.
        const vec3& r = cylinder.radii;
        // The third pair matters when the middle radius is left to the geometry: for 3 0 2 the
        // first two tests are skipped, and only 3 >= 2 shows the wrong order. Equal radii are
        // refused as well.
        if ((r[0] > 0 && r[1] > 0 && r[0] >= r[1]) || (r[1] > 0 && r[2] > 0 && r[1] >= r[2]) ||
            (r[0] > 0 && r[2] > 0 && r[0] >= r[2]))
            NYRAInputLog(log, 'E', regionInfo + "CylindricalBackgroundMeshRadii")
                << "The cylindrical background mesh radii of component #" << n << " (keyword \""
                << format("%d_cylindricalBackgroundMeshRadii", n)
                << "\") must grow from the inner prism outwards, found " << r[0] << " " << r[1] << " " << r[2] << ".";
        // A missing grading has its own error already.
        const std::string gradingKey = format("%d_cylindricalBackgroundMeshGrading", n);
        if (find(gradingKey))
            for (double grading : cylinder.grading)
                if (!positive(log, regionInfo + "CylindricalBackgroundMeshGrading", "cylindrical background mesh grading",
                              n, gradingKey, grading))
                    break;
    } else {
        optional(format("%d_cylindricalBackgroundMeshRadii", n), cylinder.radii, log, vec3{0, 0, 0});
        optional(format("%d_cylindricalBackgroundMeshWarp", n), cylinder.warp, log, 0.0);
        optional(format("%d_cylindricalBackgroundMeshGrading", n), cylinder.grading, log, std::array<double, 2>{0, 0});
    }

    // With an external mesh the background mesh size and the internal point have defaults; a
    // component built from surfaces must give both.
    if (component.geometrySource > 1) {
        optional(format("%d_backgroundMeshSize", n), component.backgroundMeshSize, log, vec3{1, 1, 1});
        optional(format("%d_internalPoint", n), component.internalPoint, log, vec3{0, 0, 0});
    } else {
        required(format("%d_backgroundMeshSize", n), component.backgroundMeshSize, log, 3, vec3{0, 0, 0});
        required(format("%d_internalPoint", n), component.internalPoint, log, 3, vec3{0, 0, 0});
        const vec3& size = component.backgroundMeshSize;
        // The negated comparison also refuses NaN, which size <= 0 would let through.
        if (!(size[0] > 0) || !(size[1] > 0) || !(size[2] > 0))
            NYRAInputLog(log, 'E', regionInfo + "BackgroundMeshSize")
                << "All components of the background mesh size for component #" << n << " must be positive. (keyword \""
                << format("%d_backgroundMeshSize", n) << "\")";
    }

    optional(format("%d_meshRotation", n), component.meshRotation, log, vec3{0, 0, 0});
    readRefinementRegions(log, i);

    optional(format("%d_wheelDiameter", n), component.wheelDiameter, log, 0.0);
    optional(format("%d_bladeCap-clearance", n), component.bladeCapClearance, log, 0.0);
    optional(format("%d_bladeLeadingEdge-toInterfaceDistance", n), component.bladeLeadingEdgeToInterfaceDistance, log,
             0.0);
    optional(format("%d_bladeTrailingEdge-toInterfaceDistance", n), component.bladeTrailingEdgeToInterfaceDistance,
             log, 0.0);
    const bool bladed = machineType == "fan" || machineType == "propeller" || machineType == "windTurbine";
    const int f = component.componentFrame;
    const bool rotating = f >= 0 && f < static_cast<int>(referenceFrames.size()) && referenceFrames[f].rotating;
    const std::string wheelKey = format("%d_wheelDiameter", n);
    // For the bladed types a rotating component needs a diameter above 0. Elsewhere 0, the
    // default, is accepted and only a negative value is an error. The else keeps a negative
    // diameter of a rotating fan from being reported twice.
    if (bladed && !(component.wheelDiameter > 0) && rotating)
        NYRAInputLog(log, 'E', regionInfo + "WheelDiameter")
            << "The wheel diameter for the rotating component #" << n
            << " must be positive for 'fan', 'propeller' and 'windTurbine' simulation types. (keyword \"" << wheelKey
            << "\")";
    else if (component.wheelDiameter < 0)
        NYRAInputLog(log, 'E', regionInfo + "WheelDiameter")
            << "The wheel diameter of component #" << n << " (keyword \"" << wheelKey << "\") must be positive, found "
            << component.wheelDiameter << ".";

    readCastellatedMeshParameters(log, i);
    readSnapMeshParameters(log, i);
    readLayerMeshParameters(log, i);
    readMeshQualityParameters(log, i);
}

}  // namespace DUVA
