// Element sections of an unstructured CGNS zone: fixed-node elements broken into faces and
// matched in a registry, polyhedral sections taken as they are, and the assembly in OpenFOAM order.
#include <cgnslib.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "mesh/CGNSFile.hpp"
#include "runtime/MessageStream.hpp"

namespace DUVA {

namespace {

// Joins at most the first 15 values with blanks for the debug log, so large sections do not flood
// it. With n of 0 the pointer is not read and the result is empty.
template <class T>
std::string firstValues(const T* values, size_t n)
{
    std::ostringstream out;
    for (size_t i = 0; i < std::min<size_t>(n, 15); ++i) out << (i ? " " : "") << values[i];
    return out.str();
}

// Faces of each linear element, 1-based element nodes, normals pointing out of the element.
const std::vector<std::vector<int>>* faceTable(int type)
{
    // A planar element is its own single face, so planar and volume elements run through the same
    // face loop in readSectionFixed.
    static const std::vector<std::vector<int>> tri = {{1, 2, 3}};
    static const std::vector<std::vector<int>> quad = {{1, 2, 3, 4}};
    // The node order carries the orientation: two cells sharing a face list it in opposite
    // directions, which is how appendFace recognises the second one. Reversing an entry here would
    // make neighbouring cells look like two owners of the same face.
    static const std::vector<std::vector<int>> tetra = {{1, 2, 4}, {2, 3, 4}, {4, 3, 1}, {3, 2, 1}};
    static const std::vector<std::vector<int>> pyra = {{1, 4, 3, 2}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}};
    static const std::vector<std::vector<int>> penta = {{3, 2, 1}, {4, 5, 6}, {1, 2, 5, 4}, {2, 3, 6, 5}, {3, 1, 4, 6}};
    static const std::vector<std::vector<int>> hexa = {{1, 4, 3, 2}, {1, 2, 6, 5}, {1, 5, 8, 4},
                                                       {4, 8, 7, 3}, {2, 3, 7, 6}, {5, 6, 7, 8}};
    // A null result means "no known shape". readSectionFixed relies on it to pass over lines and
    // other types without a table.
    switch (type) {
    case CGNS_ENUMV(TRI_3): return &tri;
    case CGNS_ENUMV(QUAD_4): return &quad;
    case CGNS_ENUMV(TETRA_4): return &tetra;
    case CGNS_ENUMV(PYRA_5): return &pyra;
    case CGNS_ENUMV(PENTA_6): return &penta;
    case CGNS_ENUMV(HEXA_8): return &hexa;
    default: return nullptr;
    }
}

// The point list rotated so that its (first) smallest index comes first.
std::vector<std::int32_t> faceKey(std::vector<std::int32_t> points)
{
    // Rotation keeps the winding, so a face gets the same key whichever point it starts from:
    // (7,3,5) and (5,7,3) both give (3,5,7). The opposite winding (5,3,7) gives (3,7,5), a
    // different key.
    if (!points.empty()) std::rotate(points.begin(), std::min_element(points.begin(), points.end()), points.end());
    return points;
}

// Types travel as plain int because the class header does not include the CGNS library; the cast
// back to the enum happens at the library calls.
const char* elementName(int type) { return cg_ElementTypeName(CGNS_ENUMT(ElementType_t)(type)); }

}  // namespace

