/*
 * Generates gnuplot scripts as text; whatever depends on the data or on the picture size is
 * decided later, when gnuplot runs the script with its arguments. Data sources are collected first
 * and turned into stats and plot commands by write. SimpleGnuplotFile puts its sources into one
 * plot, while AutoGnuplotFile writes a block for each speedline with points, of which ARG2 selects
 * one, and fits the y range to the last part of each point. The points and their ranges come from
 * set_iterations, which therefore has to be called before write. Both classes store the script in
 * value and leave the output to RawFile::write.
 */
#include "dictionary/GnuplotScript.hpp"

#include <regex>
#include <sstream>

#include "runtime/MessageStream.hpp"

namespace DUVA {

namespace {

// Both scripts define these styles ahead of the extra commands, which can therefore refer to line
// styles 1 to 4.
const char* const styleLines =
    "set style line 1 lc rgb 'blue' lw 3 pt 5 ps 2\n"
    "set style line 2 lc rgb 'red' lw 3 pt 5 ps 2\n"
    "set style line 3 lc rgb 'black' lw 3 pt 5 ps 2\n"
    "set style line 4 lc rgb 'green' lw 3 pt 5 ps 2\n";

// Ticks of a time axis whose labels do not run together at any picture size: a step of 1, 2 or 5
// times a power of ten, labels with as many decimals as the step needs, each label (about 9 pixels
// a character at the 12-point font of every size) with room to spare; the last label inside the picture.
const char* const timeTicks =
    "    if (gxmin == gxmin && gxmax > gxmin) {\n"
    "        tspan = gxmax - gxmin\n"
    "        texp = floor(log10(tspan)) - 3\n"
    "        tmant = 1\n"
    "        tstep = tmant * 10.0**texp\n"
    "        tdec = (texp < 0 ? -texp : 0)\n"
    "        tlabel = (gxmax >= 10 ? floor(log10(gxmax)) + 1 : 1) + (tdec > 0 ? tdec + 1 : 0)\n"
    "        while ((tspan / tstep + 1) * (9 * tlabel + 24) > 0.8 * WIDTH) {\n"
    "            if (tmant == 5) { tmant = 1; texp = texp + 1 } else { tmant = (tmant == 1 ? 2 : 5) }\n"
    "            tstep = tmant * 10.0**texp\n"
    "            tdec = (texp < 0 ? -texp : 0)\n"
    "            tlabel = (gxmax >= 10 ? floor(log10(gxmax)) + 1 : 1) + (tdec > 0 ? tdec + 1 : 0)\n"
    "        }\n"
    "        set xtics tstep\n"
    "        set rmargin 5\n"
    "        set format x sprintf(\"%%.%df\", tdec)\n"
    "    }\n";

// A chart whose sources hold rows but no point to draw (columns without values: the coefficients
// of a machine at rest) makes gnuplot fail on its autoscaled ranges: its frame is drawn with fixed
// ranges and this note instead. Sources without rows still fail: the report skips them.
const char* const noValuesLabel = "    set label 1 'No values to draw' at graph 0.5, graph 0.5 center\n";

// ROWS and VALID: the rows the sources hold (by their first column) and their points with values.
// stats only warns of a table without them, or of one that is missing, and leaves STATS_records
// undefined; this line adds what the last stats counted.
std::string counted(const std::string& total, const std::string& indent)
{
    // The total adds to itself, so the script must set it to 0 first, and this line must directly
    // follow its stats command, because the next one replaces STATS_records.
    return indent + total + " = " + total + " + (exists(\"STATS_records\") ? STATS_records : 0)\n";
}

// One number from the x and y of a source, defined where both are: stats of one column, since
// stats of two prints its regression's warnings for two rows. A plain number is a column.
std::string bothDefined(const std::string& x, const std::string& y)
{
    // Inside an expression a bare number would be a constant, so the column 2 has to be written as
    // $2.
    const auto column = [](const std::string& e) {
        return !e.empty() && e.find_first_not_of("0123456789") == std::string::npos ? "$" + e : e;
    };
    // Columns 1 and 2 give "(($1)*0+($2)*0)": 0 where both have a value, undefined as soon as one
    // is missing.
    return "((" + column(x) + ")*0+(" + column(y) + ")*0)";
}

// Line numbers count from 1; a source with its own line type starts at 3 at the least.
std::vector<int> lineNumbers(const std::vector<SimpleGnuplotFile::DataFile>& sources)
{
    std::vector<int> numbers;
    int number = 1;
    for (const auto& source : sources) {
        // Only whether lineType is -1 matters here, not its value: the types -1, 7, -1 give the
        // numbers 1, 3, 4.
        if (source.lineType != -1 && number < 3) number = 3;
        numbers.push_back(number++);
    }
    return numbers;
}

// Element [i][p] of a per-speedline table, or a zero when the table is shorter than the points list.
template <class T>
T at(const std::vector<std::vector<T>>& table, size_t i, size_t p)
{
    return i < table.size() && p < table[i].size() ? table[i][p] : T();
}

}  // namespace

// In single quotes gnuplot takes backslashes literally, and only the quote itself needs care: it
// is doubled, so it's becomes 'it''s'.
std::string gnuplotQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// ---------------------------------------------------------------------------------------------
// SimpleGnuplotFile

SimpleGnuplotFile::SimpleGnuplotFile(const std::string& path) : RawFile(path) {}
SimpleGnuplotFile::~SimpleGnuplotFile() = default;

// Copies the contents but not the path, which the new file gets from its constructor. A field
// added to the class has to be added here too, or clones lose it.
void SimpleGnuplotFile::copyFrom(const SimpleGnuplotFile& other)
{
    value = other.value;
    style = other.style;
    sources = other.sources;
    title = other.title;
    xLabel = other.xLabel;
    yLabel = other.yLabel;
    y2Label = other.y2Label;
    extraCommands = other.extraCommands;
    spareText = other.spareText;
    replacements = other.replacements;
    timeAxis = other.timeAxis;
}

// The caller owns the returned file.
SimpleGnuplotFile* SimpleGnuplotFile::clone(const std::string& path) const
{
    auto* file = new SimpleGnuplotFile(path);
    file->copyFrom(*this);
    return file;
}

// x and y go into the script unchanged behind "using", so each may be a column number or a gnuplot
// expression in parentheses. The braces below fill DataFile by position, so their order has to
// match its declaration.
void SimpleGnuplotFile::add_data_source(const std::string& data, const std::string& x, const std::string& y,
                                        float lineWidth, std::string title, bool every, int lineType)
{
    sources.push_back({data, x, y, std::move(title), "x1y1", lineWidth, lineType, every});
}

// Like add_data_source, but the values are drawn against the right-hand axis;
// SimpleGnuplotFile::write gives that axis its own ticks only when y2Label is set.
void SimpleGnuplotFile::add_data2_source(const std::string& data, const std::string& x, const std::string& y,
                                         float lineWidth, std::string title, bool every, int lineType)
{
    sources.push_back({data, x, y, std::move(title), "x1y2", lineWidth, lineType, every});
}

// The argument list printed here describes the ARG variables that both write methods use; a change
// to one side needs the same change on the other.
std::string SimpleGnuplotFile::header()
{
    const char* const art[] = {
        "   ___   _   _ __   __  _   ",
        "  |   \\ | | | |\\ \\ / / /_\\  ",
        "  | |) || |_| | \\ V / / _ \\ ",
        "  |___/  \\___/   \\_/ /_/ \\_\\",
        "",
    };
    auto field = [](std::string text) {
        // Pads or cuts to 38 characters, so that each banner line is 1 + 38 + 1 + 38 + 1 = 79
        // characters long.
        text.resize(38, ' ');
        return text;
    };
    std::ostringstream out;
    const char* const rule = "# --------------------------------------------------------------------------- #\n";
    out << rule;
    for (int i = 0; i < 5; ++i) out << '#' << field(art[i]) << '|' << field(i == 1 ? "    Duvane" : "") << "#\n";
    out << rule;
    out << "#\n"
           "# Use the following command to execute the script\n"
           "#    gnuplot -c ARG0 ARG1 ARG2 ARG3 ARG4 ARG5 ARG6 ARG7\n"
           "# where\n"
           "#    ARG0 ... name of the script\n"
           "#    ARG1 ... efficiency interface selection index\n"
           "#    ARG2 ... speedline id (1, 2, 3, ...)\n"
           "#    ARG3 ... speedline start time\n"
           "#    ARG4 ... output filename\n"
           "#    ARG5 ... output terminal (png, svg, ...)\n"
           "#    ARG6 ... image width (e.g. 640)\n"
           "#    ARG7 ... image height (e.g. 480)\n"
           "\n";
    return out.str();
}

// Rebuilds the script from the fields on each call and replaces value with it. The order of the
// parts matters: variables come before the extra commands and data expressions that may use them,
// and the counting comes before the plot whose ranges it may fix.
bool SimpleGnuplotFile::write(void* session, const std::string& directory, Format format)
{
    // With nothing to generate from, value is written as it stands, which lets the file carry a
    // finished script.
    if (sources.empty() && extraCommands.empty()) return RawFile::write(session, directory, format);

    std::ostringstream out;
    out << header();
    // Script arguments arrive as strings; the multiplication turns them into numbers.
    out << "EFFICIENCY = 1.0 * ARG1\nWIDTH = 1.0 * ARG6\nHEIGHT = 1.0 * ARG7\n\n";
    out << "set terminal ARG5 size WIDTH,HEIGHT font \"Arial\"\n"
        << "set output ARG4\n"
        << "set title " << gnuplotQuote(title) << '\n'
        << "set xlabel " << gnuplotQuote(xLabel) << '\n'
        << "set ylabel " << gnuplotQuote(yLabel) << '\n';
    // Without nomirror the left axis would repeat its ticks on the right, where y2 has its own.
    if (!y2Label.empty()) out << "set y2label " << gnuplotQuote(y2Label) << "\nset ytics nomirror\nset y2tics\n";
    out << "set grid\n" << styleLines << "SPEEDLINE = 0+ARG2\nSPEEDLINESTARTTIME = 0+ARG3\n";
    // Placed after the settings above, so that the extra commands can override them and use
    // SPEEDLINE and the other variables.
    out << extraCommands << '\n';

    if (!sources.empty()) {
        // A bad pattern leaves the expression as it is rather than aborting the script.
        std::vector<std::pair<std::regex, std::string>> patterns;
        for (const auto& [pattern, replacement] : replacements) {
            try {
                patterns.emplace_back(std::regex(pattern), replacement);
            } catch (const std::regex_error&) {
                Error(session) << "Invalid replacement pattern \"" << pattern << "\" in " << name;
            }
        }
        // numbers and expressions run parallel to sources and are indexed together below.
        const std::vector<int> numbers = lineNumbers(sources);
        std::vector<std::string> expressions;
        for (const DataFile& source : sources) {
            std::string data = source.data;
            // The patterns apply in turn, each to the result of the one before, so their order can
            // change the outcome.
            for (const auto& [pattern, replacement] : patterns) data = std::regex_replace(data, pattern, replacement);
            // Selects a single data block, the rows between blank lines. gnuplot counts blocks
            // from 0, so speedline 2 reads block 1.
            if (source.every) data += " every :::(SPEEDLINE-1)::(SPEEDLINE-1)";
            expressions.push_back(data);
        }
        out << "ROWS = 0\nVALID = 0\n";
        // Two passes for each source: column 1 counts the rows, the combined expression counts the
        // points that can be drawn.
        for (size_t j = 0; j < sources.size(); ++j)
            out << "stats " << expressions[j] << " using 1 nooutput\n"
                << counted("ROWS", "") << "stats " << expressions[j] << " using "
                << bothDefined(sources[j].x, sources[j].y) << " nooutput\n"
                << counted("VALID", "");
        // Ten rows without a value give ROWS 10 and VALID 0, and so the fixed frame; a single
        // drawable point leaves the ranges automatic.
        out << "if (ROWS > 0 && VALID == 0) {\n    set xrange [0:1]\n    set yrange [0:1]\n" << noValuesLabel
            << "}\n";
        out << "plot \\\n";
        for (size_t j = 0; j < sources.size(); ++j) {
            const DataFile& source = sources[j];
            out << "  " << expressions[j];
            out << " using " << source.x << ':' << source.y << " axes " << source.axes << " with " << style
                << " linewidth " << static_cast<double>(source.lineWidth) << " linetype " << numbers[j];
            if (source.title.empty()) out << " notitle";
            else out << " title " << gnuplotQuote(source.title);
            // sources is not empty here, so the command has at least one item; the last one must
            // not end in a continuation, or the next line would join the plot.
            out << (j + 1 < sources.size() ? ",\\\n" : "\n");
        }
        // The axis as the first plot autoscaled it, then the same plot with readable ticks.
        if (timeAxis)
            out << "if (exists(\"GPVAL_X_MIN\") && exists(\"GPVAL_X_MAX\") && GPVAL_X_MAX > GPVAL_X_MIN) {\n"
                << "    gxmin = GPVAL_X_MIN\n"
                << "    gxmax = GPVAL_X_MAX\n"
                << timeTicks << "    set output ARG4\n"
                << "    replot\n"
                << "}\n";
    }
    value = out.str();
    return RawFile::write(session, directory, format);
}

// ---------------------------------------------------------------------------------------------
// AutoGnuplotFile

AutoGnuplotFile::AutoGnuplotFile(const std::string& path) : SimpleGnuplotFile(path) {}
AutoGnuplotFile::~AutoGnuplotFile() = default;

// copyFrom handles the inherited fields and the lines below this class's own, so a field added to
// AutoGnuplotFile belongs in this list.
SimpleGnuplotFile* AutoGnuplotFile::clone(const std::string& path) const
{
    auto* file = new AutoGnuplotFile(path);
    file->copyFrom(*this);
    file->iterationWindow = iterationWindow;
    file->iterationWindows = iterationWindows;
    file->timeWindow = timeWindow;
    file->timeWindows = timeWindows;
    file->pointTimeWindows = pointTimeWindows;
    file->timeMode = timeMode;
    file->points = points;
    file->startIterations = startIterations;
    file->endIterations = endIterations;
    file->startTimes = startTimes;
    file->endTimes = endTimes;
    return file;
}

// Switches to iteration mode with one window for all points; a window below 1 means that the
// script works one out from the point's length. Outer indices are speedlines, inner ones their
// points. write uses only how many points a speedline has, not the numbers stored in newPoints.
void AutoGnuplotFile::set_iterations(const std::vector<std::vector<int>>& newPoints,
                                     const std::vector<std::vector<int>>& starts,
                                     const std::vector<std::vector<int>>& ends, int window)
{
    timeMode = false;
    points = newPoints;
    startIterations = starts;
    endIterations = ends;
    iterationWindow = window;
    iterationWindows.clear();
}

void AutoGnuplotFile::set_iterations(const std::vector<std::vector<int>>& newPoints,
                                     const std::vector<std::vector<int>>& starts,
                                     const std::vector<std::vector<int>>& ends,
                                     const std::vector<std::vector<int>>& windows)
{
    // This call clears iterationWindows, so the table has to be assigned after it. Points the
    // table does not cover fall back to the 0 passed here, the automatic window.
    set_iterations(newPoints, starts, ends, 0);
    iterationWindows = windows;
}

// Switches to time mode, where a window of 0 means the automatic one. Both finer window tables are
// cleared, so windows for single points have to be set after this call.
void AutoGnuplotFile::set_iterations(const std::vector<std::vector<int>>& newPoints,
                                     const std::vector<std::vector<double>>& starts,
                                     const std::vector<std::vector<double>>& ends, double window)
{
    timeMode = true;
    points = newPoints;
    startTimes = starts;
    endTimes = ends;
    timeWindow = window;
    timeWindows.clear();
    pointTimeWindows.clear();
}

void AutoGnuplotFile::set_iterations(const std::vector<std::vector<int>>& newPoints,
                                     const std::vector<std::vector<double>>& starts,
                                     const std::vector<std::vector<double>>& ends, const std::vector<double>& windows)
{
    // The first window also serves speedlines beyond the end of the list; an empty list gives 0,
    // the automatic window.
    set_iterations(newPoints, starts, ends, windows.empty() ? 0.0 : windows.front());
    timeWindows = windows;
}

// The script first finds the x extent of the chosen speedline over its sources, then goes through
// the points, narrowing each to its window and widening ymin and ymax by what it finds there, and
// finally plots the sources in full with that y range. Loops over speedlines and points run here,
// not in gnuplot, so the script grows with their number.
bool AutoGnuplotFile::write(void* session, const std::string& directory, Format format)
{
    // Extra commands alone are enough to generate a script; without them both points and sources
    // are needed, otherwise value is written as it stands.
    if ((points.empty() || sources.empty()) && extraCommands.empty())
        return RawFile::write(session, directory, format);

    // Ranges are integers in iteration mode and doubles in time mode.
    auto start = [this](size_t i, size_t p) {
        std::ostringstream text;
        if (timeMode) text << at(startTimes, i, p);
        else text << at(startIterations, i, p);
        return text.str();
    };
    auto end = [this](size_t i, size_t p) {
        std::ostringstream text;
        if (timeMode) text << at(endTimes, i, p);
        else text << at(endIterations, i, p);
        return text.str();
    };

    std::ostringstream out;
    out << header();
    out << "set title " << gnuplotQuote(title) << '\n'
        << "set xlabel " << gnuplotQuote(xLabel) << '\n'
        << "set ylabel " << gnuplotQuote(yLabel) << '\n'
        << "set grid\n"
        << styleLines << '\n';
    // These have to stand before the DATA_ assignments below: each data expression is evaluated at
    // its assignment, with the SPEEDLINE and SPEEDLINESTARTTIME set just above it.
    out << "EFFICIENCY = 1.0 * ARG1\nWIDTH = 1.0 * ARG6\nHEIGHT = 1.0 * ARG7\n" << extraCommands << '\n';

    // A speedline without points is never plotted.
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = 0; j < sources.size() && !points[i].empty(); ++j)
            out << "SPEEDLINE = " << i + 1 << '\n'
                << "SPEEDLINESTARTTIME = " << start(i, 0) << '\n'
                << "DATA_" << i + 1 << '_' << j + 1 << " = " << sources[j].data << '\n';
    out << '\n';

