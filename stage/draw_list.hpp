#pragma once

#include <memory>
#include <vector>

#include "stage/clip.hpp"

namespace latchwick {

/// One picture, where and how it now shows.
struct Sprite {
    enum class Mode { normal, light, glow, wideGlow };

    std::shared_ptr<const Package> package;
    const Picture* picture = nullptr;
    Matrix toStage;  ///< from the units of the picture's extent
    Rect window = stageRect;
    float opacity = 1;
    Mode mode = Mode::normal;

    bool operator==(const Sprite&) const = default;
};

/// Back to front.
using DrawList = std::vector<Sprite>;

DrawList drawList(const Clip& root);

}  // namespace latchwick
