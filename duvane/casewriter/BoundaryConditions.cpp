// The field files of the stationary case: the patch keys of the conditions, the chain of field
// writers, and the pressure and velocity files of every speedline.
#include <map>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "casewriter/FieldTools.hpp"
#include "casewriter/SetupNyraTools.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;
using namespace DUVA::setup;

namespace {

// Returns one key per condition in condition order, so key i belongs to the block built for
// condition i. A condition without patches covers its whole side and gets the general pattern in
// quotes, because OpenFOAM reads a quoted key as a regular expression. A single patch name stays a
// plain key, and several names are joined into one pattern.
template <class Condition>
std::vector<std::string> conditionKeys(const std::vector<Condition>& conditions, const std::string& pattern)
{
    std::vector<std::string> keys;
    for (const auto& condition : conditions) {
        if (condition.patches.empty())
            keys.push_back("\"" + pattern + "\"");
        else if (condition.patchNames.size() == 1)
            keys.push_back(condition.patchNames.front());
        else
            keys.push_back(joinedPattern(condition.patchNames));
    }
    return keys;
}

// Pairs keys and blocks by index, so both lists must follow the same condition order. The shorter
// list sets the end, and a null block leaves its key out of this copy.
void copyBlocks(DUVA::File& field, const std::vector<std::string>& keys,
                const std::vector<std::unique_ptr<DUVA::Block>>& blocks)
{
    for (size_t i = 0; i < keys.size() && i < blocks.size(); ++i)
        if (blocks[i]) field.getItem("boundaryField/" + keys[i], '/')->copy(blocks[i].get());
}

// Hands the new file to addFile and returns the pointer that addFile gives back. Callers fill the
// field through that pointer and never delete it.
DUVA::File* newField(DuvaneCase& session, const std::string& path, const char* className)
{
    return addFile(session, new DUVA::FileWithHeader(path, className));
}

// OpenFOAM wants constraint patches such as empty and symmetry to have the matching type in every
// field, so both the pressure and the velocity writers call this for each file they make.
void couplingDefaults(DUVA::File& field)
{
    set(field, "boundaryField/\".*_per\"/type", "periodicAMI");
    set(field, "boundaryField/\".*_empty\"/type", "empty");
    set(field, "boundaryField/\".*_symm\"/type", "symmetry");
}

std::string vectorText(const vec3& v) { return ofvec(v); }

// Values per speedline and point as numbers: SI over the divisor.
template <class Q>
PerPoint<double> flowValues(const PerPoint<Q>& values, double divisor)
{
    // Sized up front so that a speedline without points keeps an empty row and later speedlines
    // keep their index. The divisor must not be zero; conditionFlow starts it at 1 or at a
    // positive segment count.
    PerPoint<double> out(values.size());
    for (size_t s = 0; s < values.size(); ++s)
        for (const auto& v : values[s]) out[s].push_back(v.valueSI() / divisor);
    return out;
}

// The component patches of kind (patch type 0 inlet, 1 outlet) that belong to a condition.
template <class Condition>
std::map<std::string, std::unique_ptr<DUVA::Block>> patchBlocks(const NYRAInputfile& setup, const Condition& condition,
                                                                int kind, double& segments)
{
    std::map<std::string, std::unique_ptr<DUVA::Block>> blocks;
    // Stays 0 when no matching component has a periodic segment count, which conditionFlow then
    // treats as a full wheel with divisor 1.
    segments = 0;
    for (size_t c = 0; c < setup.components.size(); ++c) {
        const auto& component = setup.components[c];
        for (const auto& patch : component.patches) {
            if (patch.patchType != kind) continue;
            // References count components from 1: patch "in" of the first component is "1:in". The
            // component number keeps patches of the same name in different components apart.
            const std::string reference = std::to_string(c + 1) + ":" + patch.name;
            // An empty patch list means that the condition takes every patch of this kind.
            if (!condition.patches.empty() &&
                std::find(condition.patches.begin(), condition.patches.end(), reference) == condition.patches.end())
                continue;
            // The first matching component with a nonzero count decides for the whole condition;
            // later components do not change it.
            if (segments == 0 && component.numberOfPeriodicSegments != 0) segments = component.numberOfPeriodicSegments;
            // Blocks are keyed by the suffixed name, the one used as the entry name under
            // boundaryField. patchFramesOf builds the same name to find the patch again, so the
            // two must stay in step.
            const std::string name = setup.suffixPatch(patch.name, component.componentName, kind);
            blocks[name] = std::make_unique<DUVA::Block>(name);
        }
    }
    return blocks;
}

// Incompressible mass flows are written divided by the density: the condition takes them as
// volumetric flows ("rho none"), since an incompressible case has no density field.
bool massFlowsDivided(const NYRAInputfile& setup)
{
    // The density test also guards the division in conditionFlow: with a density of zero the mass
    // flow stays undivided and no "rho none" is written.
    return setup.incompressible && setup.referenceDensity.valueSI() > 0;
}

// Works as an optional value: one frame index for the first patch of this kind and suffixed name,
// or an empty list if none matches. The index is not range checked here, so the caller has to do
// it.
std::vector<int> patchFramesOf(const NYRAInputfile& setup, const std::string& name, int kind)
{
    for (const auto& component : setup.components)
        for (const auto& patch : component.patches)
            if (patch.patchType == kind && setup.suffixPatch(patch.name, component.componentName, kind) == name)
                return {patch.patchFrame};
    return {};
}

void fillInlet(const NYRAInputfile& setup, const InletBoundaryCondition& condition, DUVA::Block& block,
               const PerPoint<double>& flow)
{
    // The table covers all speedlines, with iteration numbers as the time axis. The same block can
    // therefore be copied into the start directory of each speedline, and the current iteration
    // selects the row.
    auto table = [&](const std::string& key) {
        append_uniform_table(block.getItem(key, ':'), setup.speedlineStartIterations, setup.iterations, flow);
    };
    switch (condition.type) {
        case massFlowRateBC:
        case volumetricFlowRateBC:
            set(block, "type", "flowRateInletVelocity");
            table(condition.type == massFlowRateBC ? "massFlowRate table" : "volumetricFlowRate table");
            // Must use the same test as conditionFlow. The value has been divided by the density
            // there, and without this entry the condition would still take it for a mass flow.
            if (condition.type == massFlowRateBC && massFlowsDivided(setup)) set(block, "rho", "none");
            set(block, "value", "$internalField");
            break;
        case directedMassFlowRateBC:
        case directedVolumetricFlowRateBC: {
            set(block, "type", "turboMassFlowUniformDirectedInletVelocity");
            table("flowRate table");
            set(block, "value", "$internalField");
            // Used when the patch has no valid reference frame: the z axis through the origin.
            vec3 axis{0, 0, 1}, origin{};
            // The block's name leads back to its patch and so to the frame. The loop body runs at
            // most once, since patchFramesOf returns no more than one index.
            for (int f : patchFramesOf(setup, block.name, 0))
                if (f >= 0 && f < static_cast<int>(setup.referenceFrames.size())) {
                    axis = setup.referenceFrames[f].axis;
                    origin = setup.referenceFrames[f].origin;
                }
            // The mesh is in metres: the origin is scaled like the rotating frame's.
            const double scale = setup.scaleFactor.valueSI();
            set(block, "axis", vectorText(axis));
            set(block, "origin", ofvec(origin[0] * scale, origin[1] * scale, origin[2] * scale));
            break;
        }
        case fixedVelocityBC:
            set(block, "type", "uniformFixedValue");
            append_uniform_table(block.getItem("uniformValue table", ':'), setup.speedlineStartIterations,
                                 setup.iterations, condition.fixedVelocity);
            set(block, "value", "$internalField");
            break;
        // The pressure file fixes the level at these inlets, and the velocity follows from the
        // flux, so no flow table is written.
        case totalPressureBC:
        case fanPressureBC:
            set(block, "type", "pressureInletVelocity");
            set(block, "value", "$internalField");
            break;
        case openingBC:
            set(block, "type", "pressureInletOutletVelocity");
            set(block, "value", "$internalField");
            break;
        // The profile is a comma separated file without header lines: column 0 is the coordinate
        // along the direction, and columns 1 to 3 are the velocity components. With origin 0 the
        // coordinate is measured from zero along that direction, and values between rows are
        // interpolated linearly.
        case velocityProfileBC:
            set(block, "type", "fixedProfile");
            set(block, "profile", "csvFile");
            set(block, "profileCoeffs/nHeaderLine", "0");
            set(block, "profileCoeffs/refColumn", "0");
            set(block, "profileCoeffs/componentColumns", "(1 2 3)");
            set(block, "profileCoeffs/separator", "\",\"");
            set(block, "profileCoeffs/mergeSeparators", "no");
            set(block, "profileCoeffs/file", quoted(condition.velocityProfileFile));
            set(block, "profileCoeffs/interpolationScheme", "linear");
            set(block, "direction", vectorText(condition.velocityProfileDirection));
            set(block, "origin", "0");
            break;
        default: break;
    }
}

void fillOutlet(const NYRAInputfile& setup, const OutletBoundaryCondition& condition, DUVA::Block& block,
                const PerPoint<double>& flow)
{
    auto table = [&](const std::string& key) {
        append_uniform_table(block.getItem(key, ':'), setup.speedlineStartIterations, setup.iterations, flow);
    };
    switch (condition.type) {
        case massFlowRateBC:
        case volumetricFlowRateBC:
            set(block, "type", "flowRateOutletVelocity");
            table(condition.type == massFlowRateBC ? "massFlowRate table" : "volumetricFlowRate table");
            // Same pairing as at the inlet: "rho none" goes with a value that conditionFlow has
            // divided by the density.
            if (condition.type == massFlowRateBC && massFlowsDivided(setup)) set(block, "rho", "none");
            set(block, "value", "$internalField");
            break;
        case fixedVelocityBC:
            set(block, "type", "uniformFixedValue");
            append_uniform_table(block.getItem("uniformValue table", ':'), setup.speedlineStartIterations,
                                 setup.iterations, condition.fixedVelocity);
            set(block, "value", "$internalField");
            break;
        case openingBC:
            set(block, "type", "pressureInletOutletVelocity");
            set(block, "value", "$internalField");
            break;
        // Every other outlet type lets the flow leave with zero gradient and sets the velocity to
        // zero where flow would come back in.
        default:
            set(block, "type", "inletOutlet");
            set(block, "value", "$internalField");
            set(block, "inletValue", "uniform (0 0 0)");
            break;
    }
}

// Turns the flow of the full machine into the flow through one periodic segment, and into a
// volumetric flow if massFlowsDivided holds. Example: 72 kg/s with 36 segments and a density of
// 1000 kg/m3 gives 72 / (36 * 1000) = 0.002 m3/s. For types without a flow the fill functions do
// not read the result.
template <class Condition>
PerPoint<double> conditionFlow(const NYRAInputfile& setup, const Condition& condition, double segments)
{
    double divisor = segments > 0 ? segments : 1;
    const bool mass = condition.type == massFlowRateBC || condition.type == directedMassFlowRateBC;
    if (mass) {
        if (massFlowsDivided(setup)) divisor *= setup.referenceDensity.valueSI();
        return flowValues(condition.massFlowRate, divisor);
    }
    // Volumetric flows are divided by the segments only; the density plays no part.
    return flowValues(condition.volumetricFlowRate, divisor);
}

}  // namespace

