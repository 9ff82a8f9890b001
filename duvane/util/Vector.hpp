#pragma once
// Small linear algebra of 3-vectors and row-major 3x3 matrices, rotations, gcd of counts.
#include <array>
#include <vector>

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<std::array<double, 3>, 3>;

// gcd(0, 0) is 1; operands are counts (negative ones are taken by their magnitude).
int gcd(int a, int b);
// 1 for an empty list, the element itself for one element.
int gcd(std::vector<int> values);

double dot(std::array<double, 3> a, std::array<double, 3> b);
std::array<double, 3> cross(std::array<double, 3> a, std::array<double, 3> b);
// Scales v to unit length in place; returns its former length (0 when it was 0 or turned non-finite).
double normalize(std::array<double, 3>& v);

std::array<std::array<double, 3>, 3> identityMatrix();
std::array<std::array<double, 3>, 3> T(std::array<std::array<double, 3>, 3> m);

// Right-handed rotation about the unit axis by the angle of cosine c and sine s (Rodrigues).
std::array<std::array<double, 3>, 3> rotationMatrix(const std::array<double, 3>& axis, double c, double s);
// Rotation that takes the z axis onto axis.
std::array<std::array<double, 3>, 3> cylindricalRotationMatrix(std::array<double, 3> axis);
// Rotation from proper Euler angles z, y', z'' in degrees.
std::array<std::array<double, 3>, 3> eulerRotationMatrix(const std::array<double, 3>& angles);

std::array<std::array<double, 3>, 3> operator*(const std::array<std::array<double, 3>, 3>& a,
                                               const std::array<std::array<double, 3>, 3>& b);
std::array<double, 3> operator*(const std::array<std::array<double, 3>, 3>& m, const std::array<double, 3>& v);
std::array<double, 3> operator*(double s, const std::array<double, 3>& v);
std::array<double, 3> operator*(const std::array<double, 3>& v, double s);
std::array<double, 3> operator+(const std::array<double, 3>& a, const std::array<double, 3>& b);
std::array<double, 3> operator-(const std::array<double, 3>& a, const std::array<double, 3>& b);