// Polynomial order of a fixed-node type: 0 for a single node, 1 for linear, up to 3 for cubic.
// MIXED, NGON_n and NFACE_n fall into the default and give -1, so callers must test for those
// before they judge a section by its order.
int CGNSFile::elementOrder(int type)
{
    switch (type) {
    case CGNS_ENUMV(NODE): return 0;
    case CGNS_ENUMV(BAR_2): return 1;
    case CGNS_ENUMV(BAR_3): return 2;
    case CGNS_ENUMV(BAR_4): return 3;
    case CGNS_ENUMV(TRI_3): case CGNS_ENUMV(QUAD_4): return 1;
    case CGNS_ENUMV(TRI_6): case CGNS_ENUMV(QUAD_8): case CGNS_ENUMV(QUAD_9): return 2;
    case CGNS_ENUMV(TRI_9): case CGNS_ENUMV(TRI_10): case CGNS_ENUMV(QUAD_12): case CGNS_ENUMV(QUAD_16): return 3;
    case CGNS_ENUMV(TETRA_4): case CGNS_ENUMV(PYRA_5): case CGNS_ENUMV(PENTA_6): case CGNS_ENUMV(HEXA_8): return 1;
    case CGNS_ENUMV(TETRA_10): case CGNS_ENUMV(PYRA_13): case CGNS_ENUMV(PYRA_14): case CGNS_ENUMV(PENTA_15):
    case CGNS_ENUMV(PENTA_18): case CGNS_ENUMV(HEXA_20): case CGNS_ENUMV(HEXA_27): return 2;
    case CGNS_ENUMV(TETRA_16): case CGNS_ENUMV(TETRA_20): case CGNS_ENUMV(PYRA_21): case CGNS_ENUMV(PYRA_29):
    case CGNS_ENUMV(PYRA_30): case CGNS_ENUMV(PENTA_24): case CGNS_ENUMV(PENTA_38): case CGNS_ENUMV(PENTA_40):
    case CGNS_ENUMV(HEXA_32): case CGNS_ENUMV(HEXA_56): case CGNS_ENUMV(HEXA_64): return 3;
    default: return -1;
    }
}

// Lists points, lines and planar types by name; whatever else elementOrder knows counts as a
// volume element. A new line or planar type added to elementOrder must therefore be added here
// too, or it is taken as three-dimensional.
int CGNSFile::elementDimension(int type)
{
    switch (type) {
    case CGNS_ENUMV(NODE): return 0;
    case CGNS_ENUMV(BAR_2): case CGNS_ENUMV(BAR_3): case CGNS_ENUMV(BAR_4): return 1;
    case CGNS_ENUMV(TRI_3): case CGNS_ENUMV(QUAD_4): case CGNS_ENUMV(TRI_6): case CGNS_ENUMV(QUAD_8):
    case CGNS_ENUMV(QUAD_9): case CGNS_ENUMV(TRI_9): case CGNS_ENUMV(TRI_10): case CGNS_ENUMV(QUAD_12):
    case CGNS_ENUMV(QUAD_16): return 2;
    default: return elementOrder(type) > 0 ? 3 : -1;
    }
}

// Reads the section header and hands the section to the polyhedral or the fixed-node reader. The
// former fills the last region's face lists directly, the latter only collects faces in the
// registry, which assembleFaces later turns into those lists. False means the section was rejected
// with a message.
bool CGNSFile::readSection(void* session, int flags, int file, int base, int zone, int section, FaceRegistry& registry,
                           int& cells, int& patchCount)
{
    Debug(session) << "CGNS:     Section #" << section;
    char name[64] = {};
    CGNS_ENUMT(ElementType_t) type = CGNS_ENUMV(ElementTypeNull);
    cgsize_t first = 0, last = 0;
    int nbndry = 0, parentFlag = 0;
    const int status = cg_section_read(file, base, zone, section, name, &type, &first, &last, &nbndry, &parentFlag);
    Debug(session) << "CGNS:       - name: \"" << name << "\"";
    Debug(session) << "CGNS:       - elem type: " << elementName(type);
    Debug(session) << "CGNS:       - elem start: " << first;
    Debug(session) << "CGNS:       - elem end: " << last;
    Debug(session) << "CGNS:       - nbndry: " << nbndry;
    Debug(session) << "CGNS:       - parent_flag: " << parentFlag << " (status " << status << ")";
    // A section whose header cannot be read is passed over, and the result is still true so that
    // the caller can go on.
    if (status != CG_OK) return true;
    if (type == CGNS_ENUMV(NGON_n) || type == CGNS_ENUMV(NFACE_n))
        return readSectionPoly(session, flags, file, base, zone, section, registry, cells, patchCount, name, type, first,
                               last, parentFlag);
    // The face lists are filled here only by polyhedral sections, as fixed-node faces wait in the
    // registry. Anything in them means a polyhedral section came first, and assembleFaces numbers
    // its faces from 0, so it could not append to them.
    if (!faces.back().empty() || !owner.back().empty() || !neighbour.back().empty()) {
        Error(session) << "CGNS file mustn't contain both fixed-node and variable-node elements.";
        return false;
    }
    return readSectionFixed(session, flags, file, base, zone, section, registry, cells, patchCount, name, type, first,
                            last, parentFlag);
}

