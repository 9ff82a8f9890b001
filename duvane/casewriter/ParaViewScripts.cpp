// The ParaView batch scripts of a case: the blade-to-blade and circumferential-mean views, and the
// screenshot of the geometry with camera defaults computed from the component surfaces.
#include <cmath>
#include <sstream>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "casewriter/ParaViewScripts.hpp"
#include "mesh/RegionMesh.hpp"
#include "report/ReportSetup.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

using Vec = std::array<double, 3>;

// Assembles three Python scripts as text and stores them as raw files under figures. The two view
// scripts are joined from shared pieces, in which the words REGIONS, SHOWN, BAR_PLACE and CAMERA
// are replaced for each script. The pieces must keep their order, since later ones use the parser,
// args, reader, field, view and display that earlier ones define. The screenshot script stands
// apart: cameraDefaults finds a focus, an up direction and a viewing direction with the vector
// helpers, and the script itself works out the distance from the surface points.
Vec operator+(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec operator-(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec operator*(double s, const Vec& a) { return {s * a[0], s * a[1], s * a[2]}; }
Vec operator-(const Vec& a) { return {-a[0], -a[1], -a[2]}; }
double dotp(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec crossp(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double norm(const Vec& a) { return std::sqrt(dotp(a, a)); }
Vec unit(const Vec& a)
{
    // A zero vector comes back unchanged instead of being divided by 0, so a caller that needs a
    // direction must rule out zero beforehand.
    const double n = norm(a);
    return n > 0 ? (1 / n) * a : a;
}

// The coordinate axis least aligned with d.
Vec leastAligned(const Vec& d)
{
    // A tie keeps the lower index: for d = (1, 0, 0) both Y and Z have component 0 and Y is
    // returned.
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(d[i]) < std::fabs(d[best])) best = i;
    Vec e{0, 0, 0};
    e[best] = 1;
    return e;
}

// A vector that has a length and is not parallel to d.
Vec usable(const Vec& v, const Vec& d)
{
    // The cross product is zero for parallel and for opposite vectors. Callers build a sideways
    // vector from the result and d, which would vanish without this fallback.
    if (norm(v) > 0 && norm(crossp(v, d)) > 0) return v;
    return leastAligned(d);
}

const char* const banner =
    "# --------------------------------------------------------------------------- #\n"
    "#   ___   _   _ __   __  _                                                     #\n"
    "#  |   \\ | | | |\\ \\ / / /_\\     Duvane                                         #\n"
    "#  | |) || |_| | \\ V / / _ \\                                                   #\n"
    "#  |___/  \\___/   \\_/ /_/ \\_\\                                                  #\n"
    "# --------------------------------------------------------------------------- #\n";

std::string header(const char* first, const char* second)
{
    // The banner already ends its last line, and the closing blank line separates the header from
    // the code that follows.
    return std::string(banner) + "#\n# " + first + "\n# " + second + "\n#\n\n";
}

// The position of a name in the returned list serves as its flat block index, so the walk must
// visit a child before that child's own children and keep ROOT at place 0. An unknown name ends
// the script with the list of known blocks, and of two blocks with the same name the first is
// taken.
const char* const flattening = R"PY(
def GetFlattenedDataTree(source):
    # Block names in flat-index order (pre-order, the root first).
    info = source.GetDataInformation().DataInformation
    hierarchy = info.GetHierarchy()
    nodes = ['ROOT']
    if hierarchy is None:
        return nodes
    def walk(node):
        for i in range(hierarchy.GetNumberOfChildren(node)):
            child = hierarchy.GetChild(node, i)
            nodes.append(hierarchy.GetAttributeOrDefault(child, 'label', hierarchy.GetNodeName(child)))
            walk(child)
    walk(hierarchy.GetRootNode())
    return nodes


def BlockIndices(nodes, names):
    indices = []
    for name in names:
        if name not in nodes:
            raise SystemExit('Block "%s" not found among %s' % (name, nodes[1:]))
        indices.append(nodes.index(name))
    return indices


def Regions(names):
    # Patch names are read as patch/<name>; cell zones as they are.
    return ['patch/' + name for name in names]
)PY";

// The literal opens with a line break, which ends the parser line that the callers append without
// one.
const char* const commonOptions = R"PY(
parser.add_argument('--case', nargs=1, metavar='PATH', help='path to the *.foam file')
parser.add_argument('--meshes', nargs='+', metavar='NAME', help='meshes to unwrap')
)PY";

// Options declared with nargs=1 arrive as lists, hence the [0]. A field given as U,LIC is split
// into the field U and a switch for the LIC drawing. The old picture is removed before the time is
// checked, so a run that stops there leaves no outdated image behind. A time matches within a
// relative 1e-9, which is 1e-6 at time 1000; otherwise the script exits with code 1.
const char* const readerPart = R"PY(
args = parser.parse_args()

import paraview.simple as pv
pv._DisableFirstRenderCameraReset()

fieldItems = args.field[0].split(',')
field = fieldItems[0]
lic = len(fieldItems) > 1 and fieldItems[1] == 'LIC'
scale = int(float(args.scale[0]))
time = float(args.time[0])
output = args.output[0]
axis = [float(a) for a in args.axis]
origin = [float(o) for o in args.origin]

if os.path.exists(output):
    os.remove(output)

reader = pv.OpenFOAMReader(FileName=args.case[0])
reader.MeshRegions = REGIONS
reader.CellArrays = [field]
reader.Createcelltopointfiltereddata = 0
reader.Decomposepolyhedra = 0
reader.Readzones = 1
reader.Copydatatocellzones = 1
reader.UpdatePipelineInformation()
scene = pv.GetAnimationScene()
scene.UpdateAnimationUsingDataTimeSteps()

view = pv.GetActiveViewOrCreate('RenderView')
view.ViewSize = [1200 * scale, 400 * scale]
times = list(reader.TimestepValues) if reader.TimestepValues else []
if not any(abs(t - time) <= 1e-9 * max(1.0, abs(time)) for t in times):
    print('Time %d not available' % time)
    sys.exit(1)
view.ViewTime = time
reader.UpdatePipeline(time)
)PY";

