#pragma once
// Monitored quantities from the result tables that the function objects write under
// postProcessing while a solver runs, and the listing of a case's time directories.
// Missing or half-written files are normal while a run starts: nothing here posts a message.
#include <set>
#include <string>
#include <vector>

class DuvaneCase;
class DuvaneJob;

// Column names of the file's first line: every word except "#", one trailing comma removed.
std::vector<std::string> readColumnNamesFromCSV(const std::string& path);
// The file's last line without its line end; empty when the file cannot be read.
std::string readLastLineFromFile(const std::string& path);
// Every word of the last line as a number (NaN where a word is not one number).
std::vector<double> readLastLineFromRealCSV(const std::string& path);
// The values of a point-probe file's last line without the time; vectors lose their parentheses.
std::vector<double> readLastLineFromProbeFile(const std::string& path);

// Publishes the last row of a table under prefix + column name; 0, blank fields and the "time"
// column are skipped, values beyond the named columns are dropped.
void parseCSV(const std::string& path, DuvaneJob& job, const std::string& prefix);
// Publishes a probe's last value: a scalar under prefix + field, a vector as _x, _y and _z.
void parseProbe(const std::string& path, const std::string& field, DuvaneJob& job, const std::string& prefix);

// Time directories of caseDir (serial) and those present in every one of its processor<k>
// directories (decomposed; empty when one is missing). T is int (names that are whole decimal
// integers) or std::string (every subdirectory).
template <class T>
void getTimeDirectories(DuvaneCase* session, int processors, std::string caseDir, std::set<T>& serial,
                        std::set<T>& decomposed);
