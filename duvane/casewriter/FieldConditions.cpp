// Start-time field files of the temperature, the two phase fractions of cavitating transient
// points and the passive scalars.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "casewriter/FieldTools.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

using Keys = std::vector<std::string>;

void setType(DUVA::File* field, const std::string& key, const std::string& type)
{
    setPatchEntry(field, key, "type", type);
}

// The coupled and special patch groups every field file ends with.
void coupledCatchAll(DUVA::File* field)
{
    // The quoted keys are patterns for OpenFOAM, which match patches by the ending of their names.
    // Where several patterns match, the last one in the file wins, so this group belongs at the
    // end.
    setType(field, "\".*_ami\"", "cyclicAMI");
    setType(field, "\".*_per\"", "periodicAMI");
    setType(field, "\".*_empty\"", "empty");
    setType(field, "\".*_symm\"", "symmetry");
}

// The inlet side of a mixing plane gets its own condition and starts from the field's initial
// value through $internalField.
void mixingInterfaceEntry(DUVA::File* field)
{
    setType(field, "\".*_mxp_inlet\"", "mixingInterface");
    setPatchEntry(field, "\".*_mxp_inlet\"", "value", "$internalField");
}

}  // namespace

void setupTemperatureBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const Keys& inlets,
                                        const Keys& outlets, const Keys& walls)
{
    // Only physical models 2 and 3 get a temperature field; for the others no file is written.
    if (setup.physicalModel != 2 && setup.physicalModel != 3) return;
    for (int s = 0; s < setup.numberOfSpeedlines; ++s) {
        const std::string start = startTime(setup, static_cast<size_t>(s));
        // A speedline without a start time has no directory to write to and is left out.
        if (start.empty()) continue;
        const double T = static_cast<size_t>(s) < setup.initialConditions.size()
                             ? setup.initialConditions[s].temperature.valueSI()
                             : 0.0;
        DUVA::File* field = addFieldFile(session, start + "/T", "[0 0 0 1 0 0 0]", uniform(T));
        setupInletTemperatureBoundaryConditions(setup, inlets, field);
        setupOutletTemperatureBoundaryConditions(setup, outlets, field);
        setupWallTemperatureBoundaryConditions(setup, walls, field);
        mixingInterfaceEntry(field);
        // This pattern also catches the mixing planes' outlet sides, whose names end in
        // _mxp_outlet.
        setType(field, "\".*_outlet\"", "zeroGradient");
        coupledCatchAll(field);
    }
}

// The patch lists are not used: the conditions go by name endings alone, the same for every
// transient point.
bool setupMultiphaseBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const Keys&, const Keys&)
{
    if (setup.transientMode == 0 || !setup.multiphaseCavitation || setup.numberOfSpeedlines < 1) return true;
    // Bit 4 of transientMode selects sliding interfaces: mode 5 has it, mode 3 does not. It
    // decides whether the mixing-plane patches are coupled directly or keep the mixing interface.
    const bool sliding = (setup.transientMode & 4) != 0;
    for (const TransientPoint& at : transientPoints(setup)) {
        const std::string dir = format("transient/%d_%d/0/", at.speedline, at.point);
        // Each point starts as pure water. The two start values add up to 1, as the fractions of
        // two phases must.
        for (const auto& phase : {std::make_pair("alpha.water", "uniform 1"), std::make_pair("alpha.vapour", "uniform 0")}) {
            DUVA::File* field = addFieldFile(session, dir + phase.first, "[0 0 0 0 0]", phase.second);
            setType(field, "\".*_inlet\"", "fixedValue");
            setPatchEntry(field, "\".*_inlet\"", "value", "$internalField");
            // "_mxp_inlet" patches also match the "_inlet" pattern above, so their entry has to
            // come after it to take effect.
            if (sliding)
                setType(field, "\".*_mxp_inlet\"", "cyclicAMI");
            else
                mixingInterfaceEntry(field);
            // Outflow leaves with zero gradient; where flow returns through the outlet, it brings
            // the start value, so water and no vapour.
            setType(field, "\".*_outlet\"", "inletOutlet");
            setPatchEntry(field, "\".*_outlet\"", "inletValue", "$internalField");
            // Follows the general outlet pattern for the same reason as at the inlet. Without
            // sliding these patches keep inletOutlet.
            if (sliding) setType(field, "\".*_mxp_outlet\"", "cyclicAMI");
            setType(field, "\".*_wall\"", "zeroGradient");
            coupledCatchAll(field);
        }
    }
    return true;
}

bool setupPassiveScalarBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const Keys& inlets, const Keys&)
{
    // The smaller of list length and given number counts: three names with a number of 2 give two
    // scalars. The number is raised to 0 before the cast, as a negative one would become a huge
    // size.
    const size_t scalars = std::min(setup.passiveScalars.size(), static_cast<size_t>(std::max(setup.numberOfPassiveScalars, 0)));
    // The names become field and file names: anything but a plain name could leave the start-time
    // directory or break the dictionary.
    for (size_t j = 0; j < scalars; ++j) {
        const std::string& name = setup.passiveScalars[j].name;
        if (!checkWord(session, name, "passive scalar name")) return false;
        // A name of dots alone, such as "..", would point to a directory rather than a field file.
        if (name.find_first_not_of('.') == std::string::npos) {
            Error(session) << "The passive scalar name \"" << name << "\" names no file.";
            return false;
        }
    }
    for (int s = 0; s < setup.numberOfSpeedlines; ++s) {
        const std::string start = startTime(setup, static_cast<size_t>(s));
        if (start.empty()) continue;
        for (size_t j = 0; j < scalars; ++j) {
            // The two branches differ in kind, so the result is a temporary copy, which the
            // reference keeps alive to the end of this pass.
            const auto& initial = static_cast<size_t>(s) < setup.initialConditions.size()
                                      ? setup.initialConditions[s].passiveScalars
                                      : std::vector<double>();
            // A scalar without an initial value for this speedline starts at 0.
            DUVA::File* field = addFieldFile(session, start + "/" + setup.passiveScalars[j].name,
                                             "[0 0 0 0 0 0 0]", uniform(j < initial.size() ? initial[j] : 0.0));
            // Conditions and patch names belong together by position, so the loop stops at the end
            // of the shorter list.
            for (size_t l = 0; l < setup.inletBoundaryConditions.size() && l < inlets.size(); ++l) {
                // An unusable patch key drops only this inlet's entry; the field is still written
                // and the result stays true.
                if (!checkPatchKey(&session, inlets[l])) continue;
                const auto& inlet = setup.inletBoundaryConditions[l];
                setType(field, inlets[l], "uniformFixedValue");
                // The inlet value is given as a table built from the start iterations of the
                // speedlines, since a steady run passes through them one after the other.
                DUVA::Item* table = field->getItem("boundaryField/" + inlets[l] + "/uniformValue table", ':');
                if (j < inlet.passiveScalars.size())
                    append_uniform_table(table, setup.speedlineStartIterations, setup.iterations,
                                         inlet.passiveScalars[j]);
            }
            mixingInterfaceEntry(field);
            setType(field, "\".*_outlet\"", "inletOutlet");
            // Flow that returns through the outlet carries none of the scalar.
            setPatchEntry(field, "\".*_outlet\"", "inletValue", "uniform 0");
            setPatchEntry(field, "\".*_outlet\"", "value", "uniform 0");
            setType(field, "\".*_wall\"", "zeroGradient");
            coupledCatchAll(field);
        }
    }
    return true;
}