// BAR_PLACE stands inside an if block, so its replacement must be at least one statement, and
// further lines must bring their own four spaces. The bar is looked up through display, which by
// then has to be the object that is really shown.
const char* const finishPart = R"PY(
bar = display.LookupTable and pv.GetScalarBar(display.LookupTable, view)
if bar:
    bar.TitleColor = [0, 0, 0]
    bar.LabelColor = [0, 0, 0]
    BAR_PLACE
text = pv.Text(Text=args.title[0])
textDisplay = pv.Show(text, view)
textDisplay.Color = [0, 0, 0]
textDisplay.FontSize = 10
textDisplay.WindowLocation = 'Upper Left Corner'

CAMERA
view.OrientationAxesVisibility = 0
view.UseColorPaletteForBackground = 0
view.BackgroundColorMode = 'Single Color'
view.Background = [1, 1, 1]
pv.SaveScreenshot(output, view, ImageResolution=[1200 * scale, 400 * scale])
)PY";

// For the LIC drawing the cell values are converted to point values, and display is bound to the
// new object so that the finishing part takes its colour bar from there. The vectors are expected
// under the field's name with LIC appended.
const char* const colouring = R"PY(
lut = pv.GetColorTransferFunction(field)
lut.ApplyPreset('Blue to Red Rainbow', True)
display = pv.Show(SHOWN, view)
pv.ColorBy(display, ('CELLS', field))
display.GlyphType = 'Arrow'
display.RescaleTransferFunctionToDataRange(True, False)
display.SetScalarBarVisibility(view, True)
if lic:
    pv.Hide(SHOWN, view)
    points = pv.CellDatatoPointData(Input=SHOWN)
    display = pv.Show(points, view)
    display.SetRepresentationType('Surface LIC')
    display.SelectInputVectors = ['POINTS', field + 'LIC']
    display.ColorMode = 'Multiply'
    display.EnhanceContrast = 'Color Only'
    pv.ColorBy(display, ('POINTS', field))
    display.RescaleTransferFunctionToDataRange(True, False)
    display.SetScalarBarVisibility(view, True)
)PY";

