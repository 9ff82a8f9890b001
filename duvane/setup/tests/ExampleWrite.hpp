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

// The example as a perfect-gas study at absolute pressures.
inline const testsupport::SetupChanges compressibleExample = {
    {"physicalModel", "compressible"},
    {"molarWeight", "28.96"},
    {"Cp", "1005_J/(kg.K)"},
    {"referencePressure", "1e5_Pa"},
    {"1_outletBoundaryCondition-1_fixedPressure", "1e5_Pa 1e5_Pa"},
    {"initialPressure", "1e5_Pa"},
    {"initialTemperature", "293_K"},
    {"1_inletBoundaryCondition-1_totalTemperature", "293_K 293_K"}};

// The example heated by nothing: Boussinesq at absolute pressures, every temperature at the reference.
inline const testsupport::SetupChanges boussinesqExample = {
    {"physicalModel", "heatTransfer"},
    {"equationOfState", "Boussinesq"},
    {"Boussinesq-beta", "0.0034"},
    {"referenceTemperature", "293_K"},
    {"1_outletBoundaryCondition-1_fixedPressure", "1e5_Pa 1e5_Pa"},
    {"initialPressure", "1e5_Pa"},
    {"initialTemperature", "293_K"},
    {"1_inletBoundaryCondition-1_totalTemperature", "293_K 293_K"}};

// The same with the duct's hub a wall at the given temperature and the other walls adiabatic.
inline testsupport::SetupChanges heatedExample(const std::string& temperature)
{
    return testsupport::with(boussinesqExample,
                             {{"numberOfWallBoundaryConditions", "2"},
                              {"1_wallBoundaryCondition-temperatureBCType", "fixedTemperature"},
                              {"1_wallBoundaryCondition-patches", "1:hub"},
                              {"1_wallBoundaryCondition-1_fixedTemperature", temperature + " " + temperature},
                              {"2_wallBoundaryCondition-temperatureBCType", "adiabaticWall"},
                              {"2_wallBoundaryCondition-patches", "1:shroud 2:hub 2:shroud 2:blade"}});
}

}  // namespace exampletest
