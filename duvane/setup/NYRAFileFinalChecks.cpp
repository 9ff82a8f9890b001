// Checks that involve several components or the study as a whole: the bounding box of a free-flow
// study, rotating components against the machine type, periodic segments against interfaces and
// patch types, the axes meeting at an interface, and the coupled velocity solver.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "setup/NYRAFile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

using namespace patchtypes;

// Asks for a property of the type and not for one particular type, so each type that carries
// interfacePatch counts as an interface in the checks below.
bool isInterface(int patchType) { return hasProperty(patchType, interfacePatch); }

// The points of a speedline as a warning names them: "#2 (8 iterations), #3 (6 iterations) and #5
// (4 iterations)", each with its length in unit.
template <class Length>
std::string pointList(const std::vector<std::pair<size_t, Length>>& points, const char* unit)
{
    // The unit is turned into a string so that its text is compared and not its address. Its
    // leading blank belongs to the text, and only this unit has a singular form: "(1 iteration)",
    // but "(1 s)".
    const bool iterations = std::string(unit) == " iterations";
    std::ostringstream out;
    // The last of several points is joined by " and ", those before it by ", "; a single point
    // gets no separator.
    for (size_t k = 0; k < points.size(); ++k)
        out << (k == 0 ? "" : k + 1 == points.size() ? " and " : ", ") << "#" << points[k].first << " ("
            << points[k].second << (iterations && points[k].second == 1 ? " iteration" : unit) << ")";
    return out.str();
}

// The spans of several points: "41 to 80 of #1 and 1 of #2".
std::string averagedSpans(const NYRAFile& setup, const std::vector<std::pair<size_t, int>>& points)
{
    std::string text;
    // Uses the same separators as pointList, so the spans appear in the order in which the points
    // were named.
    for (size_t k = 0; k < points.size(); ++k)
        text += (k == 0 ? "" : k + 1 == points.size() ? " and " : ", ") + setup.averagedSpan(points[k].second) +
                " of #" + std::to_string(points[k].first);
    return text;
}

}  // namespace

// The number of iterations at the end of a point of n iterations that its averages cover: the
// window, but at most half of the point, rounded up. A window of 100 gives 40 for n = 80 and 3 for
// n = 5. A point that has iterations gets at least 1, even with a window below 1; one without gets
// 0.
int NYRAFile::averagedIterations(int n) const
{
    if (n <= 0) return 0;
    return std::max(1, std::min(averagingWindow, (n + 1) / 2));
}

// The covered iterations as text, counted from 1 and with both ends included. For n = 80 and a
// window of 100 the first is 80 - 40 + 1, hence "41 to 80"; for n = 1 both ends meet and the text
// is "1". It is meant for n above 0, which is what checkAveragingWindow passes.
std::string NYRAFile::averagedSpan(int n) const
{
    const int first = n - averagedIterations(n) + 1;
    return first == n ? std::to_string(n) : std::to_string(first) + " to " + std::to_string(n);
}

// The difference is the number of iterations left out before the averaged ones. The point is too
// short if that is less than startIterations: with n = 80 and 40 averaged, 40 are left out, which
// is enough for a start of up to 40 iterations.
bool NYRAFile::averagesUnconvergedStart(int n) const { return n > 0 && n - averagedIterations(n) < startIterations; }

