// Reads a Fluent mesh and writes it as an OpenFOAM polyMesh below a case directory; prints the
// seconds taken by each step. Used by scripts/bench-fluent-mesh.sh.
#include <chrono>
#include <iostream>

#include "mesh/FluentMesh.hpp"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: fluent_to_polymesh <mesh.msh> <case directory>\n";
        return 2;
    }
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    DUVA::FluentMSHFile mesh("constant/polyMesh/boundary");
    if (!mesh.readMesh(nullptr, argv[1], 15)) return 1;
    const auto read = clock::now();
    if (!mesh.write(nullptr, std::string(argv[2]) + "/", DUVA::DEFAULT_FORMAT)) return 1;
    const auto written = clock::now();
    std::cout << "read " << std::chrono::duration<double>(read - start).count() << " s, write "
              << std::chrono::duration<double>(written - read).count() << " s\n";
    return 0;
}
