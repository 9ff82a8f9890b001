#pragma once
// The rows of the component mesh table as a mesh-status list describes them: N components, then
// the merged mesh, then the final mesh. Per component the list holds the external-mesh flag, the
// mesh job state, the mesh status and the seconds since its meshing started.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nyramanager {

enum MeshRowKind { MeshRowComponent, MeshRowMerged, MeshRowFinal };

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct MeshRow
{
    MeshRowKind kind = MeshRowComponent;
    int component = -1;         // the component index, the component count for the merged mesh
    std::string label;          // column 0
    int status = -1;            // the mesh status
    std::optional<Rgb> colour;  // background of column 0; none for an unknown status
    std::string buttonText;     // column 1
    bool buttonEnabled = false;
    bool hasToggle = false;     // column 2
    bool toggleEnabled = false;
    bool takeOffDisplay = false; // meshes are being rebuilt up to this row: a toggle that is on goes off
};

struct MeshTable
{
    int count = 0; // N
    std::vector<MeshRow> rows;
};

// Background of a mesh status: 0 missing red, 1 out of date yellow, 2 up to date green.
std::optional<Rgb> meshStatusColour(int status);

// "Meshing... 01:02:05" while running, "Aborting...", "Meshing..." while starting, else idle.
std::string meshButtonText(int state, int seconds, const std::string& idle);

// The table of a mesh-status list; componentName gives the name the server holds for a component.
// None for a list that does not hold the 4N + 5 values its count announces.
std::optional<MeshTable> meshTable(const std::vector<int>& list, const std::function<std::string(int)>& componentName);

} // namespace nyramanager
