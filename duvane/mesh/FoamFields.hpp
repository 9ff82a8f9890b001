#pragma once
// The internal field of an OpenFOAM volume field file, after its header: uniform or non-uniform,
// ASCII or binary. Each returns an empty list on any failure.
#include <istream>
#include <vector>

#include "mesh/RegionMesh.hpp"

namespace DUVA {

template <class T>
std::vector<T> readFieldA(std::istream& in, int cells);
template <class T>
std::vector<T> readFieldB(std::istream& in, int cells);

extern template std::vector<double> readFieldA<double>(std::istream&, int);
extern template std::vector<RegionMesh::Point> readFieldA<RegionMesh::Point>(std::istream&, int);
extern template std::vector<double> readFieldB<double>(std::istream&, int);
extern template std::vector<RegionMesh::Point> readFieldB<RegionMesh::Point>(std::istream&, int);

}  // namespace DUVA