// Compares the window with the length of each steady point. It leaves the values as they are and
// only reports, through the same helpers that compute the covered span, so the iterations named in
// a warning agree with averagedIterations.
void NYRAFile::checkAveragingWindow(Log& log)
{
    // A refused window or point length is said by its own error; the values standing in for it
    // make no warning.
    if (averagingWindowRefused || iterationsRefused) return;
    // Without a window the function objects average nothing and would report averages of 0.
    if (averagingWindow < 1) {
        NYRAInputLog(log, 'E', "AveragingWindow")
            << "The averaging window (keyword \"averagingWindow\") must be at least 1 iteration, not "
            << averagingWindow << ".";
        return;
    }
    // The function objects shorten a window longer than half a point to that half, so that an
    // average never takes in the point's first half; a point too short to leave out its start
    // reports the means of that start. One warning of each per speedline names its points.
    for (size_t s = 0; s < iterations.size(); ++s) {
        // The lists are made anew for each speedline, which gives at most one warning of each kind
        // per speedline.
        std::vector<std::pair<size_t, int>> halved, unconverged;
        for (size_t p = 0; p < iterations[s].size(); ++p) {
            const int n = iterations[s][p];
            // The unconverged start is tested first, so a point lands in one list at most: a short
            // point whose window is also cut to half gets only the graver warning. Points without
            // iterations land in neither.
            if (averagesUnconvergedStart(n)) unconverged.emplace_back(p + 1, n);
            else if (n > 0 && averagingWindow > (n + 1) / 2) halved.emplace_back(p + 1, n);
        }
        if (!halved.empty()) {
            // The message is held in a variable because its beginning is shared and the branches
            // below append the rest.
            auto warning = NYRAInputLog(log, 'W', "AveragingWindow");
            warning << "The averaging window of " << averagingWindow << " iterations (keyword \"averagingWindow\") is "
                    << "longer than half of ";
            if (halved.size() == 1)
                warning << "point #" << halved[0].first << " of speedline " << s + 1 << " (" << halved[0].second
                        << " iterations): the reported averages of that point cover its iterations "
                        << averagedSpan(halved[0].second) << ", its last half, never its start.";
            else
                warning << "points " << pointList(halved, " iterations") << " of speedline " << s + 1
                        << ": the reported averages of each cover the last half of its iterations ("
                        << averagedSpans(*this, halved) << "), never its start.";
        }
        if (!unconverged.empty()) {
            auto warning = NYRAInputLog(log, 'W', "AveragingWindow");
            if (unconverged.size() == 1)
                warning << "Point #" << unconverged[0].first << " of speedline " << s + 1 << " ("
                        << unconverged[0].second << (unconverged[0].second == 1 ? " iteration" : " iterations")
                        << ") is too short for averages that leave out its start (its first " << startIterations
                        << " iterations): its reported values, the means of its "
                        << (averagedIterations(unconverged[0].second) == 1 ? "iteration " : "iterations ")
                        << averagedSpan(unconverged[0].second) << ", are those of an unconverged start.";
            else
                warning << "Points " << pointList(unconverged, " iterations") << " of speedline " << s + 1
                        << " are too short for averages that leave out their starts (their first " << startIterations
                        << " iterations): their reported values, the means of iterations "
                        << averagedSpans(*this, unconverged) << ", are those of an unconverged start.";
        }
    }
}

// The counterpart of checkAveragingWindow for transient runs, where window and points are compared
// as seconds. It does nothing while transientMode is 0.
void NYRAFile::checkTransientWindow(Log& log)
{
    if (transientMode == 0) return;
    // The window and the points in seconds at the speed of their speedline. As for the steady
    // window, a window longer than half a point is shortened to the point's newest half, so that
    // its averages never take in its start; one warning per speedline names every such point.
    for (size_t s = 0; s < transientTimes.size() && s < minimumAngularSpeed.size(); ++s) {
        // The conversion to seconds depends on a reference speed that differs between speedlines,
        // so it is set on a local copy and the setup's own window stays as it was read. The
        // absolute value makes the direction of rotation irrelevant.
        DimensionedTime W = transientWindow;
        W.refValue() = std::fabs(minimumAngularSpeed[s]);
        const double w = W.valueSI();
        // Leaves out a speedline whose window isn't a positive time, NaN included.
        if (!(w > 0)) continue;
        std::vector<std::pair<size_t, double>> halved;
        for (size_t p = 0; p < transientTimes[s].size() && p < iterations[s].size(); ++p) {
            const double t = transientTimes[s][p].valueSI();
            // The small factor keeps a window of exactly half a point from being reported because
            // of rounding: 0.5 s for a point of 1 s passes, 0.6 s doesn't.
            if (t > 0 && w > 0.5 * t * (1 + 1e-9)) halved.emplace_back(p + 1, t);
        }
        if (halved.empty()) continue;
        auto warning = NYRAInputLog(log, 'W', "TransientWindow");
        warning << "The transient window of " << w << " s (keyword \"transientWindow\") is longer than half of transient ";
        if (halved.size() == 1) {
            warning << "point #" << halved[0].first << " of speedline " << s + 1 << " (" << halved[0].second
                    << " s): the reported averages of that point cover its times " << 0.5 * halved[0].second
                    << " to " << halved[0].second << " s, its last half, never its start.";
            continue;
        }
        warning << "points " << pointList(halved, " s") << " of speedline " << s + 1
                << ": the reported averages of each cover the last half of its time, never its start.";
    }
}

