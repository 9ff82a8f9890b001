#pragma once
// Helpers of the field-file writers: the start-time field files, patch keys that are safe to
// write, kinematic pressure scaling and quoting of setup text.
#include <string>
#include <vector>

#include "dictionary/CaseFiles.hpp"
#include "setup/SetupRecords.hpp"

class DuvaneCase;
namespace DUVA {
class NYRAFile;
}

namespace casewriter {

// A boundaryField key: a plain patch name, or a pattern in double quotes without quotes,
// backslashes, '/' or ':' inside (those would end the string or split the entry path).
bool safePatchKey(const std::string& key);
// Sends an error naming the key (to session, null: console) and returns false when it is not safe.
bool checkPatchKey(void* session, const std::string& key);

// Text in double quotes; quotes and backslashes inside are escaped so the string cannot end early.
std::string quoted(const std::string& text);

// A "volScalarField" file at path with dimensions and internalField, stored in the file map.
DUVA::File* addFieldFile(DuvaneCase& session, const std::string& path, const std::string& dimensions,
                         const std::string& internalField);
// The entry "boundaryField/<key>/<name>" of field gets value.
void setPatchEntry(DUVA::File* field, const std::string& key, const std::string& name, const std::string& value);

// "uniform <v>" in the default number form.
std::string uniform(double v);

// Divisor that turns pressures of the setup into the pressures written: the reference density
// (SI) in incompressible cases with a positive density, else 1.
double pressureDivisor(const DUVA::NYRAFile& setup);
// SI values of every speedline and point, divided by divisor.
DUVA::setup::PerPoint<double> scaledSI(const DUVA::setup::PerPoint<DimensionedPressure>& values, double divisor);

// The first iteration of speedline s (0-based) as the name of its time directory; empty when the
// schedule has no entry for it or the speedline has no points.
std::string startTime(const DUVA::NYRAFile& setup, size_t s);

}  // namespace casewriter
