/*
 * Prepares dictionary text in two independent passes, one dropping comments and one cutting words
 * and single characters; comments have to go before the cut, which does not know them and makes
 * '/' a token.
 */
#include "dictionary/FoamReader.hpp"

namespace DUVA {

std::string removeFoamComments(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
        } else if (text.compare(i, 2, "//") == 0) {
            const size_t end = text.find('\n', i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
            if (i < text.size() && text[i] == '\r') ++i;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::vector<std::string> foamTokens(const std::string& text)
{
    static const std::string single = "{}(),;/";
    static const std::string blank = " \t\n\r\f\v";
    std::vector<std::string> tokens;
    std::string word;
    bool quoted = false;
    for (char c : text) {
        // A quote does not end the word: ab"c d"e becomes the one token "abc de", and an empty
        // pair of quotes gives none.
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            word += c;
        } else if (single.find(c) != std::string::npos) {
            // The test keeps neighbouring separators from producing empty tokens.
            if (!word.empty()) tokens.push_back(word);
            word.clear();
            tokens.emplace_back(1, c);
        } else if (blank.find(c) != std::string::npos) {
            if (!word.empty()) tokens.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return tokens;
}

}  // namespace DUVA