    out << "# Global stats\nSTATS_min_x = NaN\nSTATS_max_x = NaN\ngxmax = 0\nROWS = 0\nVALID = 0\n";
    // Only the time ticks read gxmin, so iteration mode does without it.
    if (timeMode) out << "gxmin = NaN\n";
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = 0; j < sources.size() && !points[i].empty(); ++j) {
            // Blocks for the other speedlines are in the script too, but the test lets only the
            // one chosen by ARG2 run.
            out << "SPEEDLINE = " << i + 1 << '\n'
                << "if (SPEEDLINE == ARG2) {\n"
                << "    stats DATA_" << i + 1 << '_' << j + 1 << " using " << sources[j].x << ':' << sources[j].y
                << " nooutput\n"
                << "    gxmax = (exists(\"STATS_max_x\") && STATS_max_x > gxmax ? STATS_max_x : gxmax)\n";
            // The negated comparison is true for NaN, so the first minimum is taken: minima 3, 5,
            // 1 leave gxmin at 3, 3, 1. A plain "<" would stay at NaN.
            if (timeMode)
                out << "    gxmin = (exists(\"STATS_min_x\") && !(STATS_min_x >= gxmin) ? STATS_min_x : gxmin)\n";
            // VALID has to be counted before the second stats command, which replaces
            // STATS_records with the row count of column 1.
            out << counted("VALID", "    ") << "    stats DATA_" << i + 1 << '_' << j + 1 << " using 1 nooutput\n"
                << counted("ROWS", "    ") << "}\n";
        }
    // NaN marks that no point has contributed yet; the script tests it with !(ymin == ymin), as
    // NaN never equals itself.
    out << "ymin = NaN\nymax = NaN\n";

    // The most specific window wins: the one of the point, then of the speedline, then the common
    // one. A 0 found at any step is final and selects the automatic window.
    auto timeWindowOf = [this](size_t i, size_t p) {
        if (i < pointTimeWindows.size() && p < pointTimeWindows[i].size()) return pointTimeWindows[i][p];
        return i < timeWindows.size() ? timeWindows[i] : timeWindow;
    };
    // Emits the starting window of a point. An automatic one in iterations is 2 for 100 to 103, as
    // the length 3 is below 4, and 200 for 100 to 500. The automatic time window is only
    // provisional and is worked out again once the reached time is known.
    auto windowLine = [this, &timeWindowOf](size_t i, size_t p) {
        std::ostringstream line;
        const double time = timeWindowOf(i, p);
        const int iterations =
            i < iterationWindows.size() && p < iterationWindows[i].size() ? iterationWindows[i][p] : iterationWindow;
        // Half of a point, and in iterations at least two, so that stats has three rows to fit.
        if (timeMode && time == 0) line << "    window = 0.5*(xmax - xmin)\n";
        else if (!timeMode && iterations < 1)
            line << "    window = (xmax - xmin < 4 ? 2 : 0.5*(xmax - xmin))\n";
        else if (timeMode) line << "    window = " << time << '\n';
        else line << "    window = " << iterations << '\n';
        return line.str();
    };

    // stats on a table without records in range undefines its variables: they are tested first.
    const std::string defined = "exists(\"STATS_min_x\") && exists(\"STATS_max_x\") && ";
    const std::vector<int> numbers = lineNumbers(sources);
    for (size_t i = 0; i < points.size(); ++i) {
        // Besides saving an empty block, this protects the final plot, where size() - 1 would wrap
        // around for an empty list.
        if (points[i].empty()) continue;
        const std::string s = std::to_string(i + 1);
        out << "\nSPEEDLINE = " << s << "\nif (SPEEDLINE == ARG2) {\n";
        for (size_t p = 0; p < points[i].size(); ++p) {
            // Resetting the STATS variables keeps the results of the previous point from passing
            // for those of this one.
            out << "\n    POINT = " << p + 1 << '\n'
                << "    STATS_min_x = NaN\n"
                << "    STATS_max_x = NaN\n"
                << "    xmin = " << start(i, p) << '\n'
                << "    xmax = " << end(i, p) << '\n'
                << windowLine(i, p);
            // xmin and xmax carry over from source to source, so a later source starts with the
            // range the earlier ones have narrowed. That is why the automatic window below
            // measures from the literal start of the point and not from xmin.
            for (size_t j = 0; j < sources.size(); ++j) {
                const std::string stats = "stats [xmin:xmax] DATA_" + s + "_" + std::to_string(j + 1) + " using " +
                                          sources[j].x + ":" + sources[j].y + " nooutput\n";
                // The newest half of the time the point reached (a point ended early reached less),
                // and at least two and a half of its steps, so that stats has three rows to fit,
                // never more than the point.
                const std::string from = start(i, p);
                // The mean distance of neighbouring rows: five records from 0 to 8 have four gaps
                // of 2. It is used only behind the test for more than two records, which keeps a
                // single record from dividing by zero.
                const std::string step = "(STATS_max_x - STATS_min_x)/(STATS_records - 1)";
                // A point from 0 that reached 4 in steps of 1 has five records: half is 2, two and
                // a half steps are 2.5, and this is less than the whole 4. The window becomes 2.5
                // and xmin 1.5, which leaves the rows at 2, 3 and 4.
                const std::string half =
                    timeMode && timeWindowOf(i, p) == 0
                        ? "            window = 0.5*(xmax - " + from + ")\n"
                          "            window = (STATS_records > 2 && window < 2.5*" + step + " ? 2.5*" + step +
                              " : window)\n"
                          "            window = (window > xmax - " + from + " ? xmax - " + from + " : window)\n"
                        : std::string();
                // A point starting at or beyond the end of the data is skipped. Otherwise stats
                // runs twice: first over the point, to pull xmax back to the last x present and
                // place the window, then over the narrowed range, for the y extremes. When xmax is
                // not above the window, xmin stays where it was, so the window does not start
                // below zero.
                out << "    if (gxmax > xmin) {\n"
                    << "        " << stats
                    << "        if (" << defined << "STATS_min_x == STATS_min_x && STATS_max_x == STATS_max_x) {\n"
                    << "            xmax = (xmax > STATS_max_x ? STATS_max_x : xmax)\n"
                    << half
                    << "            xmin = (xmax > window ? xmax - window : xmin)\n"
                    << "        }\n"
                    << "        " << stats
                    << "        if (" << defined << "STATS_min_x == STATS_min_x && STATS_max_x == STATS_max_x) {\n"
                    << "            ymin = (!(ymin == ymin) || STATS_min_y < ymin ? STATS_min_y : ymin)\n"
                    << "            ymax = (!(ymax == ymax) || STATS_max_y > ymax ? STATS_max_y : ymax)\n"
                    << "        }\n"
                    << "    }\n";
            }
        }
        // A nearly flat curve gets an artificial band: at a constant 100 the limits become 99 and
        // 101, and the margin of a fifth on both sides makes the range 98.6 to 101.4. In time mode
        // the ticks follow: for 0 to 10 at a width of 640, a step of 0.5 needs 21 * 60 = 1260
        // pixels of the 512 allowed, a step of 1 only 11 * 42 = 462, so the step is 1.
        out << "\n    # Final plot\n"
            << "    set terminal ARG5 size WIDTH,HEIGHT font \"Arial\"\n"
            << "    set output ARG4\n"
            << "    set autoscale\n"
            << "    set autoscale xfix\n"
            << "    if (ymax - ymin < 0.01 * abs(ymax + ymin)) {\n"
            << "        a = 0.5 * (ymax + ymin)\n"
            << "        ymin = 0.99 * a\n"
            << "        ymax = 1.01 * a\n"
            << "    }\n"
            << "    if (ymin == ymax) {\n"
            << "        # this means that ymin == ymax == 0 and that all data are 0\n"
            << "        ymin = -1\n"
            << "        ymax =  1\n"
            << "    }\n"
            << "    if (ROWS > 0 && VALID == 0) {\n"
            << "        set xrange [" << start(i, 0) << ":" << end(i, points[i].size() - 1) << "]\n"
            << "        ymin = -1\n"
            << "        ymax = 1\n"
            << "    " << noValuesLabel
            << "    }\n"
            << "    set yrange [ymin-0.2*(ymax-ymin) : ymax+0.2*(ymax-ymin)]\n"
            << (timeMode ? timeTicks : "")
            << "    plot \\\n";
        for (size_t j = 0; j < sources.size(); ++j)
            out << "      DATA_" << s << '_' << j + 1 << " using " << sources[j].x << ':' << sources[j].y << " with "
                << style << " linetype " << numbers[j] << " linewidth " << static_cast<double>(sources[j].lineWidth)
                << " title " << gnuplotQuote(sources[j].title) << ", \\\n";
        // The last plot line ends in a continuation, so the empty line is needed: without it the
        // closing brace would be read as part of the plot command.
        out << "\n}\n";
    }
    value = out.str();
    return RawFile::write(session, directory, format);
}

}  // namespace DUVA
