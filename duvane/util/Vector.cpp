// Vector and matrix helpers.
#include "util/Vector.hpp"

#include <cmath>
#include <cstdlib>

using Vec = std::array<double, 3>;
using Mat = std::array<std::array<double, 3>, 3>;

int gcd(int a, int b)
{
    // Counts are never negative; magnitudes keep the loop finite for any operands.
    long x = std::labs(static_cast<long>(a));
    long y = std::labs(static_cast<long>(b));
    // The loop alone would already turn 0 and 5 into 5; this branch is needed for two zeros, where
    // the loop would end with 0 instead of the promised 1.
    if (x == 0)
        return y == 0 ? 1 : static_cast<int>(y);
    // Euclid by remainders: the same result as repeated subtraction, without its linear run time.
    while (y != 0) {
        // The operands need no ordering first: 12 and 18 become 18 and 12, then 12 and 6, then 6
        // and 0, giving 6.
        const long r = x % y;
        x = y;
        y = r;
    }
    return static_cast<int>(x);
}

int gcd(std::vector<int> values)
{
    if (values.empty())
        return 1;
    if (values.size() == 1)
        return values[0];
    // Folds from the left, so a leading pair of zeros counts as 1 and holds the result there: {0,
    // 0, 4} gives 1, while {0, 4} gives 4.
    int result = gcd(values[0], values[1]);
    for (std::size_t i = 2; i < values.size(); ++i)
        result = gcd(result, values[i]);
    return result;
}

double dot(Vec a, Vec b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec cross(Vec a, Vec b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double normalize(Vec& v)
{
    const double length = std::sqrt(v[2] * v[2] + (v[0] * v[0] + v[1] * v[1]));
    if (length == 0)
        return 0;
    // The division is done before its result is judged, so v is overwritten even when 0 is
    // returned for a non-finite component; only a zero length leaves v as it was.
    bool finite = true;
    for (double& c : v) {
        c /= length;
        finite = finite && std::isfinite(c);
    }
    return finite ? length : 0;
}

Mat identityMatrix() { return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; }

Mat T(Mat m)
{
    Mat t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t[i][j] = m[j][i];
    return t;
}

Mat rotationMatrix(const Vec& a, double c, double s)
{
    const double x = a[0], y = a[1], z = a[2], e = 1 - c;
    return {{{x * x * e + c, x * y * e - z * s, x * z * e + y * s},
             {x * y * e + z * s, y * y * e + c, y * z * e - x * s},
             {x * z * e - y * s, y * z * e + x * s, z * z * e + c}}};
}

Mat cylindricalRotationMatrix(Vec n)
{
    if (normalize(n) == 0)
        return identityMatrix();
    // Along z the divisor r below would be 0. With n[2] = 1 this gives the identity, with -1 a
    // half turn about x, diag(1, -1, -1).
    if (std::fabs(n[2]) == 1)
        return rotationMatrix({1, 0, 0}, n[2], 0);
    const double r = std::sqrt(n[1] * n[1] + n[0] * n[0]);
    // The axis is z cross n scaled to unit length, with cosine n[2] and sine r: n = (1, 0, 0)
    // turns about y by a quarter turn.
    return rotationMatrix({-n[1] / r, n[0] / r, 0}, n[2], r);
}

Mat eulerRotationMatrix(const Vec& angles)
{
    const double toRadians = 3.14159265359 / 180;
    const double alpha = angles[0] * toRadians, beta = angles[1] * toRadians, gamma = angles[2] * toRadians;
    const Mat r1 = rotationMatrix({0, 0, 1}, std::cos(alpha), std::sin(alpha));
    // Column 1 of r1 is the y axis after the first turn, and column 2 of m below is the z axis
    // after two, so each turn is about an already turned axis and multiplies from the left.
    const Mat r2 = rotationMatrix({r1[0][1], r1[1][1], r1[2][1]}, std::cos(beta), std::sin(beta));
    const Mat m = r2 * r1;
    const Mat r3 = rotationMatrix({m[0][2], m[1][2], m[2][2]}, std::cos(gamma), std::sin(gamma));
    return r3 * m;
}

Mat operator*(const Mat& a, const Mat& b)
{
    Mat p;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return p;
}

Vec operator*(const Mat& m, const Vec& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Vec operator*(double s, const Vec& v) { return {s * v[0], s * v[1], s * v[2]}; }
Vec operator*(const Vec& v, double s) { return {v[0] * s, v[1] * s, v[2] * s}; }
Vec operator+(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec operator-(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
