#pragma once

#include <array>
#include <iosfwd>
#include <vector>

#include "platform/painter.hpp"

namespace latchwick {

/// Writes pictures of the stage, with a marker for the finger, as an uncompressed YUV4MPEG2 video.
class Film {
public:
    /// Half the stage's rate: enough to follow, at half the cost.
    static constexpr int framesPerSecond = 12;

    explicit Film(std::ostream& out);

    void shoot(const Clip& root, Point finger, bool down);

private:
    static constexpr int width = 640;
    static constexpr int height = 384;

    /// Converts this part of the canvas, with the marker over it.
    void convert(const Rect& area);
    std::array<float, 3> colourAt(int x, int y) const;
    Rect markerArea() const;

    std::ostream& out_;
    Painter painter_{width, height};
    std::vector<char> planes_;
    Point marker_;
    bool down_ = false;
};

}  // namespace latchwick
