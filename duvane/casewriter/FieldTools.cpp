/*
 * Prepares setup data for the field files of a case. setPatchEntry joins a patch key into a
 * slash-separated entry path as it stands, so checkPatchKey belongs before it. Pressures take two
 * steps: pressureDivisor picks one divisor from the setup and scaledSI applies it to a whole
 * table. The functions keep no state of their own; results go into the session's files, the file
 * passed in or the return value.
 */
#include "casewriter/FieldTools.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "casewriter/CaseWriterTools.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

namespace casewriter {

bool safePatchKey(const std::string& key)
{
    if (plainWord(key)) return true;
    // The length test comes first because a lone quote is both front and back, and the range below
    // would then run backwards. It also refuses an empty pattern.
    if (key.size() < 3 || key.front() != '"' || key.back() != '"') return false;
    return std::none_of(key.begin() + 1, key.end() - 1, [](char c) {
        return c == '"' || c == '\\' || c == '/' || c == ':' || std::iscntrl(static_cast<unsigned char>(c));
    });
}

bool checkPatchKey(void* session, const std::string& key)
{
    if (safePatchKey(key)) return true;
    Error(session) << "The patch key \"" << key
                   << "\" is neither a plain patch name nor a quoted pattern; its boundary entries are left out.";
    return false;
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // A line break inside a string would let the rest of the text start new entries.
        out += c == '\n' || c == '\r' ? ' ' : c;
    }
    return out + "\"";
}

DUVA::File* addFieldFile(DuvaneCase& session, const std::string& path, const std::string& dimensions,
                         const std::string& internalField)
{
    auto* field = addFile(session, new DUVA::FileWithHeader(path, "volScalarField"));
    set(*field, "dimensions", dimensions);
    set(*field, "internalField", internalField);
    return field;
}

void setPatchEntry(DUVA::File* field, const std::string& key, const std::string& name, const std::string& value)
{
    set(*field, "boundaryField/" + key + "/" + name, value);
}

std::string uniform(double v) { return "uniform " + tostring(v); }

double pressureDivisor(const DUVA::NYRAFile& setup)
{
    const double rho = setup.referenceDensity.valueSI();
    // A zero or negative density falls back to 1, so the result can be divided by. With 1000
    // kg/m3, 2000 Pa becomes 2.
    return setup.incompressible && rho > 0 ? rho : 1.0;
}

DUVA::setup::PerPoint<double> scaledSI(const DUVA::setup::PerPoint<DimensionedPressure>& values, double divisor)
{
    // Sized by speedline up front, so an empty speedline keeps its place and indices match the
    // input.
    DUVA::setup::PerPoint<double> out(values.size());
    for (size_t s = 0; s < values.size(); ++s)
        for (const auto& value : values[s]) out[s].push_back(value.valueSI() / divisor);
    return out;
}

std::string startTime(const DUVA::NYRAFile& setup, size_t s)
{
    // A speedline without points has no start directory: its fields would replace another's.
    if (s >= setup.speedlineStartIterations.size() || !setup.hasPoints(static_cast<int>(s))) return std::string();
    return std::to_string(setup.speedlineStartIterations[s]);
}

}  // namespace casewriter
