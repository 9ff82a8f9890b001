#pragma once
// The example study with changes, written by the real Duvane: what the refusal tests run.
#include <filesystem>
#include <fstream>
#include <string>

#include "SetupText.hpp"
#include "TestSupport.hpp"

namespace exampletest {

// The example study with changes, written as "fan.nyra" beside its geometry in dir.
inline std::string writeSetup(const testsupport::ScratchDir& dir, const testsupport::SetupChanges& changes)
{
    const std::string example = std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/";
    std::ifstream in(example + "axialFan.nyra");
    std::error_code ec;
    if (!std::filesystem::exists(dir / "geometry"))
        std::filesystem::create_directory_symlink(example + "geometry", dir / "geometry", ec);
    testsupport::write_file(dir / "fan.nyra", testsupport::changedSetupText(in, changes));
    return dir / "fan.nyra";
}

// Runs "Duvane -setup <setup> -dir <dir>/case -write"; its exit code, its output in output.
inline int writeCase(const testsupport::ScratchDir& dir, const std::string& setup, std::string& output)
{
    using testsupport::shell_quote;
    const std::string program = std::string(DUVANE_BINARY_DIR) + "/bin/Duvane";
    return testsupport::run_command(shell_quote(program) + " -setup " + shell_quote(setup) + " -dir " +
                                        shell_quote(dir / "case") + " -write 2>&1",
                                    &output);
}

}  // namespace exampletest
