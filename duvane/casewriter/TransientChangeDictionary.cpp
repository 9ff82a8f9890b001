// The change dictionaries of the transient points: the boundary values of one operating point
// (constants or time series from CSV files) and the sliding types of former mixing planes.
// Incompressible pressures are kinematic here as in the stationary case.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "os/Numbers.hpp"
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "casewriter/SetupNyraTools.hpp"
#include "os/Files.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;
using namespace DUVA::setup;

namespace {

// A decimal number at the start of text (after white space); false when there is none or it is
// out of the range of a double. Words like "info" or "nanoseconds" of a header are no number,
// nor are hexadecimal forms.
bool leadingNumber(const std::string& text, double& value)
{
    // Text that is empty or all white space holds no number.
    std::size_t i = text.find_first_not_of(" \t\r\n\v\f");
    if (i == std::string::npos) return false;
    // The start is kept at the sign, so that the conversion below sees it even though i moves past
    // it.
    const std::size_t start = i;
    if (text[i] == '+' || text[i] == '-') ++i;
    const auto digit = [&text](std::size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
    // After the sign there must be a digit, or a point followed by one: "5", "-.5" and "+2e3"
    // pass, while "." and "-" do not. This test keeps out "inf" and "nan", which strtod itself
    // would accept.
    if (!digit(i) && !(i < text.size() && text[i] == '.' && digit(i + 1))) return false;
    if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        value = 0;  // "0x..." reads as the decimal 0 followed by other characters
        return true;
    }
    const char* begin = text.c_str() + start;
    char* end = nullptr;
    // errno must be cleared first, because a successful conversion leaves an old ERANGE standing
    // and the test below would then reject a good number.
    errno = 0;
    value = os::strtod_c(begin, &end);
    // Characters after the number are no hindrance: "12 m" reads as 12. A value such as "1e999"
    // fails for being out of range.
    return end != begin && errno != ERANGE && std::isfinite(value);
}

// Why a field whose start is no finite number is none: "\"abc\" is no number".
std::string noNumber(const std::string& field)
{
    const size_t first = field.find_first_not_of(" \t");
    const size_t last = field.find_last_not_of(" \t");
    // The word is quoted without surrounding blanks, and a field of blanks alone shows up as an
    // empty pair of quotes.
    const std::string word = first == std::string::npos ? "" : field.substr(first, last + 1 - first);
    double value;
    return "\"" + word + "\" is no " + (decimalWord(word, value) == DecimalWord::notFinite ? "finite number" : "number");
}

// Fields in a row: time and value for a scalar series, time and three components for a vector.
template <class T>
constexpr size_t columnsOf = std::is_same<T, double>::value ? 2 : 4;

// "( t v )" or "( t ( x y z ) )" of a row's numbers, the values times scale plus shift.
std::string rowText(const std::vector<double>& numbers, double scale, double shift)
{
    // The time is written unchanged, and scale and shift apply to the values after it. With scale
    // 1 and shift 273.15 the row 0.5, 20 becomes "( 0.5 293.15 )". With scale 1 and shift 0 the
    // row 0, 1, 2, 3 becomes "( 0 ( 1 2 3 ) )".
    std::ostringstream out;
    out << "( " << numbers[0] << " ";
    if (numbers.size() == 2) {
        out << numbers[1] * scale + shift << " )";
    } else {
        out << "( ";
        for (size_t k = 1; k < numbers.size(); ++k) out << numbers[k] * scale + shift << " ";
        out << ") )";
    }
    return out.str();
}

// How a reading ended: done, columns for a line with the wrong number of fields, other for the
// remaining failures of a strict reading. In the last two cases the problem text says what was
// wrong.
enum class CsvRead { done, columns, other };

// The rows of a CSV time series, one line each. A line with the wrong number of fields ends the
// reading (columns). Lenient, a line that is not all numbers is passed over. Strict (the series of
// a transient point), only lines before the first row may be passed over, as a header whose time
// is no number; every field of a row starts with a finite number, the times rise, and there is at
// least one row.
template <class T>
CsvRead csvRows(const std::string& text, double scale, double shift, bool strict, std::vector<std::string>& rows,
                std::string& problem)
{
    const size_t columns = columnsOf<T>;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    double lastTime = 0;
    // Sets the problem text with the current line number and yields the result to return, so that
    // a failure takes a single statement.
    auto at = [&](const std::string& what) {
        problem = "line " + std::to_string(lineNumber) + ": " + what;
        return CsvRead::other;
    };
    while (std::getline(in, line)) {
        // Passed-over lines count too, so the number in a message matches the line in the file,
        // starting at 1.
        ++lineNumber;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        // Trailing white space is gone by now, including the carriage return of a Windows line
        // end, which getline leaves on the line.
        const std::vector<std::string> fields = tokenize(line, ',');
        // This comes before the header test and applies in both modes, so a header line must have
        // as many fields as the rows.
        if (fields.size() != columns) {
            problem = "Line " + std::to_string(lineNumber) + " holds " + std::to_string(fields.size()) +
                      " values, not " + std::to_string(columns) + ".";
            return CsvRead::columns;
        }
        std::vector<double> numbers(columns);
        // The lenient reading stops looking at a line on its first field that is no number and
        // drops the line. It checks neither the order of the times nor whether there are rows at
        // all.
        if (!strict) {
            bool all = true;
            for (size_t k = 0; k < columns && all; ++k) all = leadingNumber(fields[k], numbers[k]);
            if (all) rows.push_back(rowText(numbers, scale, shift));
            continue;
        }
        double time;
        // The first field alone decides whether a line is a header. Before the first row, "time,
        // 5" is passed over, but "0, abc" is taken as a row and fails on its second field.
        if (rows.empty() && !leadingNumber(fields[0], time)) continue;
        // As the lenient reading takes a field: a number at its start, what follows passed over.
        for (size_t k = 0; k < columns; ++k)
            if (!leadingNumber(fields[k], numbers[k])) return at(noNumber(fields[k]));
        // Equal times fail as well: 0, 0.1, 0.1 is refused at the third row. lastTime means
        // nothing until there is a row, hence the test for rows.
        if (!rows.empty() && numbers[0] <= lastTime) {
            std::ostringstream out;
            out << "the time " << numbers[0] << " does not rise above the " << lastTime << " of the row before";
            return at(out.str());
        }
        lastTime = numbers[0];
        rows.push_back(rowText(numbers, scale, shift));
    }
    // Reaching the end with no rows means the file was empty or held nothing but header lines.
    if (strict && rows.empty()) {
        problem = text.empty() ? "the file is empty" : "it holds no rows of numbers";
        return CsvRead::other;
    }
    return CsvRead::done;
}

// The value for speedline s and point p, both from 0, or null when the table does not reach that
// far. The inner lists may differ in length. The pointer refers into the table and must not be
// used after the table changes.
template <class T>
const T* at(const PerPoint<T>& values, int s, int p)
{
    if (s < 0 || p < 0 || s >= static_cast<int>(values.size()) || p >= static_cast<int>(values[s].size()))
        return nullptr;
    return &values[s][p];
}

// Where the values of one point go, and how a failed CSV file is reported.
struct Target
{
    // The members are references, so a Target must not outlive the call that builds it. Each one
    // below is a local of the function whose arguments it refers to.
    DuvaneCase& session;
    DUVA::File& dict;
    const std::string& directory;
    const char* kind;  // " for inlet boundary condition #" and the like
    int condition;     // from 0
    int point;         // from 0
};

// "<field>/boundaryField/<patch>/<key>": the constant, or the rows of the CSV file under "<key> table".
template <class T>
bool writeValue(Target& t, const std::string& field, const std::string& patch, const std::string& key,
                const std::string& constant, const std::string* csv, double scale, double shift)
{
    const std::string base = field + "/boundaryField/" + patch + "/" + key;
    // Without a CSV name the value is a constant. The same path covers a point missing from the
    // CSV table, since at() gives null there.
    if (!csv || csv->empty()) {
        set(t.dict, base, "constant " + constant);
        return true;
    }
    // The directory is joined without a separator, so it has to end in a slash.
    const std::string path = os::is_absolute(*csv) ? *csv : t.directory + *csv;
    // Gives the opening of each message, such as: CSV file "a.csv" for inlet boundary condition
    // #1, point #2. Both indices are raised by one for the reader.
    const auto named = [&] {
        std::ostringstream out;
        out << "CSV file \"" << path << "\"" << t.kind << t.condition + 1 << ", point #" << t.point + 1;
        return out.str();
    };
    // Regular files only, within the limit: a FIFO or device would block or never end.
    std::string text, problem;
    if (!os::read_regular_file(path, os::maxUserTextSize, text, problem)) {
        Error(t.session) << named() << " cannot be read: " << problem << ".";
        return false;
    }
    std::vector<std::string> rows;
    // The reading is strict here, so one bad row rejects the whole file instead of leaving a hole
    // in the series.
    switch (csvRows<T>(text, scale, shift, true, rows, problem)) {
    case CsvRead::columns:
        Error(t.session) << named() << " contains incorrect number of columns, and therefore couldn't be used. "
                         << problem;
        return false;
    case CsvRead::other: Error(t.session) << named() << ", " << problem << "."; return false;
    case CsvRead::done: break;
    }
    // The list is fetched after the file has been read completely, so a rejected file leaves no
    // partial table in the dictionary.
    DUVA::Item* list = t.dict.getItem(base + " table", ':');
    for (const std::string& row : rows) list->appendItem(new DUVA::Item("", row));
    return true;
}

// Pressure conversion of the transient points: kinematic in incompressible single-phase cases,
// Pa about the reference pressure for the two-phase solver, Pa otherwise.
struct PressureForm
{
    // A constant goes through of(), the rows of a CSV file through scale() and shift(). Both must
    // describe the same conversion, or a constant and a table of equal pressures would differ. The
    // divisor applies to the unit's shift too, but not to pRef.
    double divisor = 1;
    double pRef = 0;
    double of(const DimensionedPressure& p) const { return p.valueSI() / divisor + pRef; }
    double scale(const DimensionedPressure& p) const { return p.scale() / divisor; }
    double shift(const DimensionedPressure& p) const { return p.shift() / divisor + pRef; }
};

// The two conditions exclude each other, so a form has a divisor or a reference pressure but not
// both. With a density of 1000, 200000 Pa becomes 200. A density of zero or less leaves the
// divisor at 1 and so avoids a division by zero.
PressureForm pressureForm(const NYRAInputfile& setup)
{
    PressureForm form;
    const double rho = setup.referenceDensity.valueSI();
    if (setup.incompressible && !setup.multiphaseCavitation && rho > 0) form.divisor = rho;
    if (setup.incompressible && setup.multiphaseCavitation) form.pRef = setup.referencePressure.valueSI();
    return form;
}

// Mass flows of incompressible single-phase cases are divided by the density.
double massDivisor(const NYRAInputfile& setup)
{
    // The condition is the same as for the pressure divisor. Mass flow and pressure must switch to
    // the kinematic form together.
    const double rho = setup.referenceDensity.valueSI();
    return setup.incompressible && !setup.multiphaseCavitation && rho > 0 ? rho : 1.0;
}

// The field that carries the pressure condition. Model 3 solves for p_rgh, so its pressure values
// must be put there.
std::string pressureField(const NYRAInputfile& setup) { return setup.physicalModel == 3 ? "p_rgh" : "p"; }

// Periodic segments of the component whose patch of kind has the merged-mesh name; 1 when none.
int segmentsOf(const NYRAInputfile& setup, const std::string& name, int kind)
{
    // The names are compared after suffixing, since the conditions list patches under their
    // merged-mesh names. The first match decides, components with a count of 0 are passed over,
    // and the result is never below 1.
    for (const auto& component : setup.components)
        for (const auto& patch : component.patches)
            if (patch.patchType == kind && component.numberOfPeriodicSegments != 0 &&
                setup.suffixPatch(patch.name, component.componentName, kind) == name)
                return std::max(1, static_cast<int>(component.numberOfPeriodicSegments));
    return 1;
}

// Writes a mass or volumetric flow to the velocity field, divided among the periodic segments. For
// 12 kg/s, 6 segments and a density of 1000 in an incompressible single-phase case, the divisor is
// 6000 and the value 0.002. A point without a value writes nothing and counts as success.
template <class Condition>
bool flowValue(Target& t, const NYRAInputfile& setup, const Condition& c, int s, const std::string& patch,
               const std::string& key, bool mass, int segments)
{
    const double divisor = segments * (mass ? massDivisor(setup) : 1.0);
    if (mass) {
        const auto* v = at(c.massFlowRate, s, t.point);
        if (!v) return true;
        // Divided mass flows are volumetric for the condition; the others need the density field.
        if (key == "massFlowRate")
            set(t.dict, "U/boundaryField/" + patch + "/rho", massDivisor(setup) != 1.0 ? "none" : "rho");
        // The CSV scale takes the same divisor as the constant, so the rows are shared among the
        // segments in the same way.
        return writeValue<double>(t, "U", patch, key, tostring(v->valueSI() / divisor), at(c.massFlowRateCSV, s, t.point),
                                  v->scale() / divisor, 0);
    }
    // Volumetric flows are divided by the segments alone, as the divisor leaves out the density
    // when mass is false.
    const auto* v = at(c.volumetricFlowRate, s, t.point);
    if (!v) return true;
    return writeValue<double>(t, "U", patch, key, tostring(v->valueSI() / divisor),
                              at(c.volumetricFlowRateCSV, s, t.point), v->scale() / divisor, 0);
}

// The array type makes the reader expect four columns. Velocities carry no unit conversion, hence
// scale 1 and shift 0.
template <class Condition>
bool velocityValue(Target& t, const Condition& c, int s, const std::string& patch)
{
    const auto* v = at(c.fixedVelocity, s, t.point);
    if (!v) return true;
    return writeValue<std::array<double, 3>>(t, "U", patch, "uniformValue", ofvec(*v), at(c.fixedVelocityCSV, s, t.point),
                                             1, 0);
}

// Shared by the inlet and outlet conditions, which differ in the table they pass and in the key.
// The field name and the conversion both follow from the setup.
bool pressureValue(Target& t, const NYRAInputfile& setup, const PerPoint<DimensionedPressure>& values,
                   const PerPoint<std::string>& csv, int s, const std::string& patch, const std::string& key)
{
    const auto* v = at(values, s, t.point);
    if (!v) return true;
    const PressureForm form = pressureForm(setup);
    return writeValue<double>(t, pressureField(setup), patch, key, tostring(form.of(*v)), at(csv, s, t.point),
                              form.scale(*v), form.shift(*v));
}

// The constant is converted by valueSI and the rows by scale and shift. The shift matters for
// units whose zero is not absolute zero.
bool temperatureValue(Target& t, const PerPoint<DimensionedTemperature>& values, const PerPoint<std::string>& csv,
                      int s, const std::string& patch, const std::string& key)
{
    const auto* v = at(values, s, t.point);
    if (!v) return true;
    return writeValue<double>(t, "T", patch, key, tostring(v->valueSI()), at(csv, s, t.point), v->scale(), v->shift());
}

}  // namespace