// Writes two table points for each operating point, both with the same value, so the value is
// constant over the point's iterations. With start 0 and 100 then 50 iterations, the first pair is
// at 1 and 100.5 and the second at 101 and 150.5. The change from one value to the next falls
// between 100.5 and 101, where no whole iteration lies, so no iteration sees an interpolated
// value.
void append_uniform_table(DUVA::Item* list, const std::vector<int>& speedlineStarts, const PerPoint<int>& iterations,
                          const PerPoint<std::array<double, 3>>& values)
{
    if (!list) return;
    for (size_t s = 0; s < values.size() && s < speedlineStarts.size(); ++s) {
        // Last iteration before the current point. Each speedline begins again from its own start,
        // and the wider type keeps the running sum from overflowing int.
        long long b = speedlineStarts[s];
        for (size_t p = 0; p < values[s].size(); ++p) {
            // A point without an iteration count adds nothing to the running sum.
            const long long n = s < iterations.size() && p < iterations[s].size() ? iterations[s][p] : 0;
            const auto& v = values[s][p];
            std::ostringstream value;
            value << "( " << v[0] << " " << v[1] << " " << v[2] << " ) ";
            std::ostringstream row;
            // The half is added as text: b + n is printed as an integer and ".5" is put behind it,
            // so 100 becomes 100.5.
            row << "( " << b + 1 << " " << value.str() << ") ( " << b + n << ".5 " << value.str() << ")";
            list->appendItem(new DUVA::Item("", row.str()));
            b += n;
        }
    }
}

