#pragma once
// The setup reader: setup text (*.nyra) cut into keywords with their value strings, keyword
// patterns for indexed keys, and typed accessors that log what is wrong instead of throwing.
#include <array>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/CaseFiles.hpp"

class DimensionedNumber;

namespace DUVA {

class Inputfile : public RawFile
{
public:
    // (severity letter, text): 'E' error, 'W' warning, anything else information.
    using Log = std::vector<std::pair<char, std::string>>;
    using Values = std::vector<std::string>;

    // A keyword and a read-only view of its values; valid while the reader keeps the keyword.
    class ConstEntry
    {
    public:
        ConstEntry(std::string key, const Values* values) : key(std::move(key)), values(values) {}
        bool operator!=(const ConstEntry& other) const;
        bool operator==(const ConstEntry& other) const { return !(*this != other); }

        std::string key;
        const Values* values;
    };

    // A keyword and its writable value list inside the reader's keyword map.
    class Entry
    {
    public:
        Entry(std::string key, Values* values) : key(std::move(key)), values(values) {}

        Entry& operator<<(double value);
        Entry& operator<<(int value);
        Entry& operator<<(unsigned long long value);
        Entry& operator<<(unsigned long value);
        Entry& operator<<(bool value);
        Entry& operator<<(const std::string& value);
        Entry& operator<<(const char* value);
        Entry& operator<<(const DimensionedNumber& value);
        Entry& operator<<(const std::vector<std::string>& values);
        Entry& operator<<(std::array<double, 3> v);
        Entry& operator<<(Entry& (*manipulator)(Entry&)) { return manipulator(*this); }

        // Manipulator: empties the value list.
        static Entry& ResetTokens(Entry& entry);

        std::string key;
        Values* values;
    };

    static Entry& ResetTokens(Entry& entry) { return Entry::ResetTokens(entry); }

    explicit Inputfile(void* session);
    // No case attached: for classes that hold a setup model as a virtual base of their own.
    Inputfile() : Inputfile(nullptr) {}
    Inputfile(const Inputfile& other);
    Inputfile& operator=(const Inputfile&) = delete;
    ~Inputfile() override;

    // Reads setup text, merges its keywords into the keyword map and returns the warnings found.
    Log readTokensFromString(const std::string& text);
    void rebuildRegularExpressions();

    bool find(std::string key) const;
    // The first value of "class"; "nyra" when there is none.
    std::string type() const;
    // Sends the log to the session as messages; true when it held an error.
    bool sessionLog(const Log& log);

    ConstEntry operator()(std::string key) const;
    ConstEntry operator()(int i, std::string name) const;
    ConstEntry operator()(int i, int j, std::string name) const;
    ConstEntry operator()(int i, std::string name, int j) const;
    ConstEntry operator()(int i, std::string a, int j, std::string b) const;
    ConstEntry operator()(int i, std::string a, int j, std::string b, int k) const;
    ConstEntry operator()(int i, std::string a, int j, std::string b, int k, std::string c) const;

    Entry operator()(std::string key);
    Entry operator()(int i, std::string name);
    Entry operator()(int i, int j, std::string name);
    Entry operator()(int i, std::string name, int j);
    Entry operator()(int i, std::string a, int j, std::string b);
    Entry operator()(int i, std::string a, int j, std::string b, int k);
    Entry operator()(int i, std::string a, int j, std::string b, int k, std::string c);

    // Typed access (instances for the setup model's types are built into the library).
    template <class T>
    void optional(const std::string& key, T& out, Log& log, T defaultValue);
    template <class T>
    void required(const std::string& key, T& out, Log& log, int count, T defaultValue);

    // The values of a key: the exact keyword, else the first matching keyword pattern with its
    // placeholders {1}, {2} ... replaced by the captured groups. False when nothing matches.
    bool resolve(const std::string& key, Values& values) const;

    const std::set<std::string>& unusedKeywords() const { return unusedKeys; }
    std::set<std::string>& unusedKeywords() { return unusedKeys; }
    const std::map<std::string, Values>& keywordMap() const { return keywords; }
    std::map<std::string, Values>& keywordMap() { return keywords; }
    const std::map<std::string, std::regex>& patternMap() const { return patterns; }
    void* session() const { return caseSession; }

protected:
    std::set<std::string> unusedKeys;
    void* caseSession;
    std::map<std::string, Values> keywords;
    // Keywords that do not compile as expressions have no pattern and are found by name only.
    std::map<std::string, std::regex> patterns;
    // The names of patterns that are expressions, in the order of the map: the others match
    // only themselves.
    std::vector<std::string> expressions;
};

}  // namespace DUVA