template <class T>
bool append_uniform_table_from_csv(DUVA::Item* list, const std::string& path, double scale, double shift)
{
    // A missing list or an unreadable file is no failure here and adds nothing. The strict path in
    // writeValue reports an unreadable file as an error.
    if (!list) return true;
    std::string text, problem;
    if (!os::read_regular_file(path, os::maxUserTextSize, text, problem)) return true;
    std::vector<std::string> rows;
    const CsvRead read = csvRows<T>(text, scale, shift, false, rows, problem);
    // Rows are appended before the result is looked at, so those ahead of a line with the wrong
    // number of fields are kept even though the function then returns false.
    for (const std::string& row : rows) list->appendItem(new DUVA::Item("", row));
    return read == CsvRead::done;
}

// The template body is in this source file, so other files can link against these two
// instantiations alone. A further value type needs a line of its own here.
template bool append_uniform_table_from_csv<double>(DUVA::Item*, const std::string&, double, double);
template bool append_uniform_table_from_csv<std::array<double, 3>>(DUVA::Item*, const std::string&, double, double);

// Picks the value and key for the inlet's type, and types without a flow or velocity value write
// nothing. condition must be a valid index, as it is not checked, while speedline and point count
// from 0 and may lie outside the tables.
bool setupVelocityInletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                          std::string directory, int condition, int speedline, int point,
                                          std::string patch, int segments)
{
    Target t{session, *dict, directory, " for inlet boundary condition #", condition, point};
    const auto& c = setup.inletBoundaryConditions[condition];
    switch (c.type) {
        case massFlowRateBC: return flowValue(t, setup, c, speedline, patch, "massFlowRate", true, segments);
        case volumetricFlowRateBC: return flowValue(t, setup, c, speedline, patch, "volumetricFlowRate", false, segments);
        // The directed types use the key "flowRate". flowValue therefore sets no "rho" entry for
        // them, but still divides the mass flow by the density where that applies.
        case directedMassFlowRateBC: return flowValue(t, setup, c, speedline, patch, "flowRate", true, segments);
        case directedVolumetricFlowRateBC: return flowValue(t, setup, c, speedline, patch, "flowRate", false, segments);
        case fixedVelocityBC: return velocityValue(t, c, speedline, patch);
        default: return true;
    }
}