// Breaks each element into faces and enters them in the registry through appendFace. Volume
// elements raise the cell count, planar ones mark their face as belonging to this section's patch.
// Volume and planar sections may come in either order, because appendFace completes an entry from
// both sides.
bool CGNSFile::readSectionFixed(void* session, int flags, int file, int base, int zone, int section,
                                FaceRegistry& registry, int& cells, int& patchCount, const std::string& name, int type,
                                std::int32_t first, std::int32_t last, int parentFlag)
{
    const bool mixed = type == CGNS_ENUMV(MIXED);
    // MIXED has no order of its own, so its elements are judged one by one in the loop below.
    if (!mixed && elementOrder(type) != 1) {
        Warning(session) << "The CGNS file contains non-linear elements. These will be skipped.";
        return true;
    }
    // Volume elements are wanted only when one of the low four flag bits is set. The loop repeats
    // this test for the elements of a MIXED section.
    if (!mixed && elementDimension(type) != 2 && !(flags & 0xF)) {
        Warning(session) << "Skipping section \"" << name << "\" with non-planar elements.";
        return true;
    }
    // Both ends of the range belong to the section, so 5 to 5 is one element. Widening before the
    // subtraction keeps extreme ranges from overflowing 32 bits.
    const std::int64_t count = std::int64_t(last) - first + 1;
    cgsize_t dataSize = 0;
    int status = cg_ElementDataSize(file, base, zone, section, &dataSize);
    Debug(session) << "CGNS:       - datasize: " << dataSize << " (status " << status << ")";
    if (status != CG_OK || count <= 0 || dataSize < 0) return true;
    std::vector<cgsize_t> data(static_cast<size_t>(dataSize)), offsets, parents;
    // CGNS parent data holds four values per element, two parent elements and two face positions,
    // and the library writes them into this buffer.
    if (parentFlag) parents.resize(size_t(count) * 4);
    if (mixed) {
        offsets.resize(size_t(count) + 1);
        // Elements of a MIXED section differ in length, so they need the offsets array, with one
        // entry more than there are elements to close the last one.
        status = cg_poly_elements_read(file, base, zone, section, data.data(), offsets.data(),
                                       parentFlag ? parents.data() : nullptr);
    } else {
        status = cg_elements_read(file, base, zone, section, data.data(), parentFlag ? parents.data() : nullptr);
    }
    Debug(session) << "CGNS:       - elems: " << firstValues(data.data(), data.size()) << " ... (status " << status << ")";
    if (parentFlag) Debug(session) << "CGNS:       - pdata: " << firstValues(parents.data(), parents.size()) << " ...";
    if (status != CG_OK) {
        Error(session) << "CGNS: Cannot read the elements of the section \"" << name << "\" (status " << status << ").";
        return false;
    }
    int npe = 0;
    if (!mixed) {
        status = cg_npe(CGNS_ENUMT(ElementType_t)(type), &npe);
        Debug(session) << "CGNS:       - elem node count: " << npe << " (status " << status << ")";
        if (!faceTable(type)) {
            Debug(session) << "CGNS:       - don't know how element looks like, skipping";
            return true;
        }
        // The loop indexes the data by element number times nodes per element, so the size is
        // checked once up front: 10 HEXA_8 elements need 80 entries.
        if (std::int64_t(data.size()) < count * npe) {
            Error(session) << "CGNS: The section \"" << name << "\" holds fewer nodes than its elements need.";
            return false;
        }
    }
    const std::int64_t nVertices = std::int64_t(points.back().size());
    // Patch numbers start at 1, so 0 means this section has no patch yet.
    int sectionPatch = 0;
    std::vector<std::int32_t> facePoints;
    for (std::int64_t e = 0; e < count; ++e) {
        int elementType = type;
        size_t start = size_t(e * npe);
        int nodes = npe;
        if (mixed) {
            // Each MIXED element is stored as its type followed by its nodes. A TRI_3 followed by
            // a QUAD_4 takes 4 + 5 entries, with offsets 0, 4 and 9.
            start = size_t(offsets[size_t(e)]);
            const size_t end = size_t(offsets[size_t(e) + 1]);
            // An element must hold at least its type entry, hence start below end; this has to be
            // settled before the data is indexed.
            if (offsets[size_t(e)] < 0 || end > data.size() || start >= end) {
                Error(session) << "CGNS: The section \"" << name << "\" has invalid element offsets.";
                return false;
            }
            // The increment steps over the type entry, so start points at the first node from here
            // on, as it does for uniform sections.
            elementType = int(data[start++]);
            status = cg_npe(CGNS_ENUMT(ElementType_t)(elementType), &nodes);
            if (e < 15)
                Debug(session) << "CGNS:       - element #" << first + e << " is " << elementName(elementType)
                               << " (status " << status << ")";
            else if (e == 15)
                Debug(session) << "CGNS:       - ...";
            // Elements without a face table (lines, nodes, higher orders) take no part.
            if (status != CG_OK || !faceTable(elementType) || start + size_t(std::max(nodes, 0)) > end) continue;
        }
        const int dimension = elementDimension(elementType);
        if (dimension == 3 && !(flags & 0xF)) continue;
        // Node numbers are 1-based in the file and are used as point indices after subtracting 1,
        // so they are checked against the zone's points before any face is built.
        for (int k = 0; k < nodes; ++k) {
            const auto node = data[start + size_t(k)];
            if (node < 1 || node > nVertices) {
                Error(session) << "CGNS: Element " << e + 1 << " of the section \"" << name << "\" refers to node "
                               << node << ", but the zone has " << nVertices << " vertices.";
                return false;
            }
        }
        // Counted before the faces are entered, so the first cell is number 1 and 0 stays free for
        // "no cell" in the registry.
        if (dimension == 3) ++cells;
        if (dimension == 2 && sectionPatch == 0) {
            // A patch per section, made at its first planar element.
            sectionPatch = ++patchCount;
            Patch patch;
            patch.name = fixName(name);
            // -1 marks a patch without a position; assembleFaces sets the start once the faces are
            // sorted.
            patch.startFace = -1;
            patch.nFaces = 0;
            patches.back().push_back(patch);
        }
        const auto& table = *faceTable(elementType);
        for (size_t f = 0; f < table.size(); ++f) {
            facePoints.clear();
            // The table gives positions within the element, the data gives node numbers, and both
            // are 1-based. For the HEXA_8 face {1, 4, 3, 2} with nodes 11 to 18 the points are 10,
            // 13, 12, 11.
            for (const int n : table[f]) facePoints.push_back(std::int32_t(data[start + size_t(n - 1)] - 1));
            const auto key = faceKey(facePoints);
            // faceKey worked on a copy, so the list can be reversed in place to get the key under
            // which a cell on the other side would have entered this face.
            std::reverse(facePoints.begin(), facePoints.end());
            const auto reversed = faceKey(facePoints);
            if (!appendFace(session, key, reversed, int(e), int(f), dimension, sectionPatch, cells, name, registry))
                return false;
        }
    }
    return true;
}

