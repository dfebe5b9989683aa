#include "ColourVision.h"

#include "AnomalyMatrices.h"
#include "Contrast.h"
#include "SrgbTransfer.h"

#include <algorithm>

namespace tinctara {
namespace {

using Vector = std::array<double, 3>;
using Matrix = anomaly::Matrix;

constexpr Vector Apply(const Matrix &m, const Vector &v) {
    Vector out{};
    for (int i = 0; i < 3; ++i) {
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
    return out;
}

constexpr Matrix Product(const Matrix &a, const Matrix &b) {
    Matrix out{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
        }
    }
    return out;
}

constexpr Vector Cross(const Vector &u, const Vector &v) {
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

constexpr double Dot(const Vector &u, const Vector &v) {
    return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

constexpr Matrix Inverse(const Matrix &m) {
    // The adjugate's rows are the cross products of the matrix's columns.
    const Vector c0{m[0][0], m[1][0], m[2][0]};
    const Vector c1{m[0][1], m[1][1], m[2][1]};
    const Vector c2{m[0][2], m[1][2], m[2][2]};
    const Vector r0 = Cross(c1, c2);
    const Vector r1 = Cross(c2, c0);
    const Vector r2 = Cross(c0, c1);
    const double determinant = Dot(c0, r0);
    Matrix out{r0, r1, r2};
    for (Vector &row : out) {
        for (double &x : row) {
            x /= determinant;
        }
    }
    return out;
}

// Linear sRGB to CIE XYZ as IEC 61966-2-1 tabulates it, and XYZ to the cone responses of Smith
// and Pokorny (1975), the cone model of Viénot, Brettel and Mollon.
constexpr Matrix XyzFromRgb{
    {{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};
constexpr Matrix LmsFromXyz{
    {{0.15514, 0.54312, -0.03286}, {-0.15514, 0.45684, 0.03286}, {0, 0, 0.01608}}};
constexpr Matrix LmsFromRgb = Product(LmsFromXyz, XyzFromRgb);
constexpr Matrix RgbFromLms = Inverse(LmsFromRgb);

constexpr Vector WhiteLms = Apply(LmsFromRgb, {1, 1, 1});
constexpr Vector BlueLms = Apply(LmsFromRgb, {0, 0, 1});
// The monochromatic anchors of the tritan half-planes, from the CIE 1931 colour matching
// functions at 485 nm and 660 nm.
constexpr Vector Anchor485Lms = Apply(LmsFromXyz, {0.0580, 0.1693, 0.6162});
constexpr Vector Anchor660Lms = Apply(LmsFromXyz, {0.1649, 0.0610, 0.0000});

// In linear RGB: the missing cone's response replaced by the one that puts the colour on the
// plane through black with the normal, so that the other two cones' responses stay.
constexpr Matrix ProjectionInRgb(Cone missing, const Vector &normal) {
    const auto cone = static_cast<int>(missing);
    Matrix projection{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int j = 0; j < 3; ++j) {
        projection[cone][j] = j == cone ? 0 : -normal[j] / normal[cone];
    }
    return Product(RgbFromLms, Product(projection, LmsFromRgb));
}

// Viénot, Brettel and Mollon: one plane through black, white and the blue primary (so also
// yellow), which both colours keep for protanopes and deuteranopes.
constexpr Vector ProtanDeutanPlane = Cross(WhiteLms, BlueLms);
constexpr Matrix ProtanopiaMatrix = ProjectionInRgb(Cone::L, ProtanDeutanPlane);
constexpr Matrix DeuteranopiaMatrix = ProjectionInRgb(Cone::M, ProtanDeutanPlane);

// Brettel, Viénot and Mollon: two half-planes meeting on the neutral axis, one through 485 nm and
// one through 660 nm. A colour goes onto the one on its side of the plane through the neutral
// axis and the S cone's axis, on which the projection runs.
constexpr Matrix Tritanopia485Matrix = ProjectionInRgb(Cone::S, Cross(WhiteLms, Anchor485Lms));
constexpr Matrix Tritanopia660Matrix = ProjectionInRgb(Cone::S, Cross(WhiteLms, Anchor660Lms));
constexpr Vector TritanSeparationLms = Cross(WhiteLms, {0, 0, 1});
// The separation's normal in linear RGB, pointing to the 485 nm side.
constexpr Vector TritanSeparationRgb = [] {
    const double side = Dot(TritanSeparationLms, Anchor485Lms) >= 0 ? 1 : -1;
    Vector normal{};
    for (int j = 0; j < 3; ++j) {
        normal[j] = side * (TritanSeparationLms[0] * LmsFromRgb[0][j] +
                            TritanSeparationLms[1] * LmsFromRgb[1][j] +
                            TritanSeparationLms[2] * LmsFromRgb[2][j]);
    }
    return normal;
}();

Vector LinearRgb(Rgb colour) {
    return {LinearChannel(colour.red), LinearChannel(colour.green), LinearChannel(colour.blue)};
}

// The component whose encoded value lies nearest: out-of-gamut results are clipped to the cube,
// as a display would show them. A search among the linear values half-way between neighbouring
// components, made at the first use, in place of a power a channel.
int EncodedChannel(double linear) {
    static const std::array<double, 255> halfWays = [] {
        std::array<double, 255> table{};
        for (size_t i = 0; i < table.size(); ++i) {
            table[i] = SrgbLinear((static_cast<double>(i) + 0.5) / 255);
        }
        return table;
    }();
    // NaN, which no matrix here gives, would count as black.
    return static_cast<int>(std::upper_bound(halfWays.begin(), halfWays.end(), linear) -
                            halfWays.begin());
}

Rgb EncodedRgb(const Vector &linear) {
    return {EncodedChannel(linear[0]), EncodedChannel(linear[1]), EncodedChannel(linear[2])};
}

const anomaly::Severities &AnomalyMatrices(Cone shifted) {
    switch (shifted) {
    case Cone::L:
        return anomaly::Protanomaly;
    case Cone::M:
        return anomaly::Deuteranomaly;
    case Cone::S:
        break;
    }
    return anomaly::Tritanomaly;
}

// Between two tabulated severities, the matrix in proportion, as the paper interpolates.
Matrix AnomalyMatrix(Cone shifted, double severity) {
    const anomaly::Severities &table = AnomalyMatrices(shifted);
    const double place = std::clamp(severity, 0.0, 1.0) * 10;
    const int below = std::min(static_cast<int>(place), 9);
    const double share = place - below;
    Matrix m{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            m[i][j] = table[below][i][j] * (1 - share) + table[below + 1][i][j] * share;
        }
    }
    return m;
}

} // namespace

Rgb SimulateDichromacy(Cone missing, Rgb colour) {
    const Vector linear = LinearRgb(colour);
    switch (missing) {
    case Cone::L:
        return EncodedRgb(Apply(ProtanopiaMatrix, linear));
    case Cone::M:
        return EncodedRgb(Apply(DeuteranopiaMatrix, linear));
    case Cone::S:
        break;
    }
    return EncodedRgb(Apply(
        Dot(TritanSeparationRgb, linear) >= 0 ? Tritanopia485Matrix : Tritanopia660Matrix, linear));
}

Rgb SimulateAnomaly(Cone shifted, double severity, Rgb colour) {
    return EncodedRgb(Apply(AnomalyMatrix(shifted, severity), LinearRgb(colour)));
}

Rgb SimulateAchromatopsia(Rgb colour) {
    const int grey = EncodedChannel(RelativeLuminance(colour));
    return {grey, grey, grey};
}

Rgb SimulateVision(Vision vision, Rgb colour) {
    switch (vision) {
    case Vision::Normal:
        return colour;
    case Vision::Protanopia:
        return SimulateDichromacy(Cone::L, colour);
    case Vision::Protanomaly:
        return SimulateAnomaly(Cone::L, AnomalySeverity, colour);
    case Vision::Deuteranopia:
        return SimulateDichromacy(Cone::M, colour);
    case Vision::Deuteranomaly:
        return SimulateAnomaly(Cone::M, AnomalySeverity, colour);
    case Vision::Tritanopia:
        return SimulateDichromacy(Cone::S, colour);
    case Vision::Tritanomaly:
        return SimulateAnomaly(Cone::S, AnomalySeverity, colour);
    case Vision::Achromatopsia:
        break;
    }
    return SimulateAchromatopsia(colour);
}

double ContrastRatioAsSeen(Vision vision, Rgb one, Rgb other) {
    return ContrastRatio(SimulateVision(vision, one), SimulateVision(vision, other));
}

} // namespace tinctara