bool setupPressureInletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                          std::string directory, int condition, int speedline, int point,
                                          std::string patch)
{
    Target t{session, *dict, directory, " for inlet boundary condition #", condition, point};
    const auto& c = setup.inletBoundaryConditions[condition];
    // Total pressure and opening inlets share one table and one key. For the other types the
    // pressure is not prescribed here.
    if (c.type != totalPressureBC && c.type != openingBC) return true;
    return pressureValue(t, setup, c.totalPressure, c.totalPressureCSV, speedline, patch, "p0");
}

bool setupTemperatureInletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                             std::string directory, int condition, int speedline, int point,
                                             std::string patch)
{
    Target t{session, *dict, directory, " for inlet temperature boundary condition #", condition, point};
    const auto& c = setup.inletBoundaryConditions[condition];
    // This test comes first, so with model 2 an opening takes the total temperature even if its
    // temperature type is 2. With another model, the same opening falls through to the fixed
    // temperature below.
    if (setup.physicalModel == 2 && (c.temperatureBCType == 6 || c.type == openingBC))
        return temperatureValue(t, c.totalTemperature, c.totalTemperatureCSV, speedline, patch, "temperature");
    if (c.temperatureBCType == 2)
        return temperatureValue(t, c.fixedTemperature, c.fixedTemperatureCSV, speedline, patch, "uniformValue");
    return true;
}