std::string replaced(std::string text, const std::string& key, const std::string& value)
{
    // The search resumes behind the inserted value, so a value that contains the key is not
    // replaced again. Matching is case-sensitive, which keeps MeshRegions untouched when REGIONS
    // is replaced.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// The hub, shroud, height and segment options exist only for the blade-to-blade script; code
// shared by both scripts must not read them, because args would lack those names.
std::string viewOptions(bool bladeToBlade)
{
    std::string text = std::string(commonOptions);
    if (bladeToBlade)
        text += "parser.add_argument('--hubs', nargs='+', metavar='PATCH', help='hub patches')\n"
                "parser.add_argument('--shrouds', nargs='+', metavar='PATCH', help='shroud patches')\n";
    text += "parser.add_argument('--time', nargs=1, metavar='NUMBER', help='result time to read')\n";
    if (bladeToBlade)
        text += "parser.add_argument('--height', nargs=1, metavar='NUMBER', help='hub-shroud distance for slice')\n";
    text += "parser.add_argument('--output', nargs=1, metavar='FILE', help='output file name')\n";
    if (bladeToBlade)
        text += "parser.add_argument('--segments', nargs=1, metavar='N', help='number of periodic segments')\n";
    text += "parser.add_argument('--axis', nargs=3, metavar=('X', 'Y', 'Z'), help='rotation axis')\n"
            "parser.add_argument('--origin', nargs=3, metavar=('X', 'Y', 'Z'), help='rotation centre')\n"
            "parser.add_argument('--title', nargs=1, help='caption of the figure')\n"
            "parser.add_argument('--field', nargs=1, help='physical field to render')\n"
            "parser.add_argument('--scale', nargs=1, metavar='NUMBER', help='scale of the picture')\n";
    return text;
}

// The reader part relies on os and sys, and the screenshot script on math and os.
const char* const imports = "import math\nimport os\nimport os.path\nimport sys\nimport argparse\n";

}  // namespace

std::string bladeToBladeScript()
{
    std::string text = header("This script will produce a blade-to-blade view using the Vortana",
                              "filters. Run the script with --help option for further information.");
    text += imports;
    text += flattening;
    // Has to come after the imports and before viewOptions, which adds its arguments to this
    // parser.
    text += "\nparser = argparse.ArgumentParser(description='Produce a blade-to-blade view using Vortana.')";
    text += viewOptions(true);
    // The inserted expression is evaluated after parse_args, so it can use the hub and shroud
    // names. Besides the internal mesh those patches must be loaded, because the unrolling needs
    // them as blocks.
    text += replaced(readerPart, "REGIONS",
                     "['internalMesh'] + Regions(args.hubs) + Regions(args.shrouds) + "
                     "[m if m.startswith('patch/') or '/' in m else m for m in args.meshes if not m.isdigit()]");
    // The axis is compared as text, so the two other components must be given as 0 for a
    // coordinate axis to be recognised; without one the periodic copies are skipped. With 6
    // segments the rotation angle is 60 degrees. The block list is read again after that filter,
    // because indices must belong to the tree that is unrolled. Names passes unknown names on, so
    // that BlockIndices can report them. The slice lies at the given height in unrolled
    // coordinates.
    text += R"PY(
axisName = None
if args.axis[1] == '0' and args.axis[2] == '0':
    axisName = 'Axis X'
if args.axis[0] == '0' and args.axis[2] == '0':
    axisName = 'Axis Y'
if args.axis[0] == '0' and args.axis[1] == '0':
    axisName = 'Axis Z'

def Names(nodes, names, patches):
    # A patch is listed as patch/<name> (or boundary/<name>), a zone by its own name.
    out = []
    for name in names:
        for candidate in ([name, 'boundary/' + name, 'patch/' + name] if patches else [name]):
            if candidate in nodes:
                out.append(candidate)
                break
        else:
            out.append(name)
    return out

source = reader
segments = int(float(args.segments[0]))
if segments > 1 and axisName:
    nodes = GetFlattenedDataTree(reader)
    periodic = pv.AngularPeriodicFilter(Input=reader)
    periodic.BlockIndices = BlockIndices(nodes, Names(nodes, args.meshes, False) + Names(nodes, args.hubs, True) +
                                         Names(nodes, args.shrouds, True))
    periodic.IterationMode = 'Maximum'
    periodic.RotationMode = 'Direct Angle'
    periodic.RotationAngle = 360.0 / segments
    periodic.Axis = axisName
    periodic.Center = origin
    periodic.UpdatePipeline(time)
    source = periodic

nodes = GetFlattenedDataTree(source)
unrolled = pv.BladeUnroll(Input=source)
unrolled.Unwrapmesh = BlockIndices(nodes, Names(nodes, args.meshes, False))
unrolled.Hub = BlockIndices(nodes, Names(nodes, args.hubs, True))
unrolled.Shroud = BlockIndices(nodes, Names(nodes, args.shrouds, True))
unrolled.Axis = axis
unrolled.Origin = origin
unrolled.Break = [0, 1, 0] if axisName == 'Axis X' else [1, 0, 0]

height = float(args.height[0])
cut = pv.Slice(Input=unrolled)
cut.SliceType = 'Plane'
cut.SliceType.Origin = [0, 0.5, height]
cut.SliceType.Normal = [0, 0, 1]
cut.SliceOffsetValues = [0.0]
pv.Hide3DWidgets(proxy=cut.SliceType)
)PY";
    text += replaced(colouring, "SHOWN", "cut");
    // The second and third bar lines carry their own indentation because they land inside the if
    // block. The camera stands 4 units above the slice and looks straight down on it, so it moves
    // along with the height.
    text += replaced(replaced(finishPart, "BAR_PLACE", "bar.Orientation = 'Horizontal'\n    bar.WindowLocation = 'Any Location'\n    bar.Position = [0.6, 0.6]"),
                     "CAMERA",
                     "view.CameraPosition = [0, 0.75, 4 + height]\nview.CameraFocalPoint = [0, 0.75, height]\n"
                     "view.CameraParallelScale = 0.5");
    return text;
}

