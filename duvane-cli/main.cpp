// Duvane: sets up, writes, cleans, meshes, calculates and reports one case through libDuvane.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ConsoleText.hpp"
#include "Interrupt.hpp"
#include "runtime/Duvane.h"

namespace {

// Shared with the Ctrl+C handler, which reads them while the calculation call runs.
char* setupFile = nullptr;
char* caseDir = nullptr;
char* foamRoot = nullptr;
DuvaneCase* session = nullptr;
int jobIndex = -1;  // written by the library on the main thread before the routine starts

void replace(char*& slot, const char* value)
{
    std::free(slot);
    slot = strdup(value);
}

// One line of the program's own output.
void say(const std::string& text)
{
    std::cout << text << std::endl;
}

[[noreturn]] void fail(const std::string& text)
{
    cli::claim_exit();
    say(text);
    std::exit(1);
}

// Commands from "duva-command.txt" in the case directory, else from the terminal. Without a
// terminal (a script, a scheduler) nobody can answer a prompt: the run stops as "exit" does.
void interrupt_command()
{
    const int job = __atomic_load_n(&jobIndex, __ATOMIC_ACQUIRE);
    if (duva_command_file(session, job, caseDir, "duva-command.txt") != 3) return;
    if (!cli::input_is_terminal()) {
        duva_command(session, job, caseDir, "exit");
        return;
    }
    std::cout << std::endl;
    duva_command(session, job, caseDir, "help");
    for (;;) {
        std::cout << "> " << std::flush;
        std::string line;
        const cli::LineRead read = cli::read_command_line(line, 255);
        // The calculation has ended (after "quitwrite", say): nobody waits for more commands.
        if (read == cli::LineRead::Ended) {
            std::cout << std::endl;
            return;
        }
        if (read == cli::LineRead::EndOfInput) break;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        duva_command(session, job, caseDir, line.c_str());
        if (line.empty()) break;
    }
    say(" * continuing...");
}

// A termination signal stops the calculation as "exit" does, so that it says which operating points
// are left before the signal ends the program.
void stop_calculation()
{
    const int job = __atomic_load_n(&jobIndex, __ATOMIC_ACQUIRE);
    if (job >= 0) duva_command(session, job, caseDir, "exit");
}

// What an OpenFOAM folder lacks of "etc" (with its controlDict, which every OpenFOAM program
// reads), "bin" and "lib", as the library looks for them: bin and lib are FOAM_APPBIN and
// FOAM_LIBBIN when set, else below the folder, else Debian's /usr/bin and /usr/lib (Debian's
// /usr/share/openfoam holds "etc" only). Empty when it lacks none.
std::string missing_foam_parts(const std::string& root)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> missing;
    if (!fs::is_regular_file(fs::path(root) / "etc" / "controlDict", ec)) missing.push_back("\"etc/controlDict\"");
    const auto found = [&](const char* variable, const char* below, const char* debianFile) {
        return std::getenv(variable) || fs::is_directory(fs::path(root) / below, ec) || fs::exists(debianFile, ec);
    };
    if (!found("FOAM_APPBIN", "bin", "/usr/bin/blockMesh")) missing.push_back("\"bin\"");
    if (!found("FOAM_LIBBIN", "lib", "/usr/lib/libOpenFOAM.so")) missing.push_back("\"lib\"");
    std::string text;
    for (size_t k = 0; k < missing.size(); ++k)
        text += (k == 0 ? "" : k + 1 == missing.size() ? " and " : ", ") + missing[k];
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    cli::start_signal_service();

    bool write = false, clean = false, mesh = false, calc = false, help = false;
    int report = 0;
    for (int i = 1; i < argc && !help; ++i) {
        const std::string arg = argv[i];
        if (arg == "-help" || arg == "-h" || arg == "--help") {
            help = true;
        } else if (arg == "-setup") {
            if (i + 1 >= argc) fail("The option \"-setup\" requires an argument!");
            replace(setupFile, argv[++i]);
        } else if (arg == "-dir") {
            if (i + 1 >= argc) fail("The option \"-dir\" requires an argument!");
            replace(caseDir, argv[++i]);
        } else if (arg == "-write") {
            write = true;
        } else if (arg == "-mesh") {
            mesh = true;
        } else if (arg == "-calc") {
            calc = true;
        } else if (arg == "-exec") {
            mesh = calc = true;
        } else if (arg == "-lightReport") {
            report = 1;
        } else if (arg == "-report") {
            report = 2;
        } else if (arg == "-allrun") {
            write = mesh = calc = true;
            report = 2;
        } else if (arg == "-clean") {
            clean = true;
        } else if (arg == "-foam") {
            if (i + 1 >= argc) fail("The option \"-foam\" requires an argument.");
            replace(foamRoot, argv[++i]);
        } else {
            fail("Unknown option \"" + arg + "\".\n");
        }
    }