bool setupVelocityOutletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                           std::string directory, int condition, int speedline, int point,
                                           std::string patch, int segments)
{
    Target t{session, *dict, directory, " for outlet boundary condition #", condition, point};
    const auto& c = setup.outletBoundaryConditions[condition];
    // Outlets know no directed flow types, so three cases are enough.
    switch (c.type) {
        case fixedVelocityBC: return velocityValue(t, c, speedline, patch);
        case massFlowRateBC: return flowValue(t, setup, c, speedline, patch, "massFlowRate", true, segments);
        case volumetricFlowRateBC: return flowValue(t, setup, c, speedline, patch, "volumetricFlowRate", false, segments);
        default: return true;
    }
}

bool setupPressureOutletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                           std::string directory, int condition, int speedline, int point,
                                           std::string patch)
{
    Target t{session, *dict, directory, " for outlet boundary condition #", condition, point};
    const auto& c = setup.outletBoundaryConditions[condition];
    switch (c.type) {
        case fixedPressureBC:
            return pressureValue(t, setup, c.fixedPressure, c.fixedPressureCSV, speedline, patch, "uniformValue");
        case fixedMeanPressureBC:
            // Both fixed pressure types read the same table. The key differs: "uniformValue" sets
            // each face, "meanValue" the average over the patch.
            return pressureValue(t, setup, c.fixedPressure, c.fixedPressureCSV, speedline, patch, "meanValue");
        case openingBC: return pressureValue(t, setup, c.totalPressure, c.totalPressureCSV, speedline, patch, "p0");
        case outletVentBC: {
            // The maximum pressure is one constant for the condition, converted like the other
            // pressures. It is written even if the point has no resistance.
            const std::string field = pressureField(setup);
            set(*dict, field + "/boundaryField/" + patch + "/pMax",
                tostring(pressureForm(setup).of(c.outletVentMaxPressure)));
            const double* r = at(c.outletVentResistance, speedline, point);
            if (!r) return true;
            // The resistance has no unit to convert and goes to the pressure field next to pMax.
            return writeValue<double>(t, field, patch, "resistance", tostring(*r),
                                      at(c.outletVentResistanceCSV, speedline, point), 1, 0);
        }
        default: return true;
    }
}