std::string circMeanScript()
{
    std::string text = header("This script will produce a circ mean using the Vortana",
                              "filters. Run the script with --help option for further information.");
    text += imports;
    text += flattening;
    text += "\nparser = argparse.ArgumentParser(description='Produce a circ mean using Vortana.')";
    text += viewOptions(false);
    // Only the internal mesh is read, as this script has no hub or shroud options.
    text += replaced(readerPart, "REGIONS", "['internalMesh']");
    // Blocks are chosen by name selectors instead of flat indices; the list of blocks serves only
    // to stop with a readable message when a name is absent.
    text += R"PY(
nodes = GetFlattenedDataTree(reader)
selectors = []
for name in args.meshes:
    if name not in nodes:
        raise SystemExit('Block "%s" not found among %s' % (name, nodes[1:]))
    selectors.append('//' + name)
blocks = pv.ExtractBlock(Input=reader)
blocks.Selectors = selectors
mean = pv.CircMean(Input=blocks)
mean.Positionintogeometry = 0
mean.Axis = axis
mean.Origin = origin
)PY";
    text += replaced(colouring, "SHOWN", "mean");
    // The bar keeps its default place, and pass fills the if block that would otherwise be empty.
    // The camera is fitted to whatever the mean shows.
    text += replaced(replaced(finishPart, "BAR_PLACE", "pass"), "CAMERA", "view.ResetCamera()");
    return text;
}

