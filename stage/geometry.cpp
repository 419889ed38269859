/*
 * Does the arithmetic of upright rectangles and affine maps. An empty rectangle covers nothing, so
 * it drops out of unions and maps to an empty one.
 */
#include "stage/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace latchwick {
namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

Rect between(float left, float top, float right, float bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

Rect Rect::intersected(const Rect& other) const {
    const Rect common = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                std::min(bottom(), other.bottom()));
    // Rectangles that do not meet would give negative measures; they become the zero rectangle
    // instead.
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // Without these two tests a default rectangle would stretch the union to the point 0, 0.
    if (empty()) return other;
    if (other.empty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::roundedOut() const {
    return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Matrix Matrix::rotation(float degrees) {
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::skewing(float xDegrees, float yDegrees) {
    // The x angle leans the vertical axis: 45 and 0 take (0, 10) to about (10, 10).
    return {1, std::tan(radians(yDegrees)), std::tan(radians(xDegrees)), 1, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = (*this)(Point{inner.e, inner.f});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::operator()(const Rect& r) const {
    if (r.empty()) return {};
    // An affine map keeps the centre, and absolute factors give the box's size whatever the signs.
    // A 10 by 20 rectangle turned by 90 degrees becomes 20 by 10.
    const Point centre = (*this)(r.centre());
    const float width = std::abs(a) * r.width + std::abs(c) * r.height;
    const float height = std::abs(b) * r.width + std::abs(d) * r.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverse() const {
    constexpr float flat = 1e-6F;
    const float det = a * d - b * c;
    // Not a number fails every comparison, so it needs the isfinite test. Scaling both axes by
    // 0.0005 gives a determinant of 2.5e-7, too flat to invert.
    if (!std::isfinite(det) || std::abs(det) < flat) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

float Matrix::magnification() const {
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

}  // namespace latchwick
