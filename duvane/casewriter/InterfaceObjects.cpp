// The interfaces function object: mass flow and flux-weighted averages over every component's
// inlets and outlets and over every interface between two components, one block each.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "setup/NYRAInputfile.hpp"
#include "setup/PatchTypes.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

using namespace DUVA::patchtypes;

// Builds system/interfaces.fun from one template block that is copied for a component's inlets,
// its outlets and each linked neighbour, then completed with patches, multiplier and orientation.
// The two-argument setupInterfaces gathers the extents held by the setup and hands them to the
// three-argument one, which does the work. The extents decide nothing but the orientation, and a
// missing entry is replaced by default extents. In transient mode the finished file is copied for
// each transient point, so all blocks must be in place before that loop starts.
const DUVA::simpleGeometryExtents& at(const std::vector<DUVA::simpleGeometryExtents>& list, size_t i)
{
    // Static because a reference is returned: the default extents must outlive the call.
    static const DUVA::simpleGeometryExtents none;
    return i < list.size() ? list[i] : none;
}

// A component without a row is treated as one with an empty row, so the list lookup above supplies
// the default extents for it.
const DUVA::simpleGeometryExtents& at(const std::vector<std::vector<DUVA::simpleGeometryExtents>>& table, size_t c,
                                      size_t i)
{
    static const std::vector<DUVA::simpleGeometryExtents> none;
    return at(c < table.size() ? table[c] : none, i);
}

// Across the axis more than along it: the flow crosses the patch axially.
std::string orientation(const DUVA::simpleGeometryExtents& e)
{
    // The comparison is strict, so equal spans give radial. A patch from radius 0.1 to 0.3 and
    // axial 0 to 0.05 spans 0.2 against 0.05 and is axial.
    return e.radius[1] - e.radius[0] > e.axial[1] - e.axial[0] ? "axial" : "radial";
}

}  // namespace

bool setupInterfaces(DuvaneCase& session, NYRAInputfile& setup)
{
    InterfaceGeometry geometry;
    geometry.inlets = setup.inletExtents;
    geometry.outlets = setup.outletExtents;
    geometry.inletInterfaces = setup.inletInterfaceExtents;
    geometry.outletInterfaces = setup.outletInterfaceExtents;
    geometry.freestreamInterfaces = setup.freestreamInterfaceExtents;
    return setupInterfaces(session, setup, geometry);
}

