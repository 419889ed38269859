/*
 * Finds the pose of a layer at a frame by easing between the keys on either side, and turns a pose
 * into a matrix.
 */
#include "stage/keyframes.hpp"

#include <algorithm>
#include <cmath>

namespace latchwick {

Matrix Pose::about(Point pivot) const {
    // Read from the right: the pivot goes to the origin, then scale, skew and turn act, and last
    // the pivot returns, shifted by x, y.
    return Matrix::translation(pivot + Point{x, y}) * Matrix::rotation(turn) * Matrix::skewing(skewX, skewY) *
           Matrix::scaling(scaleX, scaleY) * Matrix::translation(Point{} - pivot);
}

float ease(Easing easing, float time) {
    switch (easing) {
        case Easing::smooth:
            return time * time * (3 - 2 * time);
        case Easing::in:
            return time * time;
        case Easing::out:
            return time * (2 - time);
        case Easing::step:
            return time < 1 ? 0 : 1;
        case Easing::linear:
            break;
    }
    return time;
}

Pose poseAt(std::span<const Keyframe> keys, int frame) {
    if (keys.empty()) return {};
    // The next key is strictly later, so the divisor below is at least 1, and of two keys on one
    // frame the later one rules.
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.frame > frame; });
    if (next == keys.begin()) return keys.front().pose;
    if (next == keys.end()) return keys.back().pose;

    const Keyframe& last = *(next - 1);
    // Halfway, at frame 3 between keys 1 and 5, `in` gives 0.25, `out` 0.75 and the others but
    // `step` 0.5.
    const float progress =
        ease(next->easing, static_cast<float>(frame - last.frame) / static_cast<float>(next->frame - last.frame));
    Pose pose;
    for (const auto value :
         {&Pose::x, &Pose::y, &Pose::turn, &Pose::scaleX, &Pose::scaleY, &Pose::skewX, &Pose::skewY, &Pose::opacity}) {
        pose.*value = std::lerp(last.pose.*value, next->pose.*value, progress);
    }
    return pose;
}

}  // namespace latchwick
