/*
 * Recognises from the solver's output that an operating point has left its solution. Three
 * functions derive from the setup what the flow may reach: a speed, an inflow and the probes that
 * see the whole inflow. DivergenceWatch takes the output line by line and in order, collecting the
 * values of the current step. Values that are not finite and grown residuals fail at once, while
 * flow balance, inflow and clipped velocities are judged only on the last step of a point. The
 * first failure is kept and ends the watch.
 */
#include "runs/Divergence.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "runs/SolverOutput.hpp"
#include "setup/NYRAInputfile.hpp"

namespace {

namespace records = DUVA::setup;
using vec3 = records::vec3;

// A sound run's initial residuals are normalised to about 1 at most; one above 1 that has grown
// by this factor within its point has left the solution.
constexpr double residualGrowth = 1e5;
// Mass out and in of a steady point further apart than this factor: no flow of the point.
constexpr double massFactor = 2;
// A velocity this many times above what the setup allows is no flow of it.
constexpr double speedFactor = 10;

using Range = std::array<double, 2>;

bool finiteRange(const Range& r) { return std::isfinite(r[0]) && std::isfinite(r[1]); }

// The largest distance from the axis through origin of a corner of the box.
double largestRadius(const DUVA::simpleGeometryExtents& box, const vec3& origin, const vec3& axis)
{
    const double norm = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    // A zero axis has no radius; setupSpeedLimit turns the NAN into "no limit".
    if (!(norm > 0)) return NAN;
    const vec3 a{axis[0] / norm, axis[1] / norm, axis[2] / norm};
    double largest = 0;
    // The distance from an axis is largest at a corner of a box, so the eight corners are enough.
    // The bits of corner choose the low or high end: 5 is binary 101 and takes x[1], y[0] and
    // z[1].
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 c{box.x[corner & 1] - origin[0], box.y[(corner >> 1) & 1] - origin[1],
                     box.z[(corner >> 2) & 1] - origin[2]};
        const double along = c[0] * a[0] + c[1] * a[1] + c[2] * a[2];
        const vec3 r{c[0] - along * a[0], c[1] - along * a[1], c[2] - along * a[2]};
        largest = std::max(largest, std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]));
    }
    return largest;
}

// Speedline s and point p count from 1, so s = 1, p = 3 reads values[0][2]. Null stands for a
// point the setup has no value for, and callers take it as unknown.
template <class T>
const T* atPoint(const records::PerPoint<T>& values, int s, int p)
{
    if (s < 1 || p < 1 || static_cast<size_t>(s) > values.size() || static_cast<size_t>(p) > values[s - 1].size())
        return nullptr;
    return &values[s - 1][p - 1];
}

// With a table named for the point, the single number beside it does not describe the flow, so the
// callers below refuse to use it.
bool fromTable(const records::PerPoint<std::string>& tables, int s, int p)
{
    const std::string* table = atPoint(tables, s, p);
    return table && !table->empty();
}

