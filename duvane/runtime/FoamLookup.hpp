#pragma once
// Where OpenFOAM and the project's own OpenFOAM programs and libraries are, and the environment
// every OpenFOAM child program gets.
#include <map>
#include <string>

class DuvaneCase;

// The installation root: the parent of the directory holding libDuvane, ending with '/'.
std::string installation_root();
// The OpenFOAM root from etc/Duvane.ini below the installation root, empty when there is none.
std::string get_nyra_backend();

struct FoamDirectories
{
    std::string root;
    std::string bin;
    std::string lib;
};

// Finds the OpenFOAM directories for the execution flags: the foamRoot argument (when not null,
// also an empty one), etc/Duvane.ini, OPENFOAM_INSTALL_PATH, WM_PROJECT_DIR, then Debian's
// /usr/share/openfoam. With meshing or calculation asked for, an empty root is the error
// "OpenFOAM not found. ..." (false); otherwise the three directories are reported to the session.
bool find_foam_directories(DuvaneCase& session, const char* foamRoot, int flags, FoamDirectories& out);

// The project's own OpenFOAM programs and libraries below the installation root.
std::string project_foam_bin();
std::string project_foam_lib();

// The environment of an OpenFOAM child program: WM_PROJECT_DIR, MPI_BUFFER_SIZE, PATH, FOAM_ETC,
// FOAM_SIGFPE, OPENFOAM_INSTALL_PATH, LD_LIBRARY_PATH (the project's directories first), HOME and
// DISPLAY where set.
std::map<std::string, std::string> foam_environment(const std::string& root, const std::string& bin,
                                                    const std::string& lib);