bool setupTemperatureOutletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                              std::string directory, int condition, int speedline, int point,
                                              std::string patch)
{
    Target t{session, *dict, directory, " for outlet temperature boundary condition #", condition, point};
    const auto& c = setup.outletBoundaryConditions[condition];
    // An outlet needs a temperature for flow coming back in, which is the case of an opening, and
    // here with model 2 alone.
    if (c.type != openingBC || setup.physicalModel != 2) return true;
    return temperatureValue(t, c.totalTemperature, c.totalTemperatureCSV, speedline, patch, "temperature");
}

// Writes velocity, pressure and, for the energy models 2 and 3, temperature for each patch of each
// inlet condition. The first failure ends the loops, so one bad CSV file is reported per call.
bool setupInletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict, std::string directory,
                                  int speedline, int point)
{
    const bool energy = setup.physicalModel == 2 || setup.physicalModel == 3;
    for (int i = 0; i < static_cast<int>(setup.inletBoundaryConditions.size()); ++i)
        for (const std::string& patch : setup.inletBoundaryConditions[i].patchNames) {
            // Patch kind 0 is looked up for inlets and kind 1 for outlets. The flow of the
            // condition is then shared among the segments of the component found.
            const int segments = segmentsOf(setup, patch, 0);
            if (!setupVelocityInletBCChangeDictionary(session, setup, dict, directory, i, speedline, point, patch,
                                                      segments) ||
                !setupPressureInletBCChangeDictionary(session, setup, dict, directory, i, speedline, point, patch) ||
                (energy &&
                 !setupTemperatureInletBCChangeDictionary(session, setup, dict, directory, i, speedline, point, patch)))
                return false;
        }
    return true;
}

