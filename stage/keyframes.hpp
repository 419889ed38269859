#pragma once

#include <cstdint>
#include <span>

#include "stage/geometry.hpp"

namespace latchwick {

/// How a layer departs from the way it was drawn.
struct Pose {
    float x = 0;
    float y = 0;
    float turn = 0;
    float scaleX = 1;
    float scaleY = 1;
    float skewX = 0;
    float skewY = 0;
    float opacity = 1;

    Matrix about(Point pivot) const;
};

enum class Easing : std::uint8_t { smooth, linear, in, out, step };

/// How far a motion has come when `time` of it, from 0 to 1, has passed.
float ease(Easing easing, float time);

struct Keyframe {
    int frame = 1;
    Pose pose;
    Easing easing = Easing::smooth;  ///< of the way from the key before
};

/// The keys are in the order of their frames; the first and the last hold beyond them.
Pose poseAt(std::span<const Keyframe> keys, int frame);

}  // namespace latchwick
