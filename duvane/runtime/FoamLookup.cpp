/*
 * Locates an OpenFOAM installation and builds the environment its child programs run in.
 * installation_root is the base for the settings file and the project's own bin and lib
 * directories. find_foam_directories settles the root first and, just for meshing or calculation,
 * goes on to derive and report bin and lib. foam_environment then takes such a root, bin and lib
 * and puts the project's directories in front of them.
 */
#include "runtime/FoamLookup.hpp"

#include <cstdlib>

#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/IniFile.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/Registry.hpp"

namespace {
const char* debianFoamRoot = "/usr/share/openfoam";

std::string environment(const char* name)
{
    // getenv gives null for an unset name, and a std::string must not be built from null. Unset
    // and empty therefore look alike here; has_environment tells them apart.
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool has_environment(const char* name) { return std::getenv(name) != nullptr; }

std::string join(const std::string& dir, const std::string& name)
{
    if (dir.empty() || dir.back() == '/') return dir + name;
    return dir + "/" + name;
}
}  // namespace

std::string installation_root()
{
    std::string dir = os::library_dir();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    // With the trailing slashes gone, the last slash ends the parent: "/opt/duvane/lib/" becomes
    // "/opt/duvane/lib", the cut is at 11 and "/opt/duvane/" is returned. Callers append names
    // directly, so the final slash has to stay.
    const size_t cut = dir.find_last_of('/');
    if (cut == std::string::npos) return "";
    return dir.substr(0, cut + 1);
}

std::string get_nyra_backend()
{
    const std::string root = installation_root();
    if (root.empty()) return "";
    IniFile settings(root + "etc/Duvane.ini");
    return settings.get("backends", "foam", "");
}

bool find_foam_directories(DuvaneCase& session, const char* foamRoot, int flags, FoamDirectories& out)
{
    std::string root;
    if (foamRoot) {
        root = foamRoot;  // also an empty one: the caller said where OpenFOAM is
    } else {
        root = get_nyra_backend();
        // Being set decides, not the content: a variable that is set but empty ends the search
        // with an empty root.
        if (root.empty() && has_environment("OPENFOAM_INSTALL_PATH"))
            root = environment("OPENFOAM_INSTALL_PATH");
        else if (root.empty() && has_environment("WM_PROJECT_DIR"))
            root = environment("WM_PROJECT_DIR");
        else if (root.empty() && os::path_exists(std::string(debianFoamRoot) + "/etc/controlDict"))
            root = debianFoamRoot;
    }

    out = FoamDirectories{root, "", ""};
    // For other steps an empty root is no error; out then holds the root as found, with bin and
    // lib empty.
    if (!(flags & (ExecMesh | ExecCalc))) return true;

    if (root.empty()) {
        Error(session) << "OpenFOAM not found. Either load the environment, or specify root directory using the "
                          "'-foam' option.";
        return false;
    }
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    out.root = root;
    if (has_environment("FOAM_APPBIN"))
        out.bin = environment("FOAM_APPBIN");
    else
        out.bin = os::is_directory(root + "/bin") ? root + "/bin" : "/usr/bin";
    if (has_environment("FOAM_LIBBIN"))
        out.lib = environment("FOAM_LIBBIN");
    else
        out.lib = os::is_directory(root + "/lib") ? root + "/lib" : "/usr/lib";

    Info(session) << "OpenFOAM directories";
    Info(session) << "    root: " << out.root;
    Info(session) << "    bin: " << out.bin;
    Info(session) << "    lib: " << out.lib;
    return true;
}

std::string project_foam_bin() { return installation_root() + "bin"; }
std::string project_foam_lib() { return installation_root() + "lib/openfoam"; }

std::map<std::string, std::string> foam_environment(const std::string& root, const std::string& bin,
                                                    const std::string& lib)
{
    std::map<std::string, std::string> env;
    env["WM_PROJECT_DIR"] = root;
    env["MPI_BUFFER_SIZE"] = "1000000000";
    // The search order matters: a program of the project hides one of the same name in bin.
    // Nothing of this process's own PATH is added.
    env["PATH"] = project_foam_bin() + os::syspathsep + bin;
    env["FOAM_ETC"] = join(root, "etc");
    env["FOAM_SIGFPE"] = "1";
    env["OPENFOAM_INSTALL_PATH"] = root;
    env["LD_LIBRARY_PATH"] = project_foam_lib() + os::syspathsep + lib;
    for (const char* name : {"HOME", "DISPLAY"})
        if (has_environment(name)) env[name] = environment(name);
    return env;
}