// Builds one block for each interface condition that has outlet names, for one side of the
// interface. Only the instance for the outlet side writes the jump table; the other side gets the
// same type without it.
template <bool outletSide>
std::vector<std::unique_ptr<DUVA::Block>> setupInterfacePressureConditions(NYRAInputfile& setup,
                                                                           const std::vector<std::string>& keys)
{
    std::vector<std::unique_ptr<DUVA::Block>> blocks;
    size_t k = 0;
    const double divisor = pressureDivisor(setup);
    for (const auto& condition : setup.interfaceConditions) {
        if (condition.outletInterfaceNames.empty()) continue;  // it has no key
        auto block = std::make_unique<DUVA::Block>(k < keys.size() ? keys[k] : std::string());
        // Counts every condition that has a key, not just the pressure jumps, so that k stays
        // equal to the index of the block being built.
        ++k;
        if (condition.type == pressureJumpBC) {
            set(*block, "type", "uniformJumpAMI");
            set(*block, "patchType", "cyclicAMI");
            if (outletSide)
                append_uniform_table(block->getItem("jumpTable table", ':'), setup.speedlineStartIterations,
                                     setup.iterations, scaledSI(condition.pressureJump, divisor));
            set(*block, "value", "$internalField");
        }
        // Pushed even when it is not a pressure jump and stays empty, as a place holder: the
        // pressure writer finds blocks by key index.
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// The template body is in this source file, so other files can link only against the two instances
// named here.
template std::vector<std::unique_ptr<DUVA::Block>> setupInterfacePressureConditions<true>(
    NYRAInputfile&, const std::vector<std::string>&);
template std::vector<std::unique_ptr<DUVA::Block>> setupInterfacePressureConditions<false>(
    NYRAInputfile&, const std::vector<std::string>&);

bool setupPressureBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const std::vector<std::string>& inlets,
                                     const std::vector<std::string>& outlets, const std::vector<std::string>& sideA,
                                     const std::vector<std::string>& sideB)
{
    bool curvesRead = true;
    const auto inletBlocks = setupInletPressureBoundaryConditions(setup, inlets, &curvesRead);
    const auto outletBlocks = setupOutletPressureBoundaryConditions(setup, outlets, &curvesRead);
    // Both sides are read before the check, and an unreadable curve ends the function before any
    // pressure field is added to the case here.
    if (!curvesRead) return false;
    const auto aBlocks = setupInterfacePressureConditions<true>(setup, sideA);
    const auto bBlocks = setupInterfacePressureConditions<false>(setup, sideB);
    const bool heat = setup.physicalModel == 3;
    // With heat the field solved for is p_rgh, the pressure without its hydrostatic part; p is
    // then written separately further down.
    const std::string P = heat ? "p_rgh" : "p";
    // Kinematic pressure in m2/s2 for incompressible cases, otherwise pascal. The divisor below
    // has to match this choice.
    const std::string dimensions = setup.incompressible ? "[0 2 -2 0 0 0 0]" : "[1 -1 -2 0 0 0 0]";
    // Incompressible solvers work with the kinematic pressure: the initial field too.
    const double divisor = pressureDivisor(setup);

    // A speedline without initial conditions starts from pressure 0.
    auto initial = [&](size_t s) {
        const double p = s < setup.initialConditions.size() ? setup.initialConditions[s].pressure.valueSI() : 0.0;
        return uniform(p / divisor);
    };

    for (size_t s = 0; s < static_cast<size_t>(setup.numberOfSpeedlines); ++s) {
        const std::string start = startTime(setup, s);
        // A speedline without a start time gets no field file; the others are still written.
        if (start.empty()) continue;
        DUVA::File& f = *newField(session, start + "/" + P, "volScalarField");
        set(f, "dimensions", dimensions);
        set(f, "internalField", initial(s));
        // The order of entries counts: among patterns that match a patch, OpenFOAM takes the last
        // one. A general key such as ".*_inlet" also matches "x_mxp_inlet", so the mixing plane
        // entries have to come after the inlet and outlet blocks.
        copyBlocks(f, inlets, inletBlocks);
        set(f, "boundaryField/\".*_mxp_inlet\"/type", heat ? "fixedFluxPressure" : "zeroGradient");
        copyBlocks(f, outlets, outletBlocks);
        set(f, "boundaryField/\".*_mxp_outlet\"/type", "mixingInterface");
        set(f, "boundaryField/\".*_mxp_outlet\"/value", "$internalField");
        if (heat) {
            set(f, "boundaryField/\".*_wall\"/type", "fixedFluxPressure");
            set(f, "boundaryField/\".*_wall\"/value", "$internalField");
            set(f, "boundaryField/\".*_wall\"/gradient", "uniform 0");
        } else {
            set(f, "boundaryField/\".*_wall\"/type", "zeroGradient");
        }
        set(f, "boundaryField/\".*_ami\"/type", "cyclicAMI");
        // Index into sideA, sideB and both block lists. It steps over the same conditions as
        // setupBoundaryConditions and setupInterfacePressureConditions: with three conditions of
        // which the second has no outlet names, the third has index 1.
        size_t k = 0;
        for (const auto& condition : setup.interfaceConditions) {
            if (condition.outletInterfaceNames.empty()) continue;
            // Other interface types keep the cyclicAMI entry written above; copying their empty
            // blocks would put an entry without a type in its place.
            if (condition.type == pressureJumpBC) {
                if (k < sideA.size() && k < aBlocks.size())
                    f.getItem("boundaryField/" + sideA[k], '/')->copy(aBlocks[k].get());
                if (k < sideB.size() && k < bBlocks.size())
                    f.getItem("boundaryField/" + sideB[k], '/')->copy(bBlocks[k].get());
            }
            ++k;
        }
        couplingDefaults(f);
    }
    // Here p is derived from p_rgh, so walls, inlets and outlets are "calculated". The mixing
    // plane entries follow the general pattern because that pattern matches their names too.
    if (heat) {
        for (size_t s = 0; s < static_cast<size_t>(setup.numberOfSpeedlines); ++s) {
            const std::string start = startTime(setup, s);
            if (start.empty()) continue;
            DUVA::File& f = *newField(session, start + "/p", "volScalarField");
            set(f, "dimensions", "[1 -1 -2 0 0 0 0]");
            set(f, "internalField", initial(s));
            set(f, "boundaryField/\".*_(wall|inlet|outlet)\"/type", "calculated");
            set(f, "boundaryField/\".*_(wall|inlet|outlet)\"/value", "$internalField");
            set(f, "boundaryField/\".*_mxp_inlet\"/type", "fixedFluxPressure");
            set(f, "boundaryField/\".*_mxp_outlet\"/type", "calculated");
            set(f, "boundaryField/\".*_mxp_outlet\"/value", "$internalField");
            set(f, "boundaryField/\".*_ami\"/type", "cyclicAMI");
            couplingDefaults(f);
        }
    }
    return true;
}

// Builds the blocks once per condition and copies them into the U file of each speedline. Entries
// are keyed by single patch names from patchBlocks, since the frame of a directed inlet is looked
// up patch by patch.
bool setupVelocityBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const std::vector<std::string>&,
                                     const std::vector<std::string>&)
{
    std::vector<std::map<std::string, std::unique_ptr<DUVA::Block>>> inletBlocks, outletBlocks;
    for (const auto& condition : setup.inletBoundaryConditions) {
        double segments = 0;
        auto blocks = patchBlocks(setup, condition, 0, segments);
        const auto flow = conditionFlow(setup, condition, segments);
        for (auto& entry : blocks) fillInlet(setup, condition, *entry.second, flow);
        // Pushed even when no patch matched, so that index c below finds the condition its blocks
        // were built from.
        inletBlocks.push_back(std::move(blocks));
    }
    for (const auto& condition : setup.outletBoundaryConditions) {
        double segments = 0;
        auto blocks = patchBlocks(setup, condition, 1, segments);
        const auto flow = conditionFlow(setup, condition, segments);
        for (auto& entry : blocks) fillOutlet(setup, condition, *entry.second, flow);
        outletBlocks.push_back(std::move(blocks));
    }

    const double scale = setup.scaleFactor.valueSI();
    for (size_t s = 0; s < static_cast<size_t>(setup.numberOfSpeedlines); ++s) {
        const std::string start = startTime(setup, s);
        if (start.empty()) continue;
        DUVA::File& f = *newField(session, start + "/U", "volVectorField");
        set(f, "dimensions", "[0 1 -1 0 0 0 0]");
        // Missing initial conditions give a field at rest.
        const vec3 velocity = s < setup.initialConditions.size() ? setup.initialConditions[s].velocity : vec3{};
        set(f, "internalField", "uniform " + vectorText(velocity));
        for (size_t c = 0; c < inletBlocks.size(); ++c) {
            const auto& condition = setup.inletBoundaryConditions[c];
            const bool directed =
                condition.type == directedMassFlowRateBC || condition.type == directedVolumetricFlowRateBC;
            for (const auto& entry : inletBlocks[c]) {
                DUVA::Item* target = f.getItem("boundaryField/" + entry.first, '/');
                target->copy(entry.second.get());
                // The blocks are shared by all speedlines but the flow angles differ between them,
                // so the angles are set on the copy in this file and not in the block. A missing
                // angle counts as 0.
                if (!directed) continue;
                const double mer = s < condition.meridionalAngle.size() ? condition.meridionalAngle[s] : 0.0;
                const double circ = s < condition.circumferentialAngle.size() ? condition.circumferentialAngle[s] : 0.0;
                set(*target, "merAng", tostring(mer));
                set(*target, "circAng", tostring(circ));
            }
        }
        set(f, "boundaryField/\".*_mxp_inlet\"/type", "mixingInterface");
        set(f, "boundaryField/\".*_mxp_inlet\"/value", "$internalField");
        set(f, "boundaryField/\".*_outlet\"/type", "inletOutlet");
        set(f, "boundaryField/\".*_outlet\"/value", "$internalField");
        set(f, "boundaryField/\".*_outlet\"/inletValue", "uniform (0 0 0)");
        // These follow the general ".*_outlet" entry and replace it for the named patches. Outlets
        // that no condition names, mixing plane outlets among them, keep the general entry.
        for (const auto& blocks : outletBlocks)
            for (const auto& entry : blocks) f.getItem("boundaryField/" + entry.first, '/')->copy(entry.second.get());
        set(f, "boundaryField/\".*_wall\"/type", "movingWallVelocity");
        set(f, "boundaryField/\".*_wall\"/value", "uniform (0 0 0)");

        // Exceptions to the ".*_wall" entry above, written under the plain patch name. OpenFOAM
        // prefers an exact name to any pattern, so they win for their patch.
        for (const auto& component : setup.components)
            for (const auto& patch : component.patches) {
                const std::string name = setup.suffixPatch(patch.name, component.componentName, patch.patchType);
                const std::string key = "boundaryField/" + name + "/";
                if (patch.patchType == 8) {
                    set(f, key + "type", "slip");
                    continue;
                }
                // A wall in the same frame as its component moves with the mesh, and the general
                // movingWallVelocity entry already covers it.
                if (!hasProperty(patch.patchType, DUVA::patchtypes::wallLike)
                    || patch.patchFrame == component.componentFrame)
                    continue;
                const int fr = patch.patchFrame;
                // A frame index out of range leaves the patch with the general entry.
                if (fr < 0 || fr >= static_cast<int>(setup.referenceFrames.size())) continue;
                const auto& frame = setup.referenceFrames[fr];
                // A wall that stands still beside a rotating component, such as a fixed casing,
                // has zero absolute velocity. A wall in another rotating frame gets that frame's
                // axis, origin and speed, with the origin scaled like the directed inlet's.
                if (!frame.rotating) {
                    set(f, key + "type", "fixedValue");
                    set(f, key + "value", "uniform (0 0 0)");
                } else {
                    set(f, key + "type", "rotatingWallVelocity");
                    set(f, key + "axis", vectorText(frame.axis));
                    set(f, key + "origin", ofvec(frame.origin[0] * scale, frame.origin[1] * scale, frame.origin[2] * scale));
                    set(f, key + "omega", tostring(s < frame.angularVelocity.size() ? frame.angularVelocity[s].valueSI() : 0.0));
                }
            }
        set(f, "boundaryField/\".*_ami\"/type", "cyclicAMI");
        couplingDefaults(f);
    }
    return true;
}