// Enters one face or completes the entry it already has. Cell 1 adds a face as (1, 0); if cell 5
// then brings it with the opposite winding, the entry becomes (1, 5), and if a planar element of
// patch 2 brings it instead, it becomes (1, -2). Cell numbers rise as elements are read, so the
// owner is the lower one. A face that would need a third side is an error.
bool CGNSFile::appendFace(void* session, const std::vector<std::int32_t>& key,
                          const std::vector<std::int32_t>& reversedKey, int element, int face, int dimension, int patch,
                          int cell, const std::string& section, FaceRegistry& registry)
{
    auto taken = [&](const char* what) {
        Error(session) << "Invalid CGNS file: Face " << face + 1 << " of element " << element + 1 << " of the section \""
                       << section << "\" " << what;
        return false;
    };
    // Both windings are looked up, since a stored face may have come from the cell behind it or
    // from a planar element of either orientation.
    auto same = registry.find(key);
    auto other = registry.find(reversedKey);
    if (dimension == 3) {
        if (same != registry.end()) {
            // Cell normals point outwards, so two cells with the same winding would lie on the
            // same side of the face.
            if (same->second.first != 0) return taken("is owned by another cell.");
            // An entry without owner came from a planar element with the cell's own winding, so
            // the cell just becomes its owner. Both lookups can hit the same entry when a
            // degenerate face equals its own reverse.
            if (other == registry.end() || other == same) {
                same->second.first = cell;
                return true;
            }
        }
        if (other != registry.end()) {
            auto& [otherOwner, otherSide] = other->second;
            // The planar element was read first and winds against the cell. The entry moves to the
            // cell's key, so that the stored points keep the normal pointing out of the owner.
            if (otherOwner == 0 && otherSide < 0) {
                // Copied first because otherSide refers into the entry that the next line erases.
                const std::int32_t mark = otherSide;
                registry.erase(other);
                registry[key] = {cell, mark};
                return true;
            }
            // One cell owns the face and its other side is free, so this cell becomes the
            // neighbour and the owner's winding is kept.
            if (otherOwner != 0 && otherSide == 0) {
                otherSide = cell;
                return true;
            }
            return taken("is associated with another cell or patch.");
        }
        registry.emplace(key, std::make_pair(cell, 0));
        return true;
    }
    if (dimension == 2) {
        // No cell has brought this face yet; it waits with owner 0 until one does.
        if (same == registry.end() && other == registry.end()) {
            registry.emplace(key, std::make_pair(0, -patch));
            return true;
        }
        // The other side is free, so a cell already owns the face and the patch takes that side.
        // The winding of the planar element does not matter, hence the same step for the reversed
        // key below.
        if (same != registry.end() && same->second.second == 0) {
            same->second.second = -patch;
            return true;
        }
        if (other != registry.end() && other->second.second == 0) {
            other->second.second = -patch;
            return true;
        }
        // The face lies between two cells or already belongs to a patch, for instance when two
        // sections list the same planar element.
        return taken("is associated with another cell or patch.");
    }
    return true;
}