bool setupOutletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict, std::string directory,
                                   int speedline, int point)
{
    const bool energy = setup.physicalModel == 2 || setup.physicalModel == 3;
    for (int i = 0; i < static_cast<int>(setup.outletBoundaryConditions.size()); ++i)
        for (const std::string& patch : setup.outletBoundaryConditions[i].patchNames) {
            // The segments are looked up per patch, since the patches of one condition can belong
            // to components with different segment counts.
            const int segments = segmentsOf(setup, patch, 1);
            if (!setupVelocityOutletBCChangeDictionary(session, setup, dict, directory, i, speedline, point, patch,
                                                       segments) ||
                !setupPressureOutletBCChangeDictionary(session, setup, dict, directory, i, speedline, point, patch) ||
                (energy &&
                 !setupTemperatureOutletBCChangeDictionary(session, setup, dict, directory, i, speedline, point, patch)))
                return false;
        }
    return true;
}

// Walls contribute temperatures alone: type 2 a fixed one, type 5 the ambient one under "Ta".
// Other types write nothing. The caller skips this function when no energy equation is solved.
bool setupWallBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict, std::string directory,
                                 int speedline, int point)
{
    for (int i = 0; i < static_cast<int>(setup.wallBoundaryConditions.size()); ++i) {
        const auto& c = setup.wallBoundaryConditions[i];
        Target t{session, *dict, directory, " for wall temperature boundary condition #", i, point};
        for (const std::string& patch : c.patchNames) {
            bool ok = true;
            if (c.type == 2)
                ok = temperatureValue(t, c.fixedTemperature, c.fixedTemperatureCSV, speedline, patch, "uniformValue");
            else if (c.type == 5)
                ok = temperatureValue(t, c.ambientTemperature, c.ambientTemperatureCSV, speedline, patch, "Ta");
            if (!ok) return false;
        }
    }
    return true;
}

