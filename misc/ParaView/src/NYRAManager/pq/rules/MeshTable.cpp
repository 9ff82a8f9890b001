/*
 * Builds the rows of the mesh table from a flat list of integers: the count N, four values per
 * component, the final status, then three values for the merged mesh. meshTable() checks the
 * length, then makes the component rows while gathering whether a job is busy and whether each
 * mesh is up to date. The build buttons are settled last, since they depend on the whole list.
 */
#include "MeshTable.hpp"

#include "util/Text.hpp"

namespace nyramanager {

namespace {

bool busyState(int state) { return state == 2 || state == 3 || state == 6; }

} // namespace

std::optional<Rgb> meshStatusColour(int status)
{
    switch (status) {
    case 0: return Rgb{255, 200, 200};
    case 1: return Rgb{255, 255, 200};
    case 2: return Rgb{200, 255, 200};
    default: return std::nullopt;
    }
}

std::string meshButtonText(int state, int seconds, const std::string& idle)
{
    switch (state) {
    case 3: return format("Meshing... %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    case 6: return "Aborting...";
    case 2: return "Meshing...";
    default: return idle;
    }
}

std::optional<MeshTable> meshTable(const std::vector<int>& v, const std::function<std::string(int)>& componentName)
{
    if (v.empty() || v[0] < 0)
        return std::nullopt;
    const int n = v[0];
    // Two components need 4 * 2 + 5 = 13 values. The cast comes first so that a huge count does
    // not overflow int.
    if (v.size() < static_cast<std::size_t>(4) * n + 5)
        return std::nullopt;

    MeshTable table;
    table.count = n;
    bool busy = false;
    bool allPresent = true;
    for (int c = 0; c < n; ++c) {
        const int external = v[1 + 4 * c], state = v[2 + 4 * c], status = v[3 + 4 * c], seconds = v[4 + 4 * c];
        busy = busy || busyState(state);
        allPresent = allPresent && status == 2;
        MeshRow row;
        row.kind = MeshRowComponent;
        row.component = c;
        row.label = componentName(c) + (external == 1 ? " (ext)" : "");
        row.status = status;
        row.colour = meshStatusColour(status);
        row.buttonText = meshButtonText(state, seconds, "Build");
        row.hasToggle = true;
        row.toggleEnabled = status == 2 && state != 3 && state != 6;
        // busy holds only what was seen so far, so if component 1 of 3 is meshing, rows 1 and 2
        // are flagged and row 0 is not.
        row.takeOffDisplay = busy;
        table.rows.push_back(row);
    }

    // The final status comes before the merged values: for N = 2 it is v[9], and the merged mesh
    // has v[10] to v[12].
    const int finalStatus = v[4 * n + 1], mergedState = v[4 * n + 2], mergedStatus = v[4 * n + 3],
              mergedSeconds = v[4 * n + 4];
    busy = busy || busyState(mergedState);
    MeshRow merged;
    merged.kind = MeshRowMerged;
    merged.component = n;
    merged.label = "Merged mesh";
    merged.status = mergedStatus;
    merged.colour = meshStatusColour(mergedStatus);
    merged.buttonText = meshButtonText(mergedState, mergedSeconds, "Merge");
    // Merging needs each component at status 2 and no job busy.
    merged.buttonEnabled = !busy && allPresent;
    merged.hasToggle = true;
    merged.toggleEnabled = mergedStatus == 2 && mergedState != 3 && mergedState != 6;
    merged.takeOffDisplay = busy;

    MeshRow final;
    final.kind = MeshRowFinal;
    final.component = -1;
    final.label = "Final mesh";
    final.status = finalStatus;
    final.colour = meshStatusColour(finalStatus);
    final.buttonText = "Mesh all";

    // This takes a second pass because a later component or the merged mesh may be the busy one.
    for (MeshRow& row : table.rows)
        row.buttonEnabled = !busy;
    final.buttonEnabled = !busy;
    table.rows.push_back(merged);
    table.rows.push_back(final);
    return table;
}

} // namespace nyramanager
