/*
 * Turns a line-based setup text into keywords with lists of values and answers lookups on them.
 * readTokensFromString merges a text into keywords and then rebuilds patterns and expressions,
 * which resolve uses when no exact name fits. A key added through the non-const call operator is
 * therefore found by its exact name at once, but acts as a pattern only after a rebuild. The const
 * lookups leave the keywords unchanged and note the key with the recorder in force. Problems of
 * the text are collected in a log, which sessionLog passes on to the message streams.
 */
#include "input/Inputfile.hpp"

#include "input/AskedKeywords.hpp"

#include <cctype>
#include <sstream>

#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

namespace DUVA {

namespace {

// Innermost living recorder and head of the chain linked through previous; null while none lives.
AskedKeywords* recorder = nullptr;

// One empty value list for every absent keyword of the const lookups.
const Inputfile::Values& emptyValues()
{
    // Static because entries keep a pointer to this list after the lookup has returned.
    static const Inputfile::Values empty;
    return empty;
}

// White space of the classic "C" locale, independent of the global locale.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}


// The standard library compiles and matches expressions recursively, a stack frame or more per
// character: longer keywords are no patterns, and longer keys are matched by their exact name only.
constexpr size_t longestPattern = 256;


// Cuts one line into tokens; an unterminated quote takes the rest of the line and is logged.
std::vector<std::string> lineTokens(const std::string& line, Inputfile::Log& log)
{
    std::vector<std::string> tokens;
    size_t pos = 0;
    const size_t n = line.size();
    while (true) {
        while (pos < n && isSpace(line[pos])) ++pos;
        if (pos >= n) break;
        const char c = line[pos];
        // A quote counts only at the start of a token and is closed only by its own kind: 'a "b"
        // c' is one token, while x"y z" is cut into x"y and z".
        if (c == '\'' || c == '"') {
            const size_t close = line.find(c, pos + 1);
            if (close == std::string::npos) {
                // The token is stored before the message is built, so front() exists even when the
                // open quote is the first thing on the line.
                tokens.push_back(line.substr(pos + 1));
                log.emplace_back('W', "Unterminated quoted string value for the keyword " + quotedShortened(tokens.front())
                                          + ". Assuming it spans the rest of the line.");
                break;
            }
            tokens.push_back(line.substr(pos + 1, close - pos - 1));
            // The next token may follow the closing quote without a blank: 'a'b gives a and b.
            pos = close + 1;
        } else {
            size_t end = pos;
            while (end < n && !isSpace(line[end])) ++end;
            tokens.push_back(line.substr(pos, end - pos));
            pos = end;
        }
    }
    return tokens;
}

// The indexedKey overloads fix how numbered keywords are spelled. A leading index is followed by
// an underscore, so 2 and "name" give "2_name", and 1, 2 and "name" give "1_2_name".
std::string indexedKey(int i, const std::string& name) { return std::to_string(i) + "_" + name; }
std::string indexedKey(int i, int j, const std::string& name)
{
    return std::to_string(i) + "_" + std::to_string(j) + "_" + name;
}
// An index after a name is joined by a hyphen: 1, "a", 2 gives "1_a-2".
std::string indexedKey(int i, const std::string& name, int j)
{
    return std::to_string(i) + "_" + name + "-" + std::to_string(j);
}
std::string indexedKey(int i, const std::string& a, int j, const std::string& b)
{
    return std::to_string(i) + "_" + a + "-" + std::to_string(j) + "_" + b;
}
std::string indexedKey(int i, const std::string& a, int j, const std::string& b, int k)
{
    return indexedKey(i, a, j, b) + "-" + std::to_string(k);
}
// The longest form extends the shorter ones: 1, "a", 2, "b", 3, "c" gives "1_a-2_b-3_c".
std::string indexedKey(int i, const std::string& a, int j, const std::string& b, int k, const std::string& c)
{
    return indexedKey(i, a, j, b, k) + "_" + c;
}

// Replaces every "{placeholder}" by text; the search resumes after the inserted text.
void replaceAll(std::string& value, const std::string& placeholder, const std::string& text)
{
    // The placeholder must not be empty, since an empty one is found at every position and the
    // loop would not end.
    size_t pos = 0;
    while ((pos = value.find(placeholder, pos)) != std::string::npos) {
        value.replace(pos, placeholder.size(), text);
        // Skipping the inserted text ends the loop even when that text contains the placeholder
        // itself.
        pos += text.size();
    }
}

}  // namespace

// Compares the key and the contents of the lists, not the pointers. A null list counts as empty,
// so an absent keyword equals one that is present without values.
bool Inputfile::ConstEntry::operator!=(const ConstEntry& other) const
{
    if (key != other.key) return true;
    const Values& a = values ? *values : emptyValues();
    const Values& b = other.values ? *other.values : emptyValues();
    return a != b;
}

Inputfile::Inputfile(void* session) : RawFile("setup.nyra"), caseSession(session) {}

// The keywords and the expressions built from them are copied together, so resolve works on the
// copy without a rebuild. unusedKeys is not taken over, and entries obtained from the source still
// point into the source.
Inputfile::Inputfile(const Inputfile& other)
    : RawFile("setup.nyra"), caseSession(other.caseSession), keywords(other.keywords), patterns(other.patterns),
      expressions(other.expressions)
{
}

Inputfile::~Inputfile() = default;

// The text is gathered in a map of its own first, so a duplicate means twice in this text, not a
// keyword known from an earlier read. Merging then replaces the values of equal keywords and keeps
// the other earlier ones.
Inputfile::Log Inputfile::readTokensFromString(const std::string& text)
{
    Log log;
    std::map<std::string, Values> read;
    // A UTF-8 byte-order mark, as some editors save it, is no part of the first keyword.
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // With start equal to the size one more, empty line is read and skipped; then start is size +
    // 1 and the loop ends. For "a\n" start goes 0, 2, 3.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;

        // A CRLF line reads as its LF form, also where a quote runs to the line end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = 0;
        while (first < line.size() && isSpace(line[first])) ++first;
        line.erase(0, first);
        // The comment is cut before quotes are looked at, so a # ends the line inside quotes too.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        const size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos) continue;
        const size_t e = line.find_last_not_of(" \t");
        line = line.substr(b, e - b + 1);

        std::vector<std::string> tokens = lineTokens(line, log);
        if (tokens.empty()) continue;
        Values values;
        // Empty quoted values are dropped and later ones move up: key '' 5 has the single value 5.
        for (size_t i = 1; i < tokens.size(); ++i)
            if (!tokens[i].empty()) values.push_back(tokens[i]);
        const std::string& keyword = tokens.front();
        // The check against read gives this warning only at the first definition; a repeated one
        // gets the duplicate warning instead.
        if (keyword.size() > longestPattern && read.count(keyword) == 0)
            log.emplace_back('W', "The keyword " + quotedShortened(keyword) + " is longer than "
                                      + std::to_string(longestPattern)
                                      + " characters: it is no pattern for other keys, only its exact name is read.");
        auto found = read.find(keyword);
        if (found != read.end()) {
            log.emplace_back('W', "Duplicate definition of the keyword " + quotedShortened(keyword) + ". Using the last one.");
            // The whole list is replaced, not extended: "a 1 2" followed by "a 3" leaves just 3.
            found->second = std::move(values);
        } else {
            read.emplace(keyword, std::move(values));
        }
    }