// The focus is the area-weighted centre of the drawn surfaces. The side to look from depends on
// where the openings lie: a two-dimensional case, a hydro turbine, flow that passes nearly
// straight through and flow that turns are handled in that order. Only the direction from focus to
// position matters, because the screenshot script computes the distance anew.
CameraDefaults cameraDefaults(const NYRAInputfile& setup)
{
    Vec C{0, 0, 0};
    double area = 0;
    // Starting from reversed infinities lets the first component's range replace both ends.
    Vec low{INFINITY, INFINITY, INFINITY}, high{-INFINITY, -INFINITY, -INFINITY};
    for (size_t c = 0; c < setup.componentExtents.size(); ++c) {
        const auto& extents = setup.componentExtents[c];
        // The camera aims at what the screenshot draws: the bounding box's plates are not drawn.
        DUVA::simpleGeometryExtents drawn = extents.total;
        if (setup.boundingBox && c == 0 && !setup.components.empty()) {
            drawn = {};
            for (const auto& patch : setup.components[0].patches) {
                if (DUVA::NYRAFile::BoundingBoxPatchNames.count(patch.name)) continue;
                // A patch without measured extents adds nothing to the centre.
                const auto found = extents.patches.find(patch.name);
                if (found != extents.patches.end()) DUVA::RegionMesh::combineExtents(drawn, found->second, drawn);
            }
        }
        // Sums area times centre and divides at the end. Areas 2 at x = 0 and 1 at x = 3 give 3 /
        // 3, a focus at x = 1. With no area at all the division is left out and the focus stays at
        // the origin.
        C = C + drawn.area * drawn.centre;
        area += drawn.area;
        // The ranges come from the total extents, so here the plates of a bounding box do count.
        const std::array<std::array<double, 2>, 3> ranges = {extents.total.x, extents.total.y, extents.total.z};
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], ranges[i][0]);
            high[i] = std::max(high[i], ranges[i][1]);
        }
    }
    if (area > 0) C = (1 / area) * C;

    bool twoDimensional = false;
    bool anyInlet = false;
    double P = 0, Q = 0;
    Vec Sin{0, 0, 0}, Sout{0, 0, 0}, inSum{0, 0, 0}, outSum{0, 0, 0}, A{0, 0, 1}, O{0, 0, 0};
    for (size_t c = 0; c < setup.components.size(); ++c) {
        for (const auto& patch : setup.components[c].patches) {
            if (patch.patchType == 5) twoDimensional = true;
            if (patch.patchType != report::kindInlet && patch.patchType != report::kindOutlet) continue;
            if (c >= setup.componentExtents.size()) continue;
            const auto found = setup.componentExtents[c].patches.find(patch.name);
            if (found == setup.componentExtents[c].patches.end()) continue;
            const auto& e = found->second;
            if (patch.patchType == report::kindInlet) {
                P += e.area;
                Sin = Sin + e.areaVector;
                inSum = inSum + e.area * e.centre;
                // The last inlet with a valid frame decides the axis and origin; inlets without
                // one leave the values found so far, at first the Z axis through the origin.
                if (patch.patchFrame >= 0 && patch.patchFrame < int(setup.referenceFrames.size())) {
                    A = setup.referenceFrames[patch.patchFrame].axis;
                    O = setup.referenceFrames[patch.patchFrame].origin;
                }
                anyInlet = true;
            } else {
                Q += e.area;
                Sout = Sout + e.areaVector;
                outSum = outSum + e.area * e.centre;
            }
        }
    }
    if (!anyInlet) {
        A = {0, 0, 1};
        O = {0, 0, 0};
    }
    const Vec I = P > 0 ? (1 / P) * inSum : inSum;
    const Vec E = Q > 0 ? (1 / Q) * outSum : outSum;
    A = unit(A);
    // Gives the direction from the focus out through an opening. The summed area vector is used
    // when it is longer than half the area, turned to point away from the focus. On a flat patch
    // both are equal, on a half cylinder the ratio is about 0.64, and on a full cylinder the
    // vectors cancel, so the line from the focus to the patch centre is taken.
    auto direction = [](const Vec& centre, const Vec& S, double area, const Vec& C) {
        Vec d = centre - C;
        if (norm(S) > area / 2) d = dotp(S, centre - C) < 0 ? -S : S;
        return d;
    };
    Vec Din = direction(I, Sin, P, C);
    Vec Dout = direction(E, Sout, Q, C);
    // Used where an opening has no direction, for example when nothing was measured or its centre
    // coincides with the focus.
    const Vec fallback = norm(A) > 0 ? A : Vec{0, 0, 1};
    if (norm(Din) == 0) Din = fallback;
    if (norm(Dout) == 0) Dout = fallback;
    Din = unit(Din);
    Dout = unit(Dout);
    // Removes the part of v along the axis. This holds only for an axis of length 1, which is why
    // A is normalised before.
    auto across = [&A](const Vec& v) { return v - dotp(A, v) * A; };

    Vec U, position;
    if (twoDimensional) {
        const double Lx = high[0] - low[0], Ly = high[1] - low[1], Lz = high[2] - low[2];
        // The coordinate direction with the largest overall span; on a tie X comes before Y and Y
        // before Z.
        Vec n = Lx >= std::max(Ly, Lz) ? Vec{1, 0, 0} : Ly >= std::max(Lx, Lz) ? Vec{0, 1, 0} : Vec{0, 0, 1};
        const Vec T = E - I;
        // Points from the opening nearer the axis to the one farther away, whichever of them is
        // the inlet, so it runs outward.
        Vec R = norm(across(I - O)) <= norm(across(E - O)) ? across(T) : across(-T);
        R = usable(R, Din);
        if (dotp(T, n) < 0) n = -n;
        U = crossp(A, n);
        // Turning the axis also turns U, so the outward direction ends up in the upper half of the
        // picture. The camera then looks along the axis.
        if (dotp(R, U) < 0) {
            A = -A;
            U = crossp(A, n);
        }
        position = C + A;
    } else if (setup.machineType == "hydroTurbine") {
        // Points the axis from the outlet towards the inlet, so the inlet side is up in the
        // picture.
        if (dotp(A, I - E) < 0) A = -A;
        A = usable(A, Din);
        U = unit(A);
        const Vec side = crossp(U, Din);
        // Crossing back with U leaves the part of Din at right angles to U. With U = (0, 0, 1) and
        // Din = (1, 0, 0), side is (0, 1, 0), forward is (1, 0, 0) and the camera direction is (1,
        // 2, 1): on the inlet side, mostly from the side and slightly from above.
        const Vec forward = crossp(side, U);
        position = C + forward + 2 * side + U;
    } else if (dotp(Din, Dout) < -0.75) {
        const Vec V = usable(across(C - O), Din);
        U = unit(V);
        const Vec side = crossp(U, Din);
        const Vec forward = crossp(side, U);
        position = C + forward + 2 * side + U;
    } else {
        // Perpendicular to both openings, and zero when their directions are parallel, in which
        // case usable supplies a replacement.
        Vec N = crossp(Din, Dout);
        // True when the inlet direction lies closer to the axis than the outlet direction; equal
        // values count as not axial.
        const bool axialInflow = std::fabs(dotp(Din, A)) > std::fabs(dotp(Dout, A));
        const Vec W = axialInflow ? E - I : I - E;
        if (dotp(N, W) < 0) N = -N;
        N = usable(N, Din);
        U = unit(N);
        Vec side, forward;
        // Picks the pair of vectors that leans towards both openings: side towards the outlet and
        // forward towards the inlet here, the other way round in the else branch. The doubled
        // vector is in both branches the one towards the opening closer to the axis, so the camera
        // sees more of that one.
        if (dotp(crossp(U, Din), Dout) > 0) {
            side = crossp(U, Din);
            forward = crossp(side, U);
            if (axialInflow) forward = 2 * forward;
            else side = 2 * side;
        } else {
            side = crossp(U, Dout);
            forward = crossp(side, U);
            if (axialInflow) side = 2 * side;
            else forward = 2 * forward;
        }
        position = C + forward + side + U;
    }
    return {position, C, U};
}

