#pragma once
// Table readers of the report: number tables that a missing file leaves empty with a warning, and
// whitespace-separated tables whose columns have different types.
#include <cstdlib>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "os/Numbers.hpp"
#include "os/FileStream.hpp"
#include "runs/ResultTables.hpp"
#include "util/Text.hpp"

class DuvaneCase;

// readRealTable for the report: a file that cannot be opened gives the warning "Failed to open
// file "<path>". The report may lack some data." and an empty table.
RealTable readReportTable(void* session, const std::string& path);

// The warning above, for the readers of the report.
void warnMissingTable(void* session, const std::string& path);

namespace reportdetail {

inline void convertWord(const std::string& word, std::string& out) { out = word; }

inline void convertWord(const std::string& word, double& out)
{
    const char* begin = word.c_str();
    char* end = nullptr;
    const double value = os::strtod_c(begin, &end);
    out = (end != begin && *end == '\0') ? value : 0.0;
}

inline void convertWord(const std::string& word, unsigned& out)
{
    const char* begin = word.c_str();
    char* end = nullptr;
    const long long value = std::strtoll(begin, &end, 10);
    out = (end == begin || value < 0 || value > 0xffffffffLL) ? 0u : static_cast<unsigned>(value);
}

// Converts word k into the type of column k and appends it there, for every column.
template <std::size_t k = 0, class... T>
void chainConvert(const std::vector<std::string>& words, std::tuple<std::vector<T>...>& table)
{
    if constexpr (k < sizeof...(T)) {
        typename std::tuple_element<k, std::tuple<T...>>::type value{};
        convertWord(words[k], value);
        std::get<k>(table).push_back(value);
        chainConvert<k + 1, T...>(words, table);
    }
}

}  // namespace reportdetail

// One vector per column; a line is a row when it has exactly as many words as there are columns
// (empty lines and lines whose very first character is '#' are skipped). Text columns take the
// word, real columns its value (0 when the word is not wholly a number), unsigned columns the
// leading decimal integer (0 when there is none or it is negative).
template <class... T>
std::tuple<std::vector<T>...> readMixedTable(void* session, const std::string& path)
{
    std::tuple<std::vector<T>...> table;
    os::file in(path, std::ios::in | std::ios::binary);
    if (!in) {
        warnMissingTable(session, path);
        return table;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> words = tokenize(line);
        if (words.size() != sizeof...(T)) continue;
        reportdetail::chainConvert<0, T...>(words, table);
    }
    return table;
}

using YPlusTable = std::tuple<std::vector<std::string>, std::vector<std::string>, std::vector<double>,
                              std::vector<double>, std::vector<double>>;
using CellTable = std::tuple<std::vector<unsigned>, std::vector<unsigned>>;