// Makes and checks the patch keys first, then runs the field writers. A refused key ends the
// function before any writer has run.
bool setupBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup)
{
    const auto inlets = conditionKeys(setup.inletBoundaryConditions, ".*_inlet");
    const auto outlets = conditionKeys(setup.outletBoundaryConditions, ".*_outlet");
    const auto walls = conditionKeys(setup.wallBoundaryConditions, ".*_wall");
    std::vector<std::string> sideA, sideB;
    for (const auto& condition : setup.interfaceConditions) {
        const auto& a = condition.outletInterfaceNames;
        const auto& b = condition.inletInterfaceNames;
        // Skipped here as in the pressure functions, so that the key indices agree. sideA and
        // sideB grow together, and one index names both sides of an interface.
        if (a.empty()) continue;
        if (a.size() == 1) {
            sideA.push_back(a.front());
            sideB.push_back(b.empty() ? joinedPattern(b) : b.front());
        } else {
            sideA.push_back(joinedPattern(a));
            sideB.push_back(joinedPattern(b));
        }
    }
    // Keys become entry paths: a key that is neither a plain name nor a clean pattern is refused.
    bool safe = true;
    // checkPatchKey stands before "&& safe" so that it still runs after a key has failed; every
    // bad key is checked, not just the first.
    for (const std::vector<std::string>* keys :
         std::initializer_list<const std::vector<std::string>*>{&inlets, &outlets, &walls, &sideA, &sideB})
        for (const std::string& key : *keys) safe = checkPatchKey(&session, key) && safe;
    if (!safe) return false;

    setupTemperatureBoundaryConditions(session, setup, inlets, outlets, walls);
    setupTurbulenceBoundaryConditions(session, setup, inlets, outlets);
    // The chain stops at the first writer that returns false: if a pressure curve cannot be read,
    // the passive scalar and multiphase writers do not run. Files added by earlier writers are not
    // removed here, so the caller has to act on the result.
    return setupVelocityBoundaryConditions(session, setup, inlets, outlets) &&
           setupPressureBoundaryConditions(session, setup, inlets, outlets, sideA, sideB) &&
           setupPassiveScalarBoundaryConditions(session, setup, inlets, outlets) &&
           setupMultiphaseBoundaryConditions(session, setup, inlets, outlets);
}