// Checks the box against the machine type, the first component with its patches, and the two
// corner points. Each check stands alone, so several errors can come from one setup. It uses the
// flowDirection code set by readComponents.
void NYRAFile::checkBoundingBox(Log& log)
{
    if (!boundingBox) return;
    const int frames = static_cast<int>(referenceFrames.size());
    // A frame index outside the list counts as not rotating, which keeps a bad index from reading
    // past the end.
    auto rotating = [&](int f) { return f >= 0 && f < frames && referenceFrames[f].rotating; };

    if (machineType != "virtualTunnel" && machineType != "stator" && machineType != "propeller"
        && machineType != "windTurbine")
        NYRAInputLog(log, 'E', "BoundingBox")
            << "Bounding box can be only used for simulation types \"virtualTunnel\", \"stator\", \"propeller\" and "
               "\"windTurbine\". Current type is \""
            << machineType << "\".";

    // Without a component there is no box to examine; the component count has its own message.
    if (!components.empty()) {
        const Component& box = components[0];
        if (rotating(box.componentFrame))
            NYRAInputLog(log, 'E', "RegionInfoList[0]/ReferenceFrames")
                << "If bounding box is used, first component must have a static reference frame.";

        // Collects one mask of the box patches found, to be compared with the mask of those the
        // flow direction needs.
        unsigned present = 0;
        for (const Component::Patch& patch : box.patches) {
            const auto found = BoundingBoxPatchNames.find(patch.name);
            // Patches with other names may exist in the first component; the rules of the box
            // don't apply to them.
            if (found == BoundingBoxPatchNames.end()) continue;
            // The patch counts as present even if its type turns out wrong below, so a wrong type
            // doesn't also bring the error about patches that don't fit the flow direction.
            present |= found->second;
            const int t = patch.patchType;
            bool allowed;
            if (patch.name == "bb_inlet")
                allowed = t == inletType;
            else if (patch.name == "bb_outlet")
                allowed = t == outletType;
            else
                allowed = t == symmetryType || t == wallType || t == wallSlipType || t == translationAMIType;
            if (!allowed)
                NYRAInputLog(log, 'E', "RegionInfoList[0]/Patches")
                    << "Bounding box patch " << patch.name << " has wrong type " << t
                    << ". Allowed types are Inlet for \"bb_inlet\" patch, Outlet for \"bb_outlet\" and "
                       "Wall/WallSlip/TranslationAMI/Symmetry for the others.";
            if (rotating(patch.patchFrame))
                NYRAInputLog(log, 'E', "RegionInfoList[0]/Patches")
                    << "Bounding box patch " << patch.name << " must have a static reference frame.";
        }

        // Inlet and outlet, and the four sides across the flow.
        unsigned needed = BoundingBoxPatchNames.at("bb_inlet") | BoundingBoxPatchNames.at("bb_outlet");
        // Codes 2 and 3 both give axis 1. A code outside 0 to 5 falls back to the x axis, so the
        // axis stays within the table of sides.
        const int axis = flowDirection >= 0 && flowDirection <= 5 ? flowDirection / 2 : 0;
        static const char* const sides[3][2] = {{"x_max", "x_min"}, {"y_max", "y_min"}, {"z_max", "z_min"}};
        // The sides along the flow axis are left out, as inlet and outlet close the box there.
        // With flow along y the mask needs "x_max", "x_min", "z_max" and "z_min" besides the two.
        for (int a = 0; a < 3; ++a)
            if (a != axis) needed |= BoundingBoxPatchNames.at(sides[a][0]) | BoundingBoxPatchNames.at(sides[a][1]);
        // Only missing patches count; further box patches don't trigger the error.
        if ((present & needed) != needed)
            NYRAInputLog(log, 'E', "RegionInfoList[0]/Patches")
                << "Bounding box patches don't fit the flow direction. See manual for details.";
    }

    // Equal coordinates would give the box no extent in that direction. The points may be given in
    // either order, since only equality is refused.
    if (boundingBoxPoint1[0] == boundingBoxPoint2[0] || boundingBoxPoint1[1] == boundingBoxPoint2[1]
        || boundingBoxPoint1[2] == boundingBoxPoint2[2])
        NYRAInputLog(log, 'E', "BoundingBoxPoint2")
            << "Each coordinate of Bounding Box Point 2 must be different from the one of Bounding Box Point 1.";
}

