#pragma once
// Chart scripts of a case, rendered as "gnuplot -c" scripts with seven arguments (efficiency index,
// speedline, speedline start time, output file, terminal, width, height).
#include <map>
#include <string>
#include <vector>

#include "dictionary/CaseFiles.hpp"

namespace DUVA {

// A single-quoted gnuplot string: no backquote substitution, a quote inside written twice.
std::string gnuplotQuote(const std::string& text);

// Plots data sources with a title, axis labels and an optional second y axis.
class SimpleGnuplotFile : public RawFile
{
public:
    struct DataFile
    {
        std::string data;  // gnuplot expression naming the data (quoted name or sprintf expression)
        std::string x;
        std::string y;
        std::string title;  // empty: no legend entry
        std::string axes;   // "x1y1" or "x1y2"
        float lineWidth = 1;
        int lineType = -1;  // -1 automatic; anything else raises the line number to at least 3
        bool every = false; // only the data block of the selected speedline
    };

    explicit SimpleGnuplotFile(const std::string& path);
    ~SimpleGnuplotFile() override;

    // A new file at path with every member of this one (and, for the windowed kind, its windows).
    virtual SimpleGnuplotFile* clone(const std::string& path) const;

    void add_data_source(const std::string& data, const std::string& x, const std::string& y, float lineWidth,
                         std::string title, bool every, int lineType);
    void add_data2_source(const std::string& data, const std::string& x, const std::string& y, float lineWidth,
                          std::string title, bool every, int lineType);

    using RawFile::write;
    // Renders the script when there is something to plot, else writes the text already held.
    bool write(void* session, const std::string& directory, Format format) override;

    std::string style = "lines";
    std::vector<DataFile> sources;
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::string y2Label;  // empty: no second y axis
    std::string extraCommands;
    std::string spareText;
    std::map<std::string, std::string> replacements;  // regular expressions applied to each data expression
    // x is a time: the plot is drawn again with ticks whose labels stay apart (the windowed kind
    // in time mode has them always).
    bool timeAxis = false;

protected:
    void copyFrom(const SimpleGnuplotFile& other);
    // The comment box and the argument help that start every script.
    static std::string header();
};

// Plots every point of a speedline, its y range found with gnuplot's stats over the last
// iterations (or the last stretch of time) of each point.
class AutoGnuplotFile : public SimpleGnuplotFile
{
public:
    explicit AutoGnuplotFile(const std::string& path);
    ~AutoGnuplotFile() override;

    SimpleGnuplotFile* clone(const std::string& path) const override;

    // Iteration mode: per speedline and point, the first and last iteration.
    void set_iterations(const std::vector<std::vector<int>>& points, const std::vector<std::vector<int>>& starts,
                        const std::vector<std::vector<int>>& ends, int window);
    // Iteration mode with a window of its own for each point (below 1: the point's newest half).
    void set_iterations(const std::vector<std::vector<int>>& points, const std::vector<std::vector<int>>& starts,
                        const std::vector<std::vector<int>>& ends, const std::vector<std::vector<int>>& windows);
    // Time mode: per speedline and point, the first and last time.
    void set_iterations(const std::vector<std::vector<int>>& points,
                        const std::vector<std::vector<double>>& startTimes,
                        const std::vector<std::vector<double>>& endTimes, double window);
    // Time mode with a window of its own for each speedline (a window in revolutions lasts a
    // different time at each speedline's speed).
    void set_iterations(const std::vector<std::vector<int>>& points,
                        const std::vector<std::vector<double>>& startTimes,
                        const std::vector<std::vector<double>>& endTimes, const std::vector<double>& windows);

    using SimpleGnuplotFile::write;
    bool write(void* session, const std::string& directory, Format format) override;

    int iterationWindow = 100;
    std::vector<std::vector<int>> iterationWindows;  // per speedline and point; a point beyond it takes iterationWindow
    double timeWindow = 0;
    std::vector<double> timeWindows;  // per speedline; a speedline beyond it takes timeWindow
    // Per speedline and point in time mode, before timeWindows: 0 for the newest half of the time
    // the point reached, so that its start stays out of the value axis; empty: none.
    std::vector<std::vector<double>> pointTimeWindows;
    bool timeMode = false;
    std::vector<std::vector<int>> points;
    std::vector<std::vector<int>> startIterations;
    std::vector<std::vector<int>> endIterations;
    std::vector<std::vector<double>> startTimes;
    std::vector<std::vector<double>> endTimes;
};

}  // namespace DUVA
