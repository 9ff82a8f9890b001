// Field-producing function objects: passive-scalar transport, thermal comfort and age of air,
// each under system/ and, for transient setups, copied into every transient point.
#include <algorithm>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

// True as soon as one of the names is among the fields. One match is enough, so a snapshot list
// holding just "PPD" already counts for the comfort object. An empty field list gives false.
bool listed(const std::vector<std::string>& fields, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (std::find(fields.begin(), fields.end(), name) != fields.end()) return true;
    return false;
}

// Copies of a steady dictionary per transient point; when the snapshots hold its fields, the
// copies write and execute at the snapshot interval.
void transientCopies(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* file, const std::string& name,
                     bool snapshot)
{
    // A steady setup needs no copies. The dictionary under system/ has already been added by the
    // caller.
    if (setup.transientMode == 0) return;
    for (const TransientPoint& at : transientPoints(setup)) {
        auto* copy = addFile(session, new DUVA::File(format("transient/%d_%d/system/%s.fun", at.speedline, at.point,
                                                            name)));
        // The copy takes over the steady entries first, and the snapshot keys are then set on top.
        // In the other order, the steady write and execute controls would replace them.
        copy->copy(file);
        if (!snapshot) continue;
        // The interval is worked out per speedline, so copies of the same dictionary can carry
        // different intervals.
        const std::string interval = tostring(secondsAtSpeedline(setup, setup.snapshotInterval, at.speedline));
        // The block is looked up by the object's name, so name must be both the file's base name
        // and the key of its top block, as with "comfort" and "age".
        DUVA::Item* block = copy->getItem(name, '/');
        set(*block, "writeControl", "adjustableRunTime");
        set(*block, "writeInterval", interval);
        set(*block, "executeControl", "adjustableRunTime");
        set(*block, "executeInterval", interval);
    }
}

}  // namespace

bool setupPassiveScalar(DuvaneCase& session, NYRAInputfile& setup)
{
    // Nothing to write counts as success, because a false return would end the chain of steps in
    // setup_nyra.
    if (setup.passiveScalars.empty()) return true;
    bool ok = true;
    // The check stands before "&& ok", so it still runs after a failure and one pass covers all
    // the bad names. With the operands swapped, the loop would stop checking at the first one.
    for (const auto& scalar : setup.passiveScalars) ok = checkWord(session, scalar.name, "passive scalar name") && ok;
    // Names are judged before the file is added, because each one becomes a block key and a field
    // name in it.
    if (!ok) return false;

    auto* file = addFile(session, new DUVA::File("system/passiveScalar.fun"));
    for (const auto& scalar : setup.passiveScalars) {
        DUVA::Item* block = file->getItem(scalar.name, '/');
        set(*block, "type", "scalarTransport");
        set(*block, "libs:0", quotedLibrary("libsolverFunctionObjects"));
        set(*block, "writeControl", "outputTime");
        set(*block, "active", "true");
        set(*block, "schemesField", "scalars");
        set(*block, "field", scalar.name);
        // A constant diffusivity is written as the single value D. Otherwise the two factors
        // alphaD and alphaDt are written, which scalarTransport applies to the laminar and
        // turbulent viscosity. The two forms exclude each other within a block.
        if (scalar.diffusivityType != "constant") {
            set(*block, "alphaD", tostring(scalar.alphaD));
            set(*block, "alphaDt", tostring(scalar.alphaDt));
        } else {
            set(*block, "D", tostring(scalar.diffusivity));
        }
    }
    // Unlike comfort and age, the scalars get copies without snapshot controls, so "writeControl
    // outputTime" is set for them in the steady file and nowhere else here.
    if (setup.transientMode != 0) simpleCopyToTransientSystem(session, setup, file, "passiveScalar.fun");
    return true;
}

bool setupComfort(DuvaneCase& session, NYRAInputfile& setup)
{
    if (!setup.calcComfort) return true;
    auto* file = addFile(session, new DUVA::File("system/comfort.fun"));
    DUVA::Item* block = file->getItem("comfort", '/');
    set(*block, "libs:0", quotedLibrary("libNYRAcomfort"));
    set(*block, "type", "comfort");
    set(*block, "clothing", tostring(setup.comfortClothing));
    set(*block, "metabolicRate", tostring(setup.comfortMetabolicRate));
    set(*block, "extWork", tostring(setup.comfortExternalWork));
    set(*block, "relHumidity", tostring(setup.comfortRelativeHumidity));
    set(*block, "writeControl", "writeTime");
    set(*block, "executeControl", "writeTime");
    // PMV and PPD are the results looked for in the snapshot fields. If either is wanted, the
    // transient copies run at the snapshot interval instead of at write times.
    transientCopies(session, setup, file, "comfort", listed(setup.snapshotFields, {"PMV", "PPD"}));
    return true;
}

bool setupAge(DuvaneCase& session, NYRAInputfile& setup)
{
    if (!setup.calcAge) return true;
    auto* file = addFile(session, new DUVA::File("system/age.fun"));
    DUVA::Item* block = file->getItem("age", '/');
    set(*block, "libs:0", quotedLibrary("libNYRAage"));
    set(*block, "type", "age");
    set(*block, "diffusion", "on");
    set(*block, "writeControl", "writeTime");
    set(*block, "executeControl", "writeTime");
    // The object and the field it is matched against share the name "age", so that one entry in
    // the snapshot fields switches the copies to the snapshot interval.
    transientCopies(session, setup, file, "age", listed(setup.snapshotFields, {"age"}));
    return true;
}
