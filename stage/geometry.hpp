#pragma once

#include <optional>

namespace latchwick {

struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    /// Also when a measure is not a number.
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    /// The smallest rectangle of whole numbers that holds this one.
    Rect roundedOut() const;
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect stageRect{0, 0, 800, 480};

/// An affine map, with SVG's letters: x' = ax + cy + e, y' = bx + dy + f. Angles are in degrees.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(float degrees);
    static Matrix skewing(float xDegrees, float yDegrees);

    /// `inner` acts first.
    Matrix operator*(const Matrix& inner) const;
    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The upright box round the mapped rectangle.
    Rect operator()(const Rect& r) const;
    std::optional<Matrix> inverse() const;
    /// How much the longer of the two axes is stretched.
    float magnification() const;
    bool operator==(const Matrix&) const = default;
};

}  // namespace latchwick
