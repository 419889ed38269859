/*
 * Paints the stage, lays a marker for the finger over it and streams the pictures as planar YUV
 * with halved colour resolution. The constructor writes the stream header, and each shoot then
 * appends one complete frame. planes_ lives on between shots, so just the areas that the painter
 * returns and those the marker leaves or enters are converted again. The marker is blended in by
 * colourAt and never drawn into the painter's pixels.
 */
#include "tools/record/film.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace latchwick {
namespace {

constexpr float markerRadius = 15;  // pixels

float coverage(float distance, float radius) {
    return std::clamp(radius - distance + 0.5F, 0.F, 1.F);
}

// Truncates, so callers add 0.5 to round. The step through int matters where char is signed:
// converting a float above 127 directly would be undefined.
char level(float value) {
    return static_cast<char>(static_cast<int>(value));
}

}  // namespace

// 640 * 384 bytes of brightness, then two colour planes of a quarter of that: 368640 bytes in all.
Film::Film(std::ostream& out) : out_(out), planes_(width * height * 3 / 2) {
    out_ << "YUV4MPEG2 W" << width << " H" << height << " F" << framesPerSecond << ":1 Ip A1:1 C420jpeg\n";
}

// Must reach at least as far as the cutoff in colourAt, or traces of the old ring would stay in
// planes_.
Rect Film::markerArea() const {
    return Rect{marker_.x, marker_.y, 1, 1}.grown(markerRadius + 3);
}

void Film::shoot(const Clip& root, Point finger, bool down) {
    const Rect changed = painter_.paint(root);
    // Taken before marker_ moves, so that the place it leaves is restored. The conversion waits
    // until marker_ and down_ are both new.
    const Rect markerBefore = markerArea();
    marker_ = Matrix::scaling(width / stageRect.width, height / stageRect.height)(finger);
    down_ = down;
    for (const Rect& area : {changed, markerBefore, markerArea()}) convert(area);
    out_ << "FRAME\n";
    out_.write(planes_.data(), std::ssize(planes_));
}

/// The marker is a white ring with a dark edge, and filled while the finger is down.
std::array<float, 3> Film::colourAt(int x, int y) const {
    const std::uint32_t pixel = painter_.pixels()[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
    std::array colour{static_cast<float>((pixel >> 16U) & 255U), static_cast<float>((pixel >> 8U) & 255U),
                      static_cast<float>(pixel & 255U)};
    const Point offset = Point{static_cast<float>(x), static_cast<float>(y)} - marker_;
    if (std::max(std::abs(offset.x), std::abs(offset.y)) > markerRadius + 2) return colour;

    const float distance = std::hypot(offset.x, offset.y);
    // At distance 13.5 dark and light are both 1, which gives white; at 16 dark is 1 and light 0,
    // which gives black. At the centre light is 0.1, or 0.6 while the finger is down.
    const float inside = coverage(distance, markerRadius - 3);
    const float dark = coverage(distance, markerRadius + 1.5F) - inside;
    const float light = coverage(distance, markerRadius) - inside * (down_ ? 0.4F : 0.9F);
    for (float& channel : colour) channel = std::lerp(channel * (1 - dark), 255.F, light);
    return colour;
}

void Film::convert(const Rect& area) {
    // Colour is kept once for every square of four pixels. The weights are those of BT.601.
    const Rect squares = Matrix::scaling(0.5F, 0.5F)(area.intersected({0, 0, width, height})).roundedOut();
    char* const luma = planes_.data();
    char* const blue = luma + std::ptrdiff_t{width} * height;
    char* const red = blue + std::ptrdiff_t{width} * height / 4;
    for (auto row = static_cast<int>(squares.y); row < std::min(height / 2, static_cast<int>(squares.bottom()));
         ++row) {
        for (auto column = static_cast<int>(squares.x); column < std::min(width / 2, static_cast<int>(squares.right()));
             ++column) {
            float u = 0;
            float v = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const int x = 2 * column + corner % 2;
                const int y = 2 * row + corner / 2;
                const auto [r, g, b] = colourAt(x, y);
                luma[y * width + x] = level(16.5F + 0.257F * r + 0.504F * g + 0.098F * b);
                u += -0.148F * r - 0.291F * g + 0.439F * b;
                v += 0.439F * r - 0.368F * g - 0.071F * b;
            }
            // u and v are sums over four pixels, hence the division. Their weights add up to zero,
            // so any grey gives 128.
            blue[row * width / 2 + column] = level(128.5F + u / 4);
            red[row * width / 2 + column] = level(128.5F + v / 4);
        }
    }
}

}  // namespace latchwick
