/*
 * Changes one entry of a dictionary by splicing the text at token offsets, so that nothing outside
 * the splice is touched. The text is first cut into tokens, Reader then groups the tokens of one
 * level into entries, and setEntryInText walks the path one key per level, reading the inside of a
 * dictionary again when it enters it. Tokens are offsets into the text and go stale with the first
 * edit, so each editing branch returns right after it. The first pass over the top level also
 * checks the nested levels, so syntax errors surface before anything is changed.
 */
#include "dictionary/EntryEdit.hpp"

#include <cctype>
#include <cstring>
#include <vector>

namespace DUVA {

namespace {

// A half-open range [begin, end) of the text; a quoted token includes both its quotes, and
// punctuation is 0 for the other two kinds.
struct Token
{
    enum Kind { Word, Quoted, Punctuation } kind;
    size_t begin, end;
    char punctuation;
};

// The cast is needed because isspace is undefined for negative values, which bytes beyond ASCII
// have where char is signed.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool startsComment(const std::string& t, size_t i)
{
    return t[i] == '/' && i + 1 < t.size() && (t[i + 1] == '/' || t[i + 1] == '*');
}

bool tokenize(const std::string& t, std::vector<Token>& out, std::string& error)
{
    const size_t n = t.size();
    size_t i = 0;
    while (i < n) {
        const char c = t[i];
        if (isBlank(c)) {
            ++i;
        } else if (startsComment(t, i) && t[i + 1] == '/') {
            while (i < n && t[i] != '\n') ++i;
        } else if (startsComment(t, i)) {
            const size_t end = t.find("*/", i + 2);
            if (end == std::string::npos) {
                error = "a comment is not closed";
                return false;
            }
            i = end + 2;
        } else if (c == '"') {
            // A backslash takes the next character with it, so \" does not end the text; j may
            // then step past n, which is why the test below is >=.
            size_t j = i + 1;
            while (j < n && t[j] != '"') j += t[j] == '\\' ? 2 : 1;
            if (j >= n) {
                error = "a quoted text is not closed";
                return false;
            }
            out.push_back({Token::Quoted, i, j + 1, 0});
            i = j + 1;
        } else if (std::strchr("{};()[]", c)) {
            out.push_back({Token::Punctuation, i, i + 1, c});
            ++i;
        } else {
            // A word ends at white space or punctuation; parentheses inside it (div(phi,U)) belong to it.
            size_t j = i;
            // Only a ')' without its own '(' in the word ends it: in "(a b)" the word is "b",
            // while "div(phi,U)" stays whole.
            int depth = 0;
            while (j < n && !isBlank(t[j]) && !std::strchr("\"{};[]", t[j]) && !startsComment(t, j)) {
                if (t[j] == '(') {
                    ++depth;
                } else if (t[j] == ')') {
                    if (depth == 0) break;
                    --depth;
                }
                ++j;
            }
            out.push_back({Token::Word, i, j, 0});
            i = j;
        }
    }
    return true;
}

// One entry of a dictionary: its key token, and either the braces of its sub-dictionary or its
// value tokens [first, semicolon).
struct Entry
{
    // These numbers are token indices, not text offsets. open and close hold only for a
    // dictionary, first and semicolon only for a plain entry.
    size_t key = 0;
    bool dictionary = false;
    bool directive = false;
    size_t open = 0, close = 0;
    size_t first = 0, semicolon = 0;
};

// Refers to the caller's text and tokens without copying them, so both must outlive it and stay
// unchanged while it is used.
class Reader
{
public:
    Reader(const std::string& text, const std::vector<Token>& tokens) : text(text), tokens(tokens) {}

    std::string word(size_t k) const { return text.substr(tokens[k].begin, tokens[k].end - tokens[k].begin); }
    bool is(size_t k, char c) const
    {
        return k < tokens.size() && tokens[k].kind == Token::Punctuation && tokens[k].punctuation == c;
    }