    cli::print_banner(std::cout, duva_version());
    cli::print_command_line(std::cout, argc, argv);
    if (argc < 2 || help || !(write || clean || mesh || calc || report)) {
        cli::print_usage(std::cout);
        std::cout.flush();
        cli::claim_exit();
        return 1;
    }
    if (!setupFile) fail("You need to supply the input file ('-setup' option).");
    if (!write && !caseDir) fail("You need to supply the case directory ('-dir' option) when not using '-write'.");

    // Found here, not first by an OpenFOAM program deep in the meshing.
    if (foamRoot) {
        std::error_code ec;
        if (!std::filesystem::exists(foamRoot, ec))
            fail("The OpenFOAM folder \"" + std::string(foamRoot) + "\" given with '-foam' does not exist.\n");
        if (!std::filesystem::is_directory(foamRoot, ec))
            fail("The OpenFOAM path \"" + std::string(foamRoot) + "\" given with '-foam' is not a folder.\n");
        const std::string lacks = missing_foam_parts(foamRoot);
        if (!lacks.empty())
            fail("The folder \"" + std::string(foamRoot) + "\" given with '-foam' holds no OpenFOAM: it has no " + lacks +
                 ".\n");
    }

    // A case folder reached through a link is taken as the folder it leads to now: a link swapped
    // later does not move the steps elsewhere.
    if (caseDir) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path walked = fs::path(caseDir).is_absolute() ? fs::path("/") : fs::current_path(ec);
        bool linked = false;
        for (const auto& part : fs::path(caseDir).relative_path()) {
            if (part.empty() || part == ".") continue;
            walked /= part;
            if (fs::is_symlink(fs::symlink_status(walked, ec))) linked = true;
        }
        std::string resolved = linked ? fs::weakly_canonical(fs::absolute(caseDir, ec), ec).string() : "";
        while (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
        if (linked && !ec && !resolved.empty()) {
            say("The case directory \"" + std::string(caseDir) + "\" leads to \"" + resolved + "\": that folder is used.\n");
            replace(caseDir, resolved.c_str());
        }
    }

    if (duva_init() != 0 || !(session = duva_new_session())) fail("Initialization failed.\n");
    // Cleaning keeps the setup file even when it is not read (-clean alone); an empty name names
    // nothing to keep, and reading it fails as the setup.
    if (*setupFile && duva_keep_path(session, setupFile) != 0) fail("Initialization failed.\n");

    if (write || mesh || calc || report) {
        // 0x40: a file that describes no case (empty, no setup, no "type") is refused, not written.
        if (duva_setup_from_file(session, setupFile, nullptr, 0x20 | 0x40) != 0) fail("Setup FAILED!\n");
        say("Case successfully set up.\n");
    }
    if (write) {
        if (duva_write_case(session, ".", &caseDir) != 0) fail("Write FAILED!\n");
        say("The case has been successfully written to the directory \"" + std::string(caseDir) + "\"\n\n");
    }
    if (clean) {
        if (!caseDir) fail("Please specify the directory to clean (-dir).");
        cli::set_end_notice("Cleaning INTERRUPTED: the case is cleaned in part only.");
        const int cleaned = duva_clean(session, caseDir);
        cli::set_end_notice(nullptr);
        if (cleaned != 0) fail("Cleaning FAILED!\n");
        say("Case successfully cleaned.");
    }
    if (mesh) {
        if (duva_exec_case(session, &jobIndex, caseDir, foamRoot, 0x24, nullptr) != 0) fail("Mesh creation FAILED!\n");
        say("Mesh successfully created.\n");
    }
    if (calc) {
        cli::begin_interruptible(interrupt_command, stop_calculation);
        const int result = duva_exec_case(session, &jobIndex, caseDir, foamRoot, 0x28, nullptr);
        cli::end_interruptible();
        if (result != 0) fail("Calculation FAILED!\n");
        say("Calculation successfully done.\n");
    }
    if (report) {
        void* extra = reinterpret_cast<void*>(static_cast<std::intptr_t>(report == 2 ? 1 : 0));
        // The new report is put in place only once it is whole: an interrupt leaves the earlier one.
        cli::set_end_notice("Report INTERRUPTED: no new report was written; the earlier report and its figures are "
                            "left as they were.");
        const int reported = duva_exec_case(session, &jobIndex, caseDir, foamRoot, 0x30, extra);
        cli::set_end_notice(nullptr);
        if (reported != 0) fail("Report creation FAILED!\n");
        say("Report successfully done.\n");
    }

    const int closedSession = duva_close_session(session);
    const int closedLibrary = duva_close();
    if (closedSession == 1 || closedLibrary == 1) fail("Cleanup failed.\n");
    std::free(setupFile);
    std::free(caseDir);
    std::free(foamRoot);
    cli::claim_exit();
    return 0;
}