bool setupInterfaces(DuvaneCase& session, NYRAInputfile& setup, const InterfaceGeometry& geometry)
{
    // Component names become part of the block names, so they are checked before interfaces.fun is
    // added; a failed check leaves the session without it.
    if (!checkComponentNames(session, setup)) return false;
    auto* file = addFile(session, new DUVA::File("system/interfaces.fun"));

    // Template for the blocks: what is set on it reaches each block through copy, while patches,
    // multiplier and orientation are set on the copy, so they do not pile up from block to block.
    DUVA::Block model("");
    set(model, "type", "interfaces");
    set(model, "libs:0", quotedLibrary("libNYRAinterfaces"));
    set(model, "writeControl", "timeStep");
    set(model, "writeInterval", "1");
    set(model, "averagingWindow", std::to_string(setup.averagingWindow));
    set(model, "finalWriteTimes", ofvec(setup.allPointEndIterations));
    set(model, "fields", setup.physicalModel == 2   ? "( pTot p phi magU rho T TTot )"
                         : setup.physicalModel == 3 ? "( pTot p phi magU rho T )"
                                                    : "( pTot p phi magU )");
    set(model, "calculateAngles", setup.calculatesFlowAngles() ? "on" : "off");
    set(model, "rhoInf", tostring(setup.referenceDensity.valueSI()));
    set(model, "log", "debug");
    set(model, "pRef", tostring(setup.referencePressure.valueSI()));
    set(model, "weightField", "phi");

    const size_t count = setup.components.size();
    for (size_t c = 0; c < count; ++c) {
        const DUVA::NYRAFile::Component& component = setup.components[c];
        const int f = component.componentFrame;
        // A frame index outside the list, negative ones included, falls back to a default frame
        // instead of being used as a subscript.
        const bool hasFrame = f >= 0 && f < static_cast<int>(setup.referenceFrames.size());
        const auto frame = hasFrame ? setup.referenceFrames[f] : DUVA::NYRAFile::ReferenceFrame();
        // Only the first angular velocity counts and an empty list reads as 0. A speed of 0 is
        // then written as omega 1.
        const double speed = frame.angularVelocity.empty() ? 0.0 : frame.angularVelocity[0].valueSI();
        set(model, "axis", ofvec(frame.axis));
        set(model, "omega", tostring(speed != 0 ? speed : 1.0));

        // Reads the template by reference, so the axis and omega of the current component must be
        // set on it before the first call.
        auto addBlock = [&](const std::string& name, const std::vector<std::string>& patches,
                            const DUVA::simpleGeometryExtents& extents) {
            DUVA::Item* block = file->appendItem(new DUVA::Block(""));
            block->copy(&model);
            block->name = name;
            DUVA::Item* list = block->getItem("patches", ':');
            for (const std::string& patch : patches) list->appendItem(new DUVA::Item("", patch));
            set(*block, "multiplier", tostring(component.numberOfPeriodicSegments));
            set(*block, "orientation", orientation(extents));
        };

        std::vector<std::string> inlets, outlets;
        for (const auto& patch : component.patches) {
            if (patch.patchType == inletType) inlets.push_back(setup.suffixPatch(patch.name, component.componentName, inletType));
            if (patch.patchType == outletType)
                outlets.push_back(setup.suffixPatch(patch.name, component.componentName, outletType));
        }
        // All inlets of a component share one block, and so do its outlets; a component without
        // any gets no such block.
        if (!inlets.empty()) addBlock(component.componentName + "-in", inlets, at(geometry.inlets, c));
        if (!outlets.empty()) addBlock(component.componentName + "-out", outlets, at(geometry.outlets, c));

        // The component itself is among the candidates. Several patches of one type linked to the
        // same neighbour still give a single block, because setupCreatePatchDict merges them under
        // the same interfaceName; the codes 0, 1 and 22 must agree with the ones used there.
        for (size_t i = 0; i < count; ++i) {
            auto towards = [&](int type) {
                for (const auto& patch : component.patches)
                    if (patch.patchType == type && patch.linkedComponent == static_cast<int>(i)) return true;
                return false;
            };
            const std::string& other = setup.components[i].componentName;
            if (towards(inletInterfaceType))
                addBlock(component.componentName + "-from-" + other, {setup.interfaceName(int(c), int(i), 0)},
                         at(geometry.inletInterfaces, c, i));
            if (towards(outletInterfaceType))
                addBlock(component.componentName + "-to-" + other, {setup.interfaceName(int(c), int(i), 1)},
                         at(geometry.outletInterfaces, c, i));
            if (towards(freestreamInterfaceType))
                addBlock(component.componentName + "-frs-" + other, {setup.interfaceName(int(c), int(i), 22)},
                         at(geometry.freestreamInterfaces, c, i));
        }
    }

    if (setup.transientMode == 0) return true;
    for (const TransientPoint& point : transientPoints(setup)) {
        auto* copy = addFile(session, new DUVA::File(format("transient/%d_%d/system/interfaces.fun", point.speedline,
                                                            point.point)));
        // Takes over the blocks as they stand, so a point differs from the main file in its time
        // settings alone.
        copy->copy(file);
        // Computed once per point, since every block of the copy receives the same two values.
        const std::string finalTime = finalWriteTime(transientTimeSeconds(setup, point.speedline, point.point));
        const std::string window = tostring(secondsAtSpeedline(setup, setup.transientWindow, point.speedline));
        for (DUVA::Item* block : copy->children) {
            set(*block, "finalWriteTimes", finalTime);
            set(*block, "transientWindow", window);
            // The window of a transient point is given in seconds of its speedline, so
            // transientWindow takes the place of the averagingWindow inherited from the template.
            removeChild(*block, "averagingWindow");
        }
    }
    return true;
}