std::string screenshotScript(const CameraDefaults& camera)
{
    // Writes a Python list whose entries use the command-line value if the option is given and the
    // computed default otherwise, such as float(args.focus[0]) if args.focus else 1.5.
    auto assignment = [](const char* name, const char* option, const Vec& v) {
        std::ostringstream out;
        out << name << " = [\n";
        for (int i = 0; i < 3; ++i)
            out << "    float(args." << option << "[" << i << "]) if args." << option << " else " << tostring(v[i])
                << (i < 2 ? ",\n" : "\n");
        out << "]\n";
        return out.str();
    };
    std::string text = header("This script will produce a general view of the geometry using ParaView.",
                              "Run the script with --help option for further information.");
    text += imports;
    // A component folder with a surface.stl is shown from that file, and one without it from the
    // outer surface of its mesh. Folders are sorted as text, so component10 comes before
    // component2, and the blocks are coloured in that order.
    text += R"PY(
parser = argparse.ArgumentParser(description='Generate a screenshot of the sufrace geometry.')
parser.add_argument('--case', nargs=1, metavar='PATH', help='case directory')
parser.add_argument('--output', nargs=1, metavar='FILE', help='output file name')
parser.add_argument('--position', nargs=3, metavar=('X', 'Y', 'Z'), help='(optional) camera position')
parser.add_argument('--focus', nargs=3, metavar=('X', 'Y', 'Z'), help='(optional) camera focal point')
parser.add_argument('--updir', nargs=3, metavar=('X', 'Y', 'Z'), help='(optional) camera up direction')
args = parser.parse_args()

import paraview.simple as pv
from paraview import servermanager

factory = os.path.join(args.case[0], 'meshFactory')
surfaces = []
for name in sorted(os.listdir(factory)):
    folder = os.path.join(factory, name)
    if not name.startswith('component') or not os.path.isdir(folder):
        continue
    stl = os.path.join(folder, 'constant', 'triSurface', 'surface.stl')
    if os.path.exists(stl):
        surfaces.append(pv.STLReader(FileNames=[stl]))
    else:
        reader = pv.OpenFOAMReader(FileName=os.path.join(folder, 'blah.foam'))
        reader.MeshRegions = ['internalMesh']
        surfaces.append(pv.ExtractSurface(Input=pv.MergeBlocks(Input=reader)))

view = pv.GetActiveViewOrCreate('RenderView')
view.ViewSize = [1280, 640]
group = pv.GroupDatasets(Input=surfaces)
display = pv.Show(group, view)
pv.ColorBy(display, ('FIELD', 'vtkBlockColors'))
display.RescaleTransferFunctionToDataRange(True, False)
display.SetScalarBarVisibility(view, False)
display.Opacity = 0.5
view.OrientationAxesVisibility = 0

)PY";
    // These assignments need args from the part above and must precede the part below, which
    // computes with all three names.
    text += assignment("position", "position", camera.position);
    text += assignment("focus", "focus", camera.focus);
    text += assignment("updir", "updir", camera.updir);
    // Moves the camera along its viewing line until every surface point fits. A point needs its
    // own offset towards the camera plus its height divided by the tangent of half the view angle;
    // at 30 degrees a point 0.5 forward and 1 up needs 0.5 + 3.73 = 4.23. The sideways factor is
    // half as large because the picture is twice as wide as high. The largest need is taken with
    // 10 percent added. The up direction is first made perpendicular to the viewing line.
    text += R"PY(

def sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def unit(a):
    n = math.sqrt(dot(a, a))
    return [x / n for x in a] if n > 0 else a


orgdistance = math.sqrt(dot(sub(position, focus), sub(position, focus)))
posdir = unit(sub(position, focus))
rightdir = unit(cross(updir, posdir))
updir = unit(cross(posdir, rightdir))
camera = view.GetActiveCamera()
alpha = camera.GetViewAngle()
sv = 1.0 / math.tan(math.radians(alpha) / 2.0)
sh = sv / 2.0
newdistance = 0.0
for surface in surfaces:
    data = servermanager.Fetch(surface)
    for i in range(data.GetNumberOfPoints()):
        r = sub(data.GetPoint(i), focus)
        rpara = dot(r, posdir)
        dv = rpara + sv * abs(dot(r, updir))
        dh = rpara + sh * abs(dot(r, rightdir))
        newdistance = max(newdistance, dv, dh)
print(orgdistance, newdistance)
position = [focus[i] + 1.1 * newdistance * posdir[i] for i in range(3)]

view.CameraPosition = position
view.CameraFocalPoint = focus
view.CameraViewUp = updir
pv.SaveScreenshot(args.output[0], view, ImageResolution=[1280, 640], TransparentBackground=1)
)PY";
    return text;
}

bool setupParaViewScripts(DuvaneCase& session, NYRAInputfile& setup)
{
    addFile(session, new DUVA::RawFile("figures/blade-to-blade.py"))->value = bladeToBladeScript();
    addFile(session, new DUVA::RawFile("figures/circ-mean.py"))->value = circMeanScript();
    // The camera is computed from the component extents held by the setup, so they must have been
    // measured by now. With no components the focus is the origin, both directions fall back to
    // the Z axis and, outside the hydro turbine case, the position is (1, -1, 2) with X up.
    addFile(session, new DUVA::RawFile("figures/screenshot.py"))->value = screenshotScript(cameraDefaults(setup));
    return true;
}
