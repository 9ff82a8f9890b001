#pragma once
// Reading OpenFOAM dictionary text: comment removal and the cut into the tokens of the entry tree.
#include <string>
#include <vector>

namespace DUVA {

// Drops "/* ... */" and "// ..." comments (with the line end, and one '\r' after it); an open
// comment runs to the end of the text.
std::string removeFoamComments(const std::string& text);

// Words and the single-character tokens "{}(),;/". Double quotes switch quoting and are dropped;
// a word not ended by a separator or white space at the very end of the text is not a token.
std::vector<std::string> foamTokens(const std::string& text);

}  // namespace DUVA
