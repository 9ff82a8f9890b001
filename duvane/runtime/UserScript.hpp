#pragma once
// User scripts: a user's Python script copied into the case and run at the hooks of its location
// bits in the embedded interpreter, after a preamble that binds the case-editing functions.
#include <string>

#include "dictionary/CaseFiles.hpp"

namespace DUVA {

// Hook bits.
enum UserScriptHook : unsigned long long {
    afterWrite = 2,
    beforeMeshing = 4,
    afterMeshing = 8,
    beforeCalculation = 16,
    afterCalculation = 32,
    beforeReport = 64,
    afterReport = 128,
    beforeEverySpeedline = 256,
    afterEverySpeedline = 512,
    beforeTransient = 1024
};

class UserScript : public ExternalFile
{
public:
    UserScript(std::string source, std::string path, unsigned long long locations);
    ~UserScript() override;

    using ExternalFile::write;
    // Copies the script into the case when it is a regular file within the size of user texts.
    bool write(void* session, const std::string& directory, Format format) override;

    unsigned long long locations() const { return locationMask; }
    // Runs the copy of the script below directory; true when it ran to its end.
    bool execute(void* session, std::string directory) const;

    // Runs the script at case-relative path below directory (what execute does for its own path).
    static bool run(void* session, const std::string& path, std::string directory);
    // The generated preamble for a case directory ending with '/'.
    static std::string preamble(void* session, const std::string& directory);

private:
    unsigned long long locationMask;
};

}  // namespace DUVA