    // The entries from token k to the '}' closing their dictionary (k is left on it) or the end.
    bool entries(size_t& k, std::vector<Entry>* out, std::string& error) const
    {
        while (k < tokens.size()) {
            // Whether this brace is expected is left to the caller: a nested call takes it as its
            // end, the top level reports it.
            if (is(k, '}')) return true;
            if (is(k, ';')) {
                ++k;
                continue;
            }
            if (tokens[k].kind == Token::Punctuation) {
                error = "unexpected '" + word(k) + "'";
                return false;
            }
            Entry e;
            e.key = k++;
            if (text[tokens[e.key].begin] == '#') {
                // A directive takes one argument and no semicolon (#include "file", #inputMode merge).
                e.directive = true;
                if (k < tokens.size() && tokens[k].kind != Token::Punctuation) ++k;
            } else if (is(k, '{')) {
                e.dictionary = true;
                e.open = k++;
                // With a null list the nested entries are checked but not collected.
                if (!entries(k, nullptr, error)) return false;
                if (k >= tokens.size()) {
                    error = "the dictionary \"" + word(e.key) + "\" is not closed";
                    return false;
                }
                e.close = k++;
            } else {
                e.first = k;
                int depth = 0;
                for (; k < tokens.size(); ++k) {
                    if (tokens[k].kind != Token::Punctuation) continue;
                    const char c = tokens[k].punctuation;
                    if (c == '(' || c == '[' || c == '{') {
                        ++depth;
                    } else if (c == ')' || c == ']' || c == '}') {
                        // This bracket belongs to an enclosing level, so the value lacks its
                        // semicolon; stopping here keeps the following entries from being
                        // swallowed.
                        if (depth == 0) break;
                        --depth;
                    } else if (c == ';' && depth == 0) {
                        break;
                    }
                }
                if (!is(k, ';')) {
                    error = "the entry \"" + word(e.key) + "\" does not end with ';'";
                    return false;
                }
                e.semicolon = k++;
            }
            if (out) out->push_back(e);
        }
        return true;
    }

private:
    const std::string& text;
    const std::vector<Token>& tokens;
};

// The keys of a path: split at '/' outside double quotes.
std::vector<std::string> pathKeys(const std::string& path)
{
    // Starting with one key makes an empty path yield one empty key, which is refused like the
    // middle one of "a//b".
    std::vector<std::string> keys(1);
    bool quoted = false;
    for (char c : path) {
        if (c == '"') quoted = !quoted;
        if (c == '/' && !quoted)
            keys.emplace_back();
        else
            keys.back() += c;
    }
    return keys;
}

// The entries for keys[i..] with the value, each line indented by indent.
std::string newEntries(const std::vector<std::string>& keys, size_t i, const std::string& value, const std::string& indent)
{
    // Keys a and b with value 1 and no indent give "a", "{", "    b 1;" and "}" on four lines.
    if (i + 1 == keys.size()) return indent + keys[i] + " " + value + ";\n";
    return indent + keys[i] + "\n" + indent + "{\n" + newEntries(keys, i + 1, value, indent + "    ") + indent + "}\n";
}

}  // namespace

bool setEntryInText(std::string& text, const std::string& path, const std::string& value, std::string& error)
{
    const std::vector<std::string> keys = pathKeys(path);
    for (const auto& key : keys)
        if (key.empty()) {
            error = "the entry path \"" + path + "\" has an empty key";
            return false;
        }
    std::vector<Token> tokens;
    if (!tokenize(text, tokens, error)) return false;
    const Reader reader(text, tokens);
    size_t k = 0;
    std::vector<Entry> level;
    if (!reader.entries(k, &level, error)) return false;
    if (k < tokens.size()) {
        error = "unexpected '}'";
        return false;
    }
    // The closing brace of the dictionary being searched; none for the file itself.
    bool nested = false;
    size_t close = 0;
    std::string indent;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Entry* found = nullptr;
        for (const Entry& e : level)
            if (!e.directive && reader.word(e.key) == keys[i]) found = &e;  // the last one counts
        if (!found) {
            if (!nested) {
                // Without the line end the new entry would join the last line, and vanish if that
                // is a "//" comment.
                std::string added = text.empty() || text.back() == '\n' ? "" : "\n";
                text += added + newEntries(keys, i, value, "");
                return true;
            }
            // Before the closing brace: on a line of its own, indented one step more than it;
            // else on the brace's line.
            const size_t brace = tokens[close].begin;
            const size_t lineStart = text.rfind('\n', brace) == std::string::npos ? 0 : text.rfind('\n', brace) + 1;
            const std::string before = text.substr(lineStart, brace - lineStart);
            if (before.find_first_not_of(" \t") == std::string::npos) {
                text.insert(lineStart, newEntries(keys, i, value, before + "    "));
            } else {
                std::string line = newEntries(keys, i, value, "");
                // Keeps a one-line dictionary on its line: adding y with value 2 to "a { x 1; }"
                // gives "a { x 1; y 2; }".
                for (char& c : line)
                    if (c == '\n') c = ' ';
                text.insert(brace, line);
            }
            return true;
        }
        if (i + 1 == keys.size()) {
            if (found->dictionary) {
                error = "\"" + path + "\" is a dictionary";
                return false;
            }
            if (found->first < found->semicolon) {
                const size_t from = tokens[found->first].begin, to = tokens[found->semicolon - 1].end;
                text.replace(from, to - from, value);
            } else {
                // An entry without a value, "key;", becomes "key value;".
                text.insert(tokens[found->semicolon].begin, " " + value);
            }
            return true;
        }
        if (!found->dictionary) {
            error = "\"" + keys[i] + "\" of \"" + path + "\" is no dictionary";
            return false;
        }
        // found points into level, so close and open have to be read before level is cleared.
        nested = true;
        close = found->close;
        size_t inner = found->open + 1;
        level.clear();
        if (!reader.entries(inner, &level, error)) return false;
    }
    return true;
}

}  // namespace DUVA