// Takes polyhedral data without the registry. The first NGON_n section supplies the mesh faces, a
// later one names a patch by repeating a run of them, and NFACE_n gives the cells from which owner
// and neighbour follow.
bool CGNSFile::readSectionPoly(void* session, int flags, int file, int base, int zone, int section, FaceRegistry&,
                               int& cells, int& patchCount, const std::string& name, int type, std::int32_t first,
                               std::int32_t last, int parentFlag)
{
    const std::int64_t count = std::int64_t(last) - first + 1;
    cgsize_t dataSize = 0;
    int status = cg_ElementDataSize(file, base, zone, section, &dataSize);
    Debug(session) << "CGNS:       - datasize: " << dataSize << " (status " << status << ")";
    if (status != CG_OK || count <= 0 || dataSize < 0) return true;
    std::vector<cgsize_t> data(static_cast<size_t>(dataSize)), offsets(static_cast<size_t>(count) + 1), parents;
    if (parentFlag) parents.resize(size_t(count) * 4);
    status = cg_poly_elements_read(file, base, zone, section, data.data(), offsets.data(),
                                   parentFlag ? parents.data() : nullptr);
    if (status != CG_OK) {
        Error(session) << "CGNS: Cannot read the elements of the section \"" << name << "\" (status " << status << ").";
        return false;
    }
    // The element lambda and the cell loop below index the data through these offsets unchecked,
    // so they must ascend and stay within it.
    for (std::int64_t e = 0; e < count; ++e)
        if (offsets[size_t(e)] < 0 || offsets[size_t(e)] > offsets[size_t(e) + 1] || size_t(offsets[size_t(e) + 1]) > data.size()) {
            Error(session) << "CGNS: The section \"" << name << "\" has invalid element offsets.";
            return false;
        }
    auto element = [&](std::int64_t e) {
        return std::vector<std::int32_t>(data.begin() + offsets[size_t(e)], data.begin() + offsets[size_t(e) + 1]);
    };
    auto& F = faces.back();
    auto& o = owner.back();
    auto& nb = neighbour.back();
    if (type == CGNS_ENUMV(NGON_n) && (flags & 7)) {
        // An empty list marks the first face section. Its order is kept as the face numbering.
        if (F.empty()) {
            Debug(session) << "CGNS:       - adding " << count << " mesh faces";
            F.reserve(size_t(count));
            for (std::int64_t e = 0; e < count; ++e) {
                auto f = element(e);
                for (auto& p : f) --p;
                F.push_back(std::move(f));
            }
        } else {
            auto firstFace = element(0);
            for (auto& p : firstFace) --p;
            // The comparison is exact, including the starting point and the winding. A section
            // whose first face is not found this way is passed over without a patch.
            const auto found = std::find(F.begin(), F.end(), firstFace);
            if (found == F.end()) return true;
            const std::int64_t i = found - F.begin();
            // Only the first face is looked up; the rest are taken to follow it in the mesh. With
            // 100 faces and a match at index 90, a section of 10 fits and one of 11 is refused.
            if (i + count > std::int64_t(F.size())) {
                Error(session) << "CGNS: The patch section \"" << name << "\" reaches beyond the " << F.size()
                               << " mesh faces.";
                return false;
            }
            Debug(session) << "CGNS:       - patch \"" << name << "\" (" << count << " faces starting at " << i << ")";
            Patch patch;
            patch.name = name;
            patch.startFace = std::int32_t(i);
            patch.nFaces = std::int32_t(count);
            patches.back().push_back(patch);
            ++patchCount;
            for (std::int64_t f = i; f < std::int64_t(nb.size()); ++f)
                if (nb[size_t(f)] >= 0 && size_t(f) < o.size()) o[size_t(f)] = nb[size_t(f)];
            // OpenFOAM keeps neighbours for internal faces only, and these precede the patches.
            // Cutting only when the list is longer leaves it ending at the lowest patch start,
            // whichever patch section comes first.
            if (std::int64_t(nb.size()) > i) nb.resize(size_t(i));
        }
    } else if (type == CGNS_ENUMV(NFACE_n) && (flags & 0xF)) {
        Debug(session) << "CGNS:       - adding " << count << " mesh cells";
        // Face numbers reach at most the faces read (or, before them, the references given).
        const std::int64_t limit = F.empty() ? std::int64_t(data.size()) : std::int64_t(F.size());
        cells = 0;
        for (std::int64_t e = 0; e < count; ++e, ++cells) {
            for (cgsize_t k = offsets[size_t(e)]; k < offsets[size_t(e) + 1]; ++k) {
                // NFACE_n gives a face a negative number when its normal points into the cell. The
                // sign is dropped, because ownership here goes by the order of the cells.
                const std::int64_t f = std::abs(std::int64_t(data[size_t(k)]));
                if (f < 1 || f > limit) {
                    Error(session) << "CGNS: Cell " << e + 1 << " of the section \"" << name << "\" refers to face " << f
                                   << ", but the zone has " << limit << " faces.";
                    return false;
                }
                // The lists grow to the highest face number met so far, with -1 for a side not yet
                // taken.
                if (std::int64_t(o.size()) < f) o.resize(size_t(f), -1);
                if (std::int64_t(nb.size()) < f) nb.resize(size_t(f), -1);
                // The first cell to name a face becomes its owner, the second its neighbour. Cells
                // are visited in ascending order, so if cells 0 and 3 share face 7, entry 6 gets
                // owner 0 and neighbour 3.
                if (o[size_t(f - 1)] < 0) {
                    o[size_t(f - 1)] = cells;
                } else if (nb[size_t(f - 1)] >= 0) {
                    Warning(session) << "Face #" << f << " in CGNS mesh has more than 2 adjacent cells!";
                    return false;
                } else {
                    nb[size_t(f - 1)] = cells;
                }
            }
        }
    }
    return true;
}

