#pragma once
// Measured extents of mesh patches about a frame: counts, areas, centre and the ranges of radius,
// axial position and the rotated coordinates. A fresh record has empty ranges (+inf, -inf), so
// the first point or record combined into it sets them.
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace DUVA {

struct simpleGeometryExtents
{
    using Range = std::array<double, 2>;  // min, max
    static constexpr Range empty() { return {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}; }

    std::int64_t count = 0;
    double area = 0;
    std::array<double, 3> areaVector{};
    std::array<double, 3> centre{};
    Range radius = empty();
    Range axial = empty();
    Range x = empty();
    Range y = empty();
    Range z = empty();
};

struct GeometryExtents
{
    simpleGeometryExtents total;
    std::map<std::string, simpleGeometryExtents> patches;
};

}  // namespace DUVA