// Adds one dictionary per transient point. Interface types are written first when the mode asks
// for them, then the boundary values of that point. Returns false at the first value that cannot
// be written.
bool setupBCTransientChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, std::string directory)
{
    if (setup.numberOfSpeedlines <= 0) return true;
    const bool energy = setup.physicalModel == 2 || setup.physicalModel == 3;
    for (const TransientPoint& at : transientPoints(setup)) {
        auto* dict = addFile(session, new DUVA::FileWithHeader(
                                          format("transient/%d_%d/system/changeDictionaryDict.bc", at.speedline, at.point),
                                          "dictionary"));
        // The mode is a set of bits and this tests the one of value 4: modes 4 to 7 contain it,
        // modes 1 to 3 do not.
        if (setup.transientMode & 4) {
            // Starts with the fields common to these cases and adds those of the energy model, the
            // turbulence model and the scalars. A new turbulence model needs its fields here, or
            // its interface patches keep their former type in them.
            std::vector<std::string> fields = {"p", "U"};
            const std::string& model = setup.turbulenceModel;
            if (energy) {
                if (model != "laminar") fields.push_back("alphat");
                fields.push_back("T");
            }
            if (model == "kOmegaSST") fields.insert(fields.end(), {"k", "omega", "nut"});
            if (model == "kEpsilon" || model == "RNGkEpsilon" || model == "realizableKE")
                fields.insert(fields.end(), {"k", "epsilon", "nut"});
            if (model == "SpalartAllmaras" || model == "SpalartAllmarasDDES") fields.insert(fields.end(), {"nut", "nuTilda"});
            for (const auto& scalar : setup.passiveScalars) fields.push_back(scalar.name);
            for (const std::string& field : fields)
                for (size_t c = 0; c < setup.components.size(); ++c)
                    for (const auto& patch : setup.components[c].patches) {
                        // Patch kinds 20 and 21 are the two sides of an interface. A side without
                        // mixing planes keeps its type.
                        if ((patch.patchType != 20 && patch.patchType != 21) || patch.mixingPlanes <= 0) continue;
                        const int partner = patch.linkedComponent;
                        // The linked component is used as an index below, so a link outside the
                        // list is passed over.
                        if (partner < 0 || partner >= static_cast<int>(setup.components.size())) continue;
                        // One sector on either side is enough: 7 segments against 1 gives
                        // periodicAMI, and 1 against 1 gives cyclicAMI.
                        const bool sector = setup.components[c].numberOfPeriodicSegments != 1 ||
                                            setup.components[partner].numberOfPeriodicSegments != 1;
                        const std::string name =
                            setup.interfaceName(static_cast<int>(c), partner, patch.patchType == 20 ? 0 : 1);
                        set(*dict, field + "/boundaryField/" + name + "/type", sector ? "periodicAMI" : "cyclicAMI");
                    }
        }
        // Transient points count from 1, as in the path, while the value tables count from 0:
        // "1_2" reads speedline 0, point 1.
        const int s = at.speedline - 1, p = at.point - 1;
        if (!setupInletBCChangeDictionary(session, setup, dict, directory, s, p) ||
            !setupOutletBCChangeDictionary(session, setup, dict, directory, s, p) ||
            (energy && !setupWallBCChangeDictionary(session, setup, dict, directory, s, p)))
            return false;
    }
    return true;
}
