// Texts of the number, vector and integer cells of the post-processing tables, independent of
// the locale: numbers are written with six significant digits, as the setup writer writes them.
#ifndef NYRASourcePostProcessingCells_h
#define NYRASourcePostProcessingCells_h

#include <array>
#include <string>
#include <vector>

namespace nyra
{
namespace post
{
// General format, six significant digits: 0.123456789 gives 0.123457.
std::string numberText(double value);
// The whole text (blanks around it allowed) read as a decimal number; false otherwise.
bool parseNumber(const std::string& text, double& value);
// A cell's number: the text's value, 0 for a text that is no number.
double cellNumber(const std::string& text);
// A cell's integer: the text read as a whole base-10 integer, 0 otherwise.
int cellInteger(const std::string& text);
// The three cells of a vector.
std::array<double, 3> cellVector(const std::string& x, const std::string& y, const std::string& z);

// Pieces between delimiters: empty pieces kept, none after a final delimiter, none for "".
std::vector<std::string> splitList(const std::string& text, char delimiter);
// Pieces between delimiters, every piece kept ("" gives one empty piece).
std::vector<std::string> splitKeepingAll(const std::string& text, char delimiter);
std::string joinList(const std::vector<std::string>& pieces, const std::string& separator);
}
}

#endif