// Sorts the collected faces into OpenFOAM order, internal faces first and then patch by patch, and
// converts the 1-based cell numbers to 0-based ones. The last region's face lists must be empty on
// entry, as patch starts are positions in the sorted records.
void CGNSFile::assembleFaces(const FaceRegistry& registry)
{
    struct Record
    {
        // Points at the key inside the registry, which saves copying the lists while sorting; the
        // registry must stay unchanged until the faces are written out.
        const std::vector<std::int32_t>* points;
        std::int32_t owner, other;
    };
    std::vector<Record> records;
    records.reserve(registry.size());
    auto& regionPatches = patches.back();
    // Cell faces that neither a second cell nor a patch section claims gather in "defaultFaces".
    const std::int32_t unclaimed = -std::int32_t(regionPatches.size()) - 1;
    bool anyUnclaimed = false;
    for (const auto& [key, sides] : registry) {
        std::int32_t other = sides.second;
        // An owner without another side is a boundary face that no section names.
        if (other == 0 && sides.first != 0) {
            other = unclaimed;
            anyUnclaimed = true;
        }
        records.push_back({&key, sides.first, other});
    }
    if (anyUnclaimed) {
        Patch patch;
        patch.name = "defaultFaces";
        patch.startFace = -1;
        patch.nFaces = 0;
        regionPatches.push_back(patch);
    }
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        const bool aInside = a.other >= 0, bInside = b.other >= 0;
        // Internal faces go by owner, then neighbour, the upper-triangular order OpenFOAM expects.
        if (aInside != bInside) return aInside;
        if (aInside) return a.owner != b.owner ? a.owner < b.owner : a.other < b.other;
        // Patch marks are negative, so descending order puts patch 1 (-1) before patch 2 (-2).
        // Each patch thus becomes one contiguous run that a start and a count can describe.
        if (a.other != b.other) return a.other > b.other;
        return a.owner < b.owner;
    });
    // Internal faces lead after the sort, so this count is also the index of the first patch face
    // and the final length of the neighbour list.
    size_t internal = 0;
    for (const auto& r : records) internal += r.other > 0;
    auto& F = faces.back();
    auto& o = owner.back();
    auto& nb = neighbour.back();
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        F.push_back(*r.points);
        o.push_back(r.owner - 1);
        if (i < internal) {
            nb.push_back(r.other - 1);
        } else if (r.other < 0 && size_t(-r.other) <= regionPatches.size()) {
            // Mark -p belongs to patch p, stored at index p - 1, so -1 leads to entry 0.
            auto& p = regionPatches[size_t(-r.other - 1)];
            // The first face met gives the start; since the run is contiguous, counting the others
            // is enough.
            if (p.startFace == -1) p.startFace = std::int32_t(i);
            ++p.nFaces;
        }
    }
    // A patch section whose faces all went elsewhere keeps no faces.
    for (auto& p : regionPatches)
        if (p.startFace == -1) p.startFace = std::int32_t(F.size());
}

}  // namespace DUVA