    unusedKeys.clear();
    for (auto& kv : read) {
        unusedKeys.insert(kv.first);
        keywords[kv.first] = std::move(kv.second);
    }
    // Has to come after the merge, because the patterns are built from all keywords, including
    // those of earlier reads.
    rebuildRegularExpressions();
    return log;
}

// patterns maps a name to its compiled expression; expressions lists, in the order of keywords,
// the names that resolve really tries.
void Inputfile::rebuildRegularExpressions()
{
    patterns.clear();
    expressions.clear();
    for (const auto& kv : keywords) {
        if (kv.first.size() > longestPattern) continue;
        // A name without the characters of an expression matches itself only, as the exact
        // lookup does: it is not compiled (each would take kilobytes, a setup of many unknown
        // keywords gigabytes) nor tried against other keys.
        if (kv.first.find_first_of(".[]{}()*+?^$|\\") == std::string::npos) {
            // The empty expression is only a placeholder: the name is not added to expressions, so
            // resolve does not try it.
            patterns.emplace(kv.first, std::regex());
            continue;
        }
        try {
            // The wrapping adds no parentheses, so group 1 is the first one written in the
            // keyword. A name that fails to compile throws before either container is changed.
            patterns.emplace(kv.first, std::regex("^" + kv.first + "$", std::regex::ECMAScript));
            expressions.push_back(kv.first);
        } catch (const std::regex_error&) {
            // Not an expression (unbalanced bracket, dangling quantifier): exact name only.
        }
    }
}

AskedKeywords::AskedKeywords() : previous(recorder) { recorder = this; }
// Recorders must end in the reverse order of their creation; otherwise recorder would be left
// pointing to one that is already destroyed.
AskedKeywords::~AskedKeywords() { recorder = previous; }
void AskedKeywords::note(const std::string& key)
{
    // Only the innermost recorder gets the key; outer ones neither see it now nor receive it
    // later.
    if (recorder) recorder->asked.insert(key);
}

// Tests the exact name only, so a key that just matches a pattern gives false, while a keyword
// without values gives true.
bool Inputfile::find(std::string key) const
{
    AskedKeywords::note(key);
    return keywords.count(key) != 0;
}

std::string Inputfile::type() const
{
    AskedKeywords::note("class");
    auto found = keywords.find("class");
    // A class keyword without a value is treated like an absent one.
    if (found == keywords.end() || found->second.empty()) return "nyra";
    return found->second.front();
}