// Besides its checks this sets usesPeriodicAMI, which setCoupledVelocitySolver reads, so it has to
// run before that method.
void NYRAFile::checkComponentsTogether(Log& log)
{
    const int N = static_cast<int>(components.size());
    const int frames = static_cast<int>(referenceFrames.size());
    auto rotating = [&](int f) { return f >= 0 && f < frames && referenceFrames[f].rotating; };

    // Rotating components against the machine type.
    int firstRotating = -1;
    // Stops at the first rotating component, whose number the stator message names; -1 means there
    // is none.
    for (int c = 0; c < N && firstRotating < 0; ++c)
        if (rotating(components[c].componentFrame)) firstRotating = c;
    // A stator must have no rotating component, a virtual tunnel may have one or not, and the
    // other types need at least one.
    if (machineType != "stator") {
        if (firstRotating < 0 && machineType != "virtualTunnel")
            NYRAInputLog(log, 'E', "RegionInfoList")
                << "No rotating component given. Only the \"stator\" or \"virtualTunnel\" simulation type can be used "
                   "without a rotating component.";
    } else if (firstRotating >= 0) {
        NYRAInputLog(log, 'E', "RegionInfoList")
            << "The \"stator\" simulation type mustn't contain any rotating component (but component #"
            << firstRotating + 1 << " is set as rotating).";
    }

    // Sector-periodic interfaces need whole sectors.
    usesPeriodicAMI = false;
    // One interface patch is enough, in a component whose segment number isn't 1: either it has no
    // mixing planes, or bit 4 of transientMode is set, which makes the number of mixing planes
    // irrelevant.
    for (const Component& component : components) {
        if (component.numberOfPeriodicSegments == 1) continue;
        for (const Component::Patch& patch : component.patches)
            if (isInterface(patch.patchType) && (patch.mixingPlanes == 0 || (transientMode & 4)))
                usesPeriodicAMI = true;
    }
    if (usesPeriodicAMI)
        for (int c = 0; c < N; ++c) {
            // Once periodic interfaces are in use, the counts of all components are checked, not
            // just of those that own such a patch.
            const double segments = components[c].numberOfPeriodicSegments;
            // Also true for counts beyond the range of an int and for NaN.
            const bool whole = segments >= INT32_MIN && segments <= INT32_MAX
                               && segments == static_cast<double>(static_cast<int32_t>(segments));
            if (!whole) {
                NYRAInputLog(log, 'E', format("RegionInfoList[%d]/NumberOfPeriodicSegments", c + 1))
                    << "Only integer number of segments can be used with zero mixing planes.";
                // The first fractional count ends the search, so this error appears once.
                break;
            }
        }

    for (int c = 0; c < N; ++c) {
        const Component& component = components[c];
        if (component.numberOfPeriodicSegments != 1) continue;
        const bool sliding = std::any_of(component.patches.begin(), component.patches.end(),
                                         [](const Component::Patch& p) { return p.patchType == rotationAMIType; });
        if (sliding)
            NYRAInputLog(log, 'W', format("RegionInfoList[%d]/NumberOfPeriodicSegments", c + 1))
                << "Number of periodic segments in component #" << c + 1
                << " cannot be 1, if there are some \"rotationalAMI\" patches.";
    }

    // Every interface between two components uses one axis.
    if (N == 0 || frames == 0) return;
    // Holds for each pair of components the frame of the first interface patch found between them,
    // or -1. Only cells with row <= column are used.
    std::vector<std::vector<int>> frameOfPair(N, std::vector<int>(N, -1));
    for (int a = 0; a < N; ++a)
        for (int b = 0; b < N; ++b)
            for (const Component::Patch& patch : components[a].patches) {
                if (!isInterface(patch.patchType) || patch.linkedComponent != b) continue;
                // An index outside the list would read past referenceFrames in the comparison
                // below.
                if (patch.patchFrame < 0 || patch.patchFrame >= frames) continue;
                // Ordering the two numbers lets both sides share a cell: a patch of component 0
                // linked to 2 and one of component 2 linked to 0 both meet at [0][2].
                int& cell = frameOfPair[std::min(a, b)][std::max(a, b)];
                // The first patch sets the frame, and later ones are compared with it. Different
                // frames are accepted as long as their axes agree, so a rotating and a stationary
                // side can meet.
                if (cell == -1) {
                    cell = patch.patchFrame;
                } else if (cell != patch.patchFrame
                           && !setup::sameAxis(referenceFrames[cell].axis, referenceFrames[patch.patchFrame].axis)) {
                    NYRAInputLog(log, 'E', format("RegionInfoList[%d]/Patches", a + 1))
                        << "Patches forming interface between components " << a + 1 << " and " << b + 1
                        << " must all use the same axis!";
                    // One mismatch ends the check, so that a single wrong frame doesn't bring an
                    // error for each patch of the interface.
                    return;
                }
            }
}

// The coupled solver stays on unless some component has an empty or a symmetry patch. With
// periodic interfaces such a patch is also an error.
void NYRAFile::setCoupledVelocitySolver(Log& log)
{
    coupledVelocitySolver = true;
    for (int c = 0; c < static_cast<int>(components.size()); ++c) {
        for (const Component::Patch& patch : components[c].patches) {
            if (patch.patchType != emptyType && patch.patchType != symmetryType) continue;
            coupledVelocitySolver = false;
            if (usesPeriodicAMI)
                NYRAInputLog(log, 'E', format("RegionInfoList[%d]/Patches", c + 1))
                    << "Patch type \"" << PatchNames[patch.patchType]
                    << "\" cannot be used with periodicAMI (= use of periodic segments).";
            // Leaves only the patch loop: each component reports its first such patch, and the
            // next component is still examined.
            break;
        }
    }
}

}  // namespace DUVA
