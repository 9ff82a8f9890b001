// Vector and matrix helpers, rotations and gcd.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "util/Vector.hpp"

namespace {

using V = std::array<double, 3>;
using M = std::array<std::array<double, 3>, 3>;

void expectNear(const V& got, const V& expected, double tolerance = 1e-12)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], expected[i], tolerance) << "component " << i;
}

void expectNear(const M& got, const M& expected, double tolerance = 1e-12)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(got[i][j], expected[i][j], tolerance) << "element " << i << "," << j;
}

// Written out by hand, so that identityMatrix() can itself be tested against it.
const M I = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

} // namespace

TEST(Vector, Gcd)
{
    const struct
    {
        int a, b, result;
    } pairs[] = {{0, 0, 1}, {0, 5, 5}, {5, 0, 5}, {12, 18, 6}, {18, 12, 6}, {7, 7, 7}, {17, 5, 1}, {1, 2147483647, 1}};
    for (const auto& c : pairs)
        EXPECT_EQ(gcd(c.a, c.b), c.result) << c.a << "," << c.b;
    // Negative operands are no counts; the call still returns.
    gcd(-4, 6);
    // The smallest int is built by subtraction because 2147483648 does not fit an int literal.
    // Neither result is checked; reaching the next line is the test.
    gcd(-2147483647 - 1, 0);

    EXPECT_EQ(gcd(std::vector<int>{}), 1);
    // A single element is returned as it stands, so this 0 does not become 1 as gcd(0, 0) does.
    EXPECT_EQ(gcd(std::vector<int>{0}), 0);
    EXPECT_EQ(gcd(std::vector<int>{9}), 9);
    EXPECT_EQ(gcd(std::vector<int>{12, 18}), 6);
    EXPECT_EQ(gcd(std::vector<int>{12, 18, 8}), 2);
    // The first pair gives 1, and gcd(1, 4) keeps it there.
    EXPECT_EQ(gcd(std::vector<int>{0, 0, 4}), 1);
}

TEST(Vector, DotCrossAndArithmetic)
{
    const V x = {1, 0, 0}, y = {0, 1, 0}, z = {0, 0, 1};
    // Small whole numbers are exact in a double, so equality needs no tolerance: 4 + 10 + 18 = 32.
    EXPECT_EQ(dot({1, 2, 3}, {4, 5, 6}), 32);
    EXPECT_EQ(cross(x, y), z);
    EXPECT_EQ(cross(y, z), x);
    EXPECT_EQ(cross({1, 2, 3}, {4, 5, 6}), (V{-3, 6, -3}));
    EXPECT_EQ((V{1, 2, 3} + V{4, 5, 6}), (V{5, 7, 9}));
    EXPECT_EQ((V{1, 2, 3} - V{4, 5, 6}), (V{-3, -3, -3}));
    EXPECT_EQ((2.0 * V{1, 2, 3}), (V{2, 4, 6}));
    EXPECT_EQ((V{1, 2, 3} * 0.5), (V{0.5, 1, 1.5}));
}

TEST(Vector, Normalize)
{
    V zero = {0, 0, 0};
    // A zero vector reports 0 and must stay unchanged, not turn into NaN through 0 / 0.
    EXPECT_EQ(normalize(zero), 0);
    EXPECT_EQ(zero, (V{0, 0, 0}));

    V v = {3, 4, 0};
    EXPECT_EQ(normalize(v), 5);
    expectNear(v, {0.6, 0.8, 0}, 1e-15);

    // Divided, but reported as failed: inf / inf is no number.
    V infinite = {std::numeric_limits<double>::infinity(), 0, 0};
    EXPECT_EQ(normalize(infinite), 0);
    EXPECT_TRUE(std::isnan(infinite[0]));

    // One NaN makes the length NaN. That is not equal to 0, so only the check after the division
    // catches it.
    V withNaN = {1, std::numeric_limits<double>::quiet_NaN(), 0};
    EXPECT_EQ(normalize(withNaN), 0);
}