// Returns whether the log had at least one 'E' entry. Logs from readTokensFromString hold warnings
// only, so they give false.
bool Inputfile::sessionLog(const Log& log)
{
    bool error = false;
    // A setup of many faulty lines gives the first few warnings of each kind and their count.
    RepeatedMessages repeated(caseSession);
    for (const auto& entry : log) {
        const std::string text = entry.second.substr(0, location_separator(entry.second));
        // The test for 'W' comes first, so errors and infos do not reach take and are not held
        // back.
        if (entry.first == 'W' && !repeated.take(LevelWarning, text)) continue;
        switch (entry.first) {
        case 'E':
            error = true;
            Error(caseSession) << text;
            break;
        case 'W': Warning(caseSession) << text; break;
        default: Info(caseSession) << text; break;
        }
    }
    repeated.summarise();
    return error;
}

// An exact name wins over patterns, and among patterns the first match in the order of expressions
// wins. With the keyword (.*)_type and the value wall_{1}, the key 3_type gives wall_3. When
// nothing matches, the caller's values stay untouched.
bool Inputfile::resolve(const std::string& key, Values& values) const
{
    AskedKeywords::note(key);
    auto exact = keywords.find(key);
    if (exact != keywords.end()) {
        // The values go out as written; a placeholder in them is not replaced, as there is no
        // match to take text from.
        values = exact->second;
        return true;
    }
    if (key.size() > longestPattern) return false;
    for (const auto& name : expressions) {
        const auto found = patterns.find(name);
        if (found == patterns.end()) continue;
        const auto& pattern = *found;
        auto holder = keywords.find(pattern.first);
        if (holder == keywords.end()) continue;
        std::smatch match;
        bool matched = false;
        try {
            matched = std::regex_match(key, match, pattern.second);
        } catch (const std::regex_error&) {
            matched = false;  // too complex for the matcher: treat as no match
        }
        if (!matched) continue;
        // This is a copy, so filling the placeholders leaves the stored values ready for the next
        // key.
        values = holder->second;
        const size_t groups = pattern.second.mark_count();
        // Counting starts at 1 because group 0 is the whole match; {0} in a value therefore stays
        // as it is.
        for (size_t i = 1; i <= groups; ++i) {
            const std::string placeholder = "{" + std::to_string(i) + "}";
            // A group that took no part, such as (a)? in (a)?b for the key b, gives empty text, so
            // its placeholder vanishes from the value.
            const std::string captured = match[i].matched ? match[i].str() : std::string();
            for (auto& value : values) replaceAll(value, placeholder, captured);
        }
        return true;
    }
    return false;
}

// Looks up the exact name without trying patterns. The entry points at the stored list or the
// shared empty one, so it copies no values here.
Inputfile::ConstEntry Inputfile::operator()(std::string key) const
{
    AskedKeywords::note(key);
    auto found = keywords.find(key);
    const Values* values = found == keywords.end() ? &emptyValues() : &found->second;
    return ConstEntry(std::move(key), values);
}
Inputfile::ConstEntry Inputfile::operator()(int i, std::string name) const { return (*this)(indexedKey(i, name)); }
Inputfile::ConstEntry Inputfile::operator()(int i, int j, std::string name) const
{
    return (*this)(indexedKey(i, j, name));
}
Inputfile::ConstEntry Inputfile::operator()(int i, std::string name, int j) const
{
    return (*this)(indexedKey(i, name, j));
}
Inputfile::ConstEntry Inputfile::operator()(int i, std::string a, int j, std::string b) const
{
    return (*this)(indexedKey(i, a, j, b));
}
Inputfile::ConstEntry Inputfile::operator()(int i, std::string a, int j, std::string b, int k) const
{
    return (*this)(indexedKey(i, a, j, b, k));
}
Inputfile::ConstEntry Inputfile::operator()(int i, std::string a, int j, std::string b, int k, std::string c) const
{
    return (*this)(indexedKey(i, a, j, b, k, c));
}

// Creates the keyword with an empty list if it is absent, so a mere access makes find true for it.
// On a non-const object this overload is chosen even for reading, and it notes nothing with the
// recorder.
Inputfile::Entry Inputfile::operator()(std::string key)
{
    Values* values = &keywords[key];
    // The key is moved only now, after the statement above has used it to find the list.
    return Entry(std::move(key), values);
}
Inputfile::Entry Inputfile::operator()(int i, std::string name) { return (*this)(indexedKey(i, name)); }
Inputfile::Entry Inputfile::operator()(int i, int j, std::string name) { return (*this)(indexedKey(i, j, name)); }
Inputfile::Entry Inputfile::operator()(int i, std::string name, int j) { return (*this)(indexedKey(i, name, j)); }
Inputfile::Entry Inputfile::operator()(int i, std::string a, int j, std::string b)
{
    return (*this)(indexedKey(i, a, j, b));
}
Inputfile::Entry Inputfile::operator()(int i, std::string a, int j, std::string b, int k)
{
    return (*this)(indexedKey(i, a, j, b, k));
}
Inputfile::Entry Inputfile::operator()(int i, std::string a, int j, std::string b, int k, std::string c)
{
    return (*this)(indexedKey(i, a, j, b, k, c));
}

}  // namespace DUVA
