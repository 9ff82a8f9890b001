#pragma once
// The keywords the setup reader looks up, recorded while a recorder lives: the setup format's
// document is checked against what the reader takes, not against what a writer writes. Recorders
// nest; they are meant for one thread (the tests), and without one a lookup records nothing.
#include <set>
#include <string>

namespace DUVA {

class AskedKeywords
{
public:
    AskedKeywords();
    ~AskedKeywords();
    AskedKeywords(const AskedKeywords&) = delete;
    AskedKeywords& operator=(const AskedKeywords&) = delete;

    const std::set<std::string>& keys() const { return asked; }
    // Adds the key to the recorder that lives, if any (called by every lookup of the reader).
    static void note(const std::string& key);

private:
    std::set<std::string> asked;
    AskedKeywords* previous;
};

}  // namespace DUVA
