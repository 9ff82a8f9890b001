/*
 * Reads a fan curve file into pairs of flow rate and pressure, or explains in one sentence why it
 * can't. The text is first cut into words and brackets that remember their lines, with comments
 * dropped; a single forward pass over these words then takes the optional header, the optional row
 * count and the rows. The index of the current word is shared by the parser and its error helpers,
 * so it must stand on the offending word when a message is made. The first problem ends the
 * reading.
 */
#include "casewriter/FanCurve.hpp"

#include <charconv>
#include <sstream>

#include "os/Files.hpp"
#include "util/Text.hpp"

namespace casewriter {

namespace {

// A bracket or semicolon is a token of one character. Quoted text keeps its quotes, so a quoted
// "(" has three characters and is not taken for a bracket.
struct Token
{
    std::string text;
    // Counted from 1, the line on which the token begins.
    int line;
};

// These characters end a word without any blank: "(1 2)" gives the four tokens "(", "1", "2" and
// ")".
bool punctuation(char c) { return c == '(' || c == ')' || c == '{' || c == '}' || c == ';'; }
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string at(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// The words and brackets of text with their lines; false with problem at an unclosed comment or quote.
bool tokens(const std::string& text, std::vector<Token>& out, std::string& problem)
{
    int line = 1;
    // The loop header does not advance i; each branch must move it by at least one character or
    // the loop would not end.
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (blank(c)) {
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            // The newline itself is left for the next pass, which counts the line. A comment on a
            // last line without newline runs to the end of the text.
            i = text.find('\n', i);
            if (i == std::string::npos) i = text.size();
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            if (end == std::string::npos) {
                problem = at(line, "the comment that begins here is not closed");
                return false;
            }
            for (size_t k = i; k < end; ++k) line += text[k] == '\n';
            i = end + 2;
        } else if (c == '"') {
            const size_t end = text.find('"', i + 1);
            if (end == std::string::npos) {
                problem = at(line, "the quoted text that begins here is not closed");
                return false;
            }
            // The token is stored before the newlines inside the quotes are counted, so it carries
            // the line of its opening quote.
            out.push_back({text.substr(i, end + 1 - i), line});
            for (size_t k = i; k < end; ++k) line += text[k] == '\n';
            i = end + 1;
        } else if (punctuation(c)) {
            out.push_back({std::string(1, c), line});
            ++i;
        } else {
            const size_t start = i;
            // A word also ends where a comment begins, so "1.5//x" yields 1.5, while a single
            // slash stays part of the word.
            while (i < text.size() && !blank(text[i]) && !punctuation(text[i]) && text[i] != '"' &&
                   text.compare(i, 2, "//") != 0 && text.compare(i, 2, "/*") != 0)
                ++i;
            out.push_back({text.substr(start, i - start), line});
        }
    }
    return true;
}

// A finite decimal number, the whole word; else why not.
bool number(const Token& word, double& value, const char* what, std::string& problem)
{
    const DecimalWord read = decimalWord(word.text, value);
    if (read != DecimalWord::finite)
        problem = at(word.line, std::string("the ") + what + " \"" + word.text + "\" is no " +
                                    (read == DecimalWord::none ? "number" : "finite number"));
    return read == DecimalWord::finite;
}

}  // namespace

bool readFanCurve(const std::string& path, std::vector<std::pair<double, double>>& rows, std::string& problem)
{
    // Old rows are dropped at once. After a failure rows may hold those read before the problem,
    // so the caller should use them only when the result is true.
    rows.clear();
    std::string text;
    if (!os::read_regular_file(path, os::maxUserTextSize, text, problem)) return false;
    // A UTF-8 byte-order mark, as some editors save it, is read as the setup and tables read it.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    std::vector<Token> words;
    if (!tokens(text, words, problem)) return false;
    size_t i = 0;
    const int lastLine = words.empty() ? 1 : words.back().line;
    // Returns false so that a caller can report and leave in one statement. It describes the word
    // at i, or the last line when the words have run out.
    auto expected = [&](const std::string& what) {
        problem = i < words.size() ? at(words[i].line, what + " is expected, not \"" + words[i].text + "\"")
                                   : at(lastLine, what + " is expected, and the file ends");
        return false;
    };
    // A file of blanks and comments only ends here; the code below relies on there being a first
    // word.
    if (words.empty()) {
        problem = "it holds no list";
        return false;
    }
    if (words[i].text == "FoamFile") {
        const int header = words[i].line;
        if (++i >= words.size() || words[i].text != "{") return expected("\"{\" after FoamFile");
        // The header is skipped by bracket depth without reading its entries. "{ a { b } }" goes
        // through 1, 2, 1 and 0, and the loop stops on the bracket that brings it to 0.
        int depth = 0;
        for (; i < words.size(); ++i) {
            depth += words[i].text == "{";
            depth -= words[i].text == "}";
            if (depth == 0) break;
        }
        if (i >= words.size()) {
            problem = at(header, "the FoamFile header that begins here is not closed");
            return false;
        }
        ++i;
    }
    // An optional count of the rows before the list.
    long long count = -1;
    if (i < words.size() && words[i].text != "(") {
        const std::string& t = words[i].text;
        const auto result = std::from_chars(t.data(), t.data() + t.size(), count);
        // A number too large for the type gets its own message. A negative one, or a word only
        // partly numeric such as "3x", falls to the general message below.
        if (result.ec == std::errc::result_out_of_range && result.ptr == t.data() + t.size() && t[0] != '-') {
            problem = at(words[i].line, "the number of rows \"" + t + "\" is larger than any list");
            return false;
        }
        if (result.ec != std::errc() || result.ptr != t.data() + t.size() || count < 0)
            return expected("\"(\" or the number of rows");
        ++i;
    }
    if (i >= words.size() || words[i].text != "(") return expected("\"(\"");
    const int opening = words[i++].line;
    while (i < words.size() && words[i].text == "(") {
        const int line = words[i].line;
        double x = 0, y = 0;
        // Reads the word at k as a number. A missing word or a bracket there moves i to k first,
        // so that the message names the right place.
        const auto value = [&](size_t k, double& v, const char* what) {
            if (k >= words.size() || (words[k].text.size() == 1 && punctuation(words[k].text[0]))) {
                i = k;
                return expected(std::string("a ") + what);
            }
            return number(words[k], v, what, problem);
        };
        if (!value(i + 1, x, "flow rate") || !value(i + 2, y, "pressure")) return false;
        i += 3;
        if (i >= words.size() || words[i].text != ")") return expected("\")\" after the pressure");
        ++i;
        // The condition's table interpolates between rising flow rates only.
        if (!rows.empty() && x <= rows.back().first) {
            // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
            std::ostringstream out;
            out << "the flow rate " << x << " does not rise above the " << rows.back().first << " of the row before";
            problem = at(line, out.str());
            return false;
        }
        rows.emplace_back(x, y);
    }
    // The row loop ends at the first word that is not "(". Only ")" closes the list; the end of
    // the file and a stray word are told apart in the message.
    if (i >= words.size() || words[i].text != ")") {
        if (i >= words.size()) {
            problem = at(opening, "the list that begins here is not closed");
            return false;
        }
        return expected("\"(\" of a row or \")\" of the list");
    }
    // What follows the list is not read, by OpenFOAM either.
    const int closing = words[i].line;
    if (rows.empty()) {
        problem = at(closing, "the list holds no rows");
        return false;
    }
    // The count is compared only if one was given: -1 stands for none and would turn into a huge
    // number in the cast. "3 ((0 500) (1 400))" fails with 2 rows against 3.
    if (count >= 0 && static_cast<size_t>(count) != rows.size()) {
        problem = at(opening, "the list holds " + std::to_string(rows.size()) + " rows, not the " +
                                  std::to_string(count) + " given before it");
        return false;
    }
    return true;
}

}  // namespace casewriter
