// Small text helpers shared by the panel rules.
#ifndef NYRAText_h
#define NYRAText_h

#include <string>
#include <vector>

namespace nyra
{
namespace rules
{
// Pieces between delimiters: empty pieces between two delimiters kept, none after a final
// delimiter, none for an empty text.
std::vector<std::string> splitPieces(const std::string& text, char delimiter);

// Every piece, as Qt's split with empty parts kept: "a," gives "a" and "", "" gives one "".
std::vector<std::string> splitEvery(const std::string& text, char delimiter);

std::string join(const std::vector<std::string>& pieces, const std::string& separator);

// The leading decimal integer (blanks, then an optional sign, then digits). False when the text
// starts with no number or the number does not fit in an int.
bool leadingInt(const std::string& text, int& value);

// The leading decimal integer, or fallback when there is none (or it does not fit).
int leadingIntOr(const std::string& text, int fallback);
}
}

#endif