double magnitude(const vec3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// What one boundary condition adds: its flow's speed over the area, its pressure. False when its
// speed cannot be known.
template <class Condition>
bool boundarySpeed(const Condition& bc, int s, int p, double area, double density, double& flowSpeed)
{
    using namespace records;
    switch (bc.type) {
    case massFlowRateBC:
    case directedMassFlowRateBC: {
        const auto* flow = atPoint(bc.massFlowRate, s, p);
        if (!flow || fromTable(bc.massFlowRateCSV, s, p) || !(area > 0) || !(density > 0)) return false;
        // 1.2 kg/s at 1.2 kg/m3 through 0.1 m2 adds 10 m/s. The area is that of the whole side, so
        // the shares of several conditions add up to one mean speed.
        flowSpeed += std::fabs(flow->valueSI()) / (density * area);
        return true;
    }
    case volumetricFlowRateBC:
    case directedVolumetricFlowRateBC: {
        const auto* flow = atPoint(bc.volumetricFlowRate, s, p);
        if (!flow || fromTable(bc.volumetricFlowRateCSV, s, p) || !(area > 0)) return false;
        flowSpeed += std::fabs(flow->valueSI()) / area;
        return true;
    }
    case fixedVelocityBC: {
        const vec3* velocity = atPoint(bc.fixedVelocity, s, p);
        if (!velocity || fromTable(bc.fixedVelocityCSV, s, p)) return false;
        flowSpeed += magnitude(*velocity);
        return true;
    }
    default:
        return false;
    }
}

// False covers both another type of condition and a pressure that is not known. setupSpeedLimit
// then tries boundarySpeed, which knows none of the pressure types, so an unknown pressure ends
// there as "no limit". outletPressure works the same way.
bool inletPressure(const records::InletBoundaryCondition& bc, int s, int p, std::vector<double>& pressures)
{
    if (bc.type != records::totalPressureBC && bc.type != records::openingBC) return false;
    const auto* p0 = atPoint(bc.totalPressure, s, p);
    if (!p0 || fromTable(bc.totalPressureCSV, s, p)) return false;
    pressures.push_back(p0->valueSI());
    return true;
}

bool outletPressure(const records::OutletBoundaryCondition& bc, int s, int p, std::vector<double>& pressures)
{
    using namespace records;
    if (bc.type == fixedPressureBC || bc.type == fixedMeanPressureBC) {
        const auto* value = atPoint(bc.fixedPressure, s, p);
        if (!value || fromTable(bc.fixedPressureCSV, s, p)) return false;
        pressures.push_back(value->valueSI());
        return true;
    }
    if (bc.type == totalPressureBC) {
        const auto* value = atPoint(bc.totalPressure, s, p);
        if (!value || fromTable(bc.totalPressureCSV, s, p)) return false;
        pressures.push_back(value->valueSI());
        return true;
    }
    return false;
}

// Areas that are not finite are left out. If nothing remains the sum is 0, which boundarySpeed
// refuses for a prescribed flow.
double totalArea(const std::vector<DUVA::simpleGeometryExtents>& extents)
{
    double area = 0;
    for (const auto& e : extents)
        if (std::isfinite(e.area)) area += e.area;
    return area;
}

bool wordNumber(const std::string& word, double& value) { return leadingNumber(word, value); }

std::string text(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// The solver ends its residual fields with a comma, as in "Solving for Ux, Initial residual =
// 0.01, Final residual".
std::string withoutComma(const std::string& word)
{
    return !word.empty() && word.back() == ',' ? word.substr(0, word.size() - 1) : word;
}

// The efficiency function object's quantities measured on the flow itself, not ratios of them.
bool measured(const std::string& quantity)
{
    static const char* const names[] = {"massFlowIn", "massFlowOut", "volFlowIn", "volFlowOut", "torque", "power",
                                        "pIn",        "pOut",        "pTotIn",    "pTotOut",    "TIn",    "TOut",
                                        "TTotIn",     "TTotOut",     "deltaPTot", "magUOut",    "magUIn", "DeltaTTot",
                                        "ax_force"};
    for (const char* name : names)
        if (quantity == name) return true;
    return false;
}

}  // namespace

// Adds up the speeds that rotation, prescribed flows, pressure differences and sound can account
// for. 0 means that no limit is known, and judge then leaves out the speed test; an unknown part
// therefore gives 0 instead of a sum that would be too low.
double setupSpeedLimit(const NYRAInputfile& setup, int s, int p)
{
    // The rotors' tip speed over the measured extents of every component.
    double tip = 0;
    for (size_t k = 0; k < setup.referenceFrames.size(); ++k) {
        const auto& frame = setup.referenceFrames[k];
        if (!frame.rotating || s < 1 || static_cast<size_t>(s) > frame.angularVelocity.size()) continue;
        const double omega = std::fabs(frame.angularVelocity[s - 1].valueSI());
        if (!(omega > 0)) continue;
        if (setup.componentExtents.empty()) return 0;
        // Each rotating frame is combined with the boxes of all components, also those that do not
        // turn with it, so the tip speed is an upper estimate. 100 rad/s at 0.3 m gives 30 m/s.
        for (const auto& extents : setup.componentExtents) {
            const auto& box = extents.total;
            if (!finiteRange(box.x) || !finiteRange(box.y) || !finiteRange(box.z)) return 0;
            const double r = largestRadius(box, frame.origin, frame.axis);
            if (!std::isfinite(r)) return 0;
            tip = std::max(tip, omega * r);
        }
    }

    const bool gas = !setup.incompressible;
    // Where the reference density does not apply, the lower density bound is taken: the smallest
    // density gives the largest speed.
    const double density = setup.incompressible && setup.referenceDensity.valueSI() > 0
                               ? setup.referenceDensity.valueSI()
                               : setup.rhoSolver.min;
    double flowSpeed = 0;
    std::vector<double> pressures;
    const double inletArea = totalArea(setup.inletExtents), outletArea = totalArea(setup.outletExtents);
    for (const auto& bc : setup.inletBoundaryConditions)
        if (!inletPressure(bc, s, p, pressures) &&
            !boundarySpeed(bc, s, p, inletArea, density, flowSpeed))
            return 0;
    for (const auto& bc : setup.outletBoundaryConditions)
        if (!outletPressure(bc, s, p, pressures) &&
            !boundarySpeed(bc, s, p, outletArea, density, flowSpeed))
            return 0;

    double pressureSpeed = 0;
    // A single pressure gives no difference to drive a flow. A spread of 6000 Pa at 1.2 kg/m3
    // gives sqrt(2 * 6000 / 1.2) = 100 m/s.
    if (pressures.size() > 1) {
        const auto range = std::minmax_element(pressures.begin(), pressures.end());
        if (!(density > 0)) return 0;
        pressureSpeed = std::sqrt(2 * (*range.second - *range.first) / density);
    }

    double sound = 0;
    // The upper temperature bound gives the highest speed of sound; the fallbacks 1.4 and 287
    // J/(kg K) are those of air. At 300 K they give about 347 m/s.
    if (gas) {
        const double gamma = setup.heatCapacityRatio > 1 ? setup.heatCapacityRatio : 1.4;
        const double R = setup.molarWeight > 0 ? 8314.462618 / setup.molarWeight : 287.0;
        const double T = setup.TSolver.max;
        if (!(T > 0)) return 0;
        sound = std::sqrt(gamma * R * T);
    }
    const double limit = flowSpeed + pressureSpeed + 2 * tip + sound;
    return std::isfinite(limit) ? limit : 0;
}

// The total over all inlets: a mass flow for a gas, a volume flow for an incompressible fluid,
// where 2 kg/s at 1000 kg/m3 becomes 0.002 m3/s. One inlet without a known flow makes the total
// unknown and the result 0, which judge takes as nothing to compare with.
double setupInflow(const NYRAInputfile& setup, int s, int p)
{
    double flow = 0;
    for (const auto& bc : setup.inletBoundaryConditions) {
        using namespace records;
        const bool mass = bc.type == massFlowRateBC || bc.type == directedMassFlowRateBC;
        const bool volume = bc.type == volumetricFlowRateBC || bc.type == directedVolumetricFlowRateBC;
        if (mass) {
            const auto* value = atPoint(bc.massFlowRate, s, p);
            if (!value || fromTable(bc.massFlowRateCSV, s, p)) return 0;
            const double density = setup.referenceDensity.valueSI();
            if (!setup.incompressible) flow += value->valueSI();
            else if (density > 0) flow += value->valueSI() / density;
            else return 0;
        } else if (volume && setup.incompressible) {
            const auto* value = atPoint(bc.volumetricFlowRate, s, p);
            if (!value || fromTable(bc.volumetricFlowRateCSV, s, p)) return 0;
            flow += value->valueSI();
        } else {
            return 0;
        }
    }
    return std::fabs(flow);
}

// A probe qualifies only if it covers exactly the patches of all inlets, because setupInflow gives
// their total; a probe on some of them would rightly see less. Both lists are sorted, so the order
// of names does not matter. The flags follow the order of the probes, as the inflow values of a
// step do.
std::vector<bool> probesAtTheInlets(const NYRAInputfile& setup)
{
    std::vector<std::string> inlets;
    for (const auto& bc : setup.inletBoundaryConditions) inlets.insert(inlets.end(), bc.patches.begin(), bc.patches.end());
    std::sort(inlets.begin(), inlets.end());
    std::vector<bool> at;
    for (const auto& probe : setup.efficiencyProbes) {
        std::vector<std::string> patches = probe.inletPatches;
        std::sort(patches.begin(), patches.end());
        at.push_back(!inlets.empty() && patches == inlets);
    }
    return at;
}

// For steady points: pointEnds holds the last iteration of each and must ascend, since pointOf
// searches it by bisection.
DivergenceWatch::DivergenceWatch(std::vector<int> pointEnds, std::vector<PointLimits> limits,
                                 std::vector<bool> inletProbes, double UMax)
    : ends(pointEnds.begin(), pointEnds.end()), limits(std::move(limits)), inletProbes(std::move(inletProbes)),
      UMax(UMax)
{
}

// For a transient run, which is one point that ends at endTime.
DivergenceWatch::DivergenceWatch(double endTime, PointLimits limit, std::vector<bool> inletProbes, double UMax)
    : ends{endTime}, transient(true), limits{limit}, inletProbes(std::move(inletProbes)), UMax(UMax)
{
}

// With ends at 100 and 250, iteration 100 still belongs to point 0 and 101 to point 1; anything
// beyond 250 stays with the last point.
int DivergenceWatch::pointOf(double iteration) const
{
    if (ends.empty()) return 0;
    const size_t n = static_cast<size_t>(std::lower_bound(ends.begin(), ends.end(), iteration) - ends.begin());
    return static_cast<int>(std::min(n, ends.size() - 1));
}

// Keeps the first failure only, and returns true only for the call that recorded it.
bool DivergenceWatch::fail(int point, const std::string& reason)
{
    if (failed.failed() || ends.empty()) return false;
    failed.point = point;
    failed.iteration = static_cast<int>(time);
    failed.time = timeWord;
    failed.timeValue = time;
    failed.reason = reason;
    return true;
}

bool DivergenceWatch::lines(const std::vector<std::string>& text)
{
    bool found = false;
    for (const std::string& l : text) {
        std::istringstream in(l);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        // line() stands first so that it runs for each line; with found in front, a true value
        // would skip the rest.
        found = line(words) || found;
    }
    return found;
}

bool DivergenceWatch::line(const std::vector<std::string>& words)
{
    if (failed.failed() || ends.empty()) return false;
    const size_t n = words.size();
    double value = 0;
    if (n >= 3 && words[0] == "Time" && words[1] == "=") {
        // The bound also rejects NaN and keeps the conversions to int, here and in fail(), within
        // range.
        if (!wordNumber(words[2], value) || !(std::fabs(value) < 2147483647.0)) return false;
        const double next = transient ? value : static_cast<int>(value);
        bool found = false;
        // A step is complete only when the next one is announced, so the old step is judged here,
        // before time and step are overwritten below. On the first header, points that end before
        // it count as done: with ends at 100 and 200 and a start at 150, point 0 is never judged.
        if (time > 0)
            found = endOfStep(next);
        else
            // A resumed speedline: the points before its first iteration are done.
            for (judged = -1; judged + 1 < static_cast<int>(ends.size()) && ends[judged + 1] < next;) ++judged;
        time = next;
        timeWord = words[2];
        step = Step();
        const int point = pointOf(time);
        // Residuals may rise again when a new point changes the conditions, so the lowest values
        // are compared only within one point.
        if (point != residualPoint) {
            lowest.clear();
            residualPoint = point;
        }
        return found;
    }
    // 0 tells endOfStep that no step follows.
    if (n == 1 && words[0] == "End") return time > 0 && endOfStep(0);
    if (time <= 0) return false;
    const int point = pointOf(time);

    // The words are compared letter by letter with the output, "Atempt" included, so a change of
    // spelling there needs the same change here.
    if (n > 3) {
        const std::string& w = words[0];
        const bool in = w == "volumetricFlowIn" || w == "massFlowIn";
        const bool out = w == "volumetricFlowOut" || w == "massFlowOut";
        // A ratio such as the efficiency may lack a value where the flow has one: the flows tell.
        if ((in || out) && wordNumber(words[3], value)) {
            if (!std::isfinite(value)) return fail(point, "the efficiency probe's " + w + " is " + words[3]);
            // The position in the list is the probe's number, by the order in which the probes
            // print their rows; inletProbes is read with the same index.
            if (in) step.inflow.push_back(value);
            // Drops the first and last character and puts a blank in front: "[kg/s]" becomes "
            // kg/s", the form that judge compares with and prints.
            if (in || out) step.unit = words[1].size() > 2 ? " " + words[1].substr(1, words[1].size() - 2) : "";
            if (out) step.outflow.push_back(value);
            return false;
        }
        // The efficiency function object gives no row for a quantity that is not finite.
        if (n > 8 && w == "Atempt" && words[6] == "is" && words[7] == "not" && words[8].rfind("finite", 0) == 0 &&
            measured(words[5]))
            return fail(point, "the efficiency probe's " + words[5] + " is not finite");
    }
    if (n >= 8 && words[1] == "UMax" && words[2] == "bounded" && words[3] == "in") {
        double cells = 0, faces = 0;
        // Adds up over all such lines of the step and starts from zero at the next one, so only
        // clipping in a point's last step reaches judge.
        if (wordNumber(words[4], cells) && wordNumber(words[7], faces))
            step.clipped += static_cast<long long>(cells + faces);
        return false;
    }
    if (n >= 8 && words[1] == "Solving" && words[2] == "for") {
        const std::string name = withoutComma(words[3]);
        if (!wordNumber(withoutComma(words[7]), value)) return false;
        if (!std::isfinite(value)) return fail(point, "the initial residual of " + name + " is " + words[7].substr(0, words[7].size() - 1));
        // A residual of 0 must not become the lowest value, as any later one would exceed a
        // multiple of it.
        if (!(value > 0)) return false;
        const auto found = lowest.find(name);
        if (found == lowest.end()) {
            lowest[name] = value;
            return false;
        }
        // From a lowest value of 1e-6, a residual of 2 fails, being above both 1 and 0.1. From
        // 1e-4 it passes, as the limit is then 10.
        if (value > 1 && value > residualGrowth * found->second)
            return fail(point, "the initial residual of " + name + " grew from " + text(found->second) + " to " +
                                   text(value) + " within the point");
        found->second = std::min(found->second, value);
    }
    return false;
}

// Judges the points that the finished step completes. With ends at 100 and 200, step 100 completes
// point 0; so does step 80 if the next is 101, as the solver then ended the point early.
bool DivergenceWatch::endOfStep(double next)
{
    while (judged + 1 < static_cast<int>(ends.size())) {
        const int k = judged + 1;
        const double end = ends[static_cast<size_t>(k)];
        // A transient point's last step is its end, reached or not ("next" ends it early).
        if (!(time >= end || (next > 0 && next > end) || (transient && next == 0))) break;
        // Advanced before judging, so a point is judged once, whatever the outcome.
        judged = k;
        if (judge(k)) {
            failed.atEnd = true;
            return true;
        }
    }
    return false;
}

bool DivergenceWatch::judge(int point)
{
    const PointLimits limit =
        static_cast<size_t>(point) < limits.size() ? limits[static_cast<size_t>(point)] : PointLimits();
    // A point that is not expected to settle may end in any state, so none of the tests below
    // applies to it.
    if (!limit.settles) return false;
    // The shorter list limits the loop, as a step can lack a row for one direction.
    const size_t probes = limit.balanced ? std::min(step.inflow.size(), step.outflow.size()) : 0;
    for (size_t q = 0; q < probes; ++q) {
        const double in = std::fabs(step.inflow[q]), out = std::fabs(step.outflow[q]);
        if (!(in > 0 || out > 0)) continue;
        // An inflow of 1 with an outflow of 1.9 passes, with 2.1 it fails. Flow on one side only
        // fails too, and its ratio is printed as "unbounded" when the inflow is the zero.
        if (out > massFactor * in || in > massFactor * out) {
            std::ostringstream reason;
            reason << "mass out/in of efficiency probe #" << q + 1 << " is ";
            if (in > 0)
                reason << out / in;
            else
                reason << "unbounded";
            reason << " at its end (out " << out << ", in " << in << ")";
            return fail(point, reason.str());
        }
    }
    // The probe's flow as the function object gives it: a volume flow, or a mass flow in kg/s.
    const bool massProbe = step.unit == " kg/s";
    // Brings the prescribed flow to the probe's unit: 0.002 m3/s at 1000 kg/m3 is held against a
    // mass probe as 2 kg/s.
    const double prescribed = limit.inflowIsVolume && massProbe ? limit.inflow * limit.density : limit.inflow;
    for (size_t q = 0; q < step.inflow.size() && q < inletProbes.size(); ++q) {
        const double in = std::fabs(step.inflow[q]);
        // Accepted is anything from half to twice the prescribed flow, so 1 to 4 kg/s for 2 kg/s.
        if (!inletProbes[q] || !(prescribed > 0) || (in <= massFactor * prescribed && massFactor * in >= prescribed))
            continue;
        std::ostringstream reason;
        reason << "the inflow of efficiency probe #" << q + 1 << " is " << in << step.unit << " at its end, against the "
               << prescribed << step.unit << " that the setup's inlets prescribe";
        return fail(point, reason.str());
    }
    const double speed = limit.speed;
    // Clipping tells something only if UMax lies far above the setup's speeds: with a limit of 50
    // m/s, clipping at UMax = 1000 m/s fails the point, while at 400 m/s it does not, being below
    // ten times the limit.
    if (speed > 0 && step.clipped > 0 && UMax > speedFactor * speed) {
        std::ostringstream reason;
        reason << "the velocity exceeds the solver's bound UMax = " << UMax << " m/s in " << step.clipped
               << " cells and faces at its end, more than ten times the " << speed
               << " m/s that the setup's speeds, flows and pressures allow";
        return fail(point, reason.str());
    }
    return false;
}