TEST(Vector, MatrixProductsAndTranspose)
{
    // Not symmetric on purpose: swapped indices would show in the results below.
    const M a = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}};
    EXPECT_EQ(identityMatrix(), I);
    EXPECT_EQ(T(T(a)), a);
    // Transposing twice would also pass if T did nothing; this element, a[1][0], shows that it
    // moves entries.
    EXPECT_EQ(T(a)[0][1], 4);
    EXPECT_EQ(a * identityMatrix(), a);
    EXPECT_EQ(identityMatrix() * a, a);
    const M b = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};
    // On the right b swaps the first two columns of a. Multiplied in the wrong order it would swap
    // rows, and the first row would be 4, 5, 6.
    EXPECT_EQ(a * b, (M{{{2, 1, 3}, {5, 4, 6}, {8, 7, 10}}}));
    EXPECT_EQ((a * V{1, 0, -1}), (V{-2, -2, -3}));
}

TEST(Vector, RotationMatrix)
{
    // Zero angle is the identity for any axis, unit or not.
    for (const V& axis : {V{1, 0, 0}, V{0.6, 0.8, 0}, V{3, -2, 7}})
        EXPECT_EQ(rotationMatrix(axis, 1, 0), I);

    // A quarter turn about z takes x to y (right-handed).
    const M r = rotationMatrix({0, 0, 1}, 0, 1);
    expectNear(r * V{1, 0, 0}, {0, 1, 0});
    expectNear(r * V{0, 1, 0}, {-1, 0, 0});

    // A third of a turn about the diagonal cycles the axes.
    const double k = 1 / std::sqrt(3.0);
    const M d = rotationMatrix({k, k, k}, std::cos(2 * M_PI / 3), std::sin(2 * M_PI / 3));
    expectNear(d * V{1, 0, 0}, {0, 1, 0});
    // A rotation times its transpose is the identity, which fails if the axis is not of unit
    // length.
    expectNear(d * T(d), I);
}

TEST(Vector, CylindricalRotationMatrix)
{
    EXPECT_EQ(cylindricalRotationMatrix({0, 0, 5}), I);
    // A zero axis has no direction, so no rotation is applied.
    EXPECT_EQ(cylindricalRotationMatrix({0, 0, 0}), I);
    // The axis opposite to z has no unique rotation; a half turn about x is the one chosen, and
    // zero tolerance demands it exactly.
    expectNear(cylindricalRotationMatrix({0, 0, -1}), {{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}}, 0);

    const V axes[] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {0.3, -2, -0.5}, {-1, 0, 1e-9}};
    for (V axis : axes) {
        const M r = cylindricalRotationMatrix(axis);
        // The rotation takes z onto the unit axis, so the loop's own copy is scaled before the
        // comparison.
        normalize(axis);
        expectNear(r * V{0, 0, 1}, axis);
        expectNear(r * T(r), I);
    }
    expectNear(cylindricalRotationMatrix({1, 0, 0}) * V{0, 0, 1}, {1, 0, 0}, 0);
}

TEST(Vector, EulerRotationMatrix)
{
    EXPECT_EQ(eulerRotationMatrix({0, 0, 0}), I);

    const V rotated = eulerRotationMatrix({90, 0, 0}) * V{1, 0, 0};
    // The default tolerance of 1e-12 is wide enough for the residue pinned down below.
    expectNear(rotated, {0, 1, 0});
    // The stored pi leaves a residue, about -1.04e-13, not 0.
    EXPECT_NEAR(rotated[0], std::cos(3.14159265359 / 2), 1e-20);
    // Fails if the constant in Vector.cpp is given more digits, which would change the matrices
    // slightly.
    EXPECT_LT(rotated[0], -1e-13);

    // Rz(a) Ry(b) Rz(c) in fixed axes.
    const double toRad = 3.14159265359 / 180;
    const double a = 30, b = 45, c = 60;
    const M rz1 = rotationMatrix({0, 0, 1}, std::cos(a * toRad), std::sin(a * toRad));
    const M ry = rotationMatrix({0, 1, 0}, std::cos(b * toRad), std::sin(b * toRad));
    const M rz2 = rotationMatrix({0, 0, 1}, std::cos(c * toRad), std::sin(c * toRad));
    // Turning about the moved axes z, y', z'' equals the fixed-axis product with the first angle
    // leftmost; three different angles reveal a swapped order.
    expectNear(eulerRotationMatrix({a, b, c}), rz1 * ry * rz2);
}
