#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "stage/stage.hpp"

namespace latchwick {

/// Works the shell as a player does. A name only finds a point: whatever lies on top there gets the press.
class Thumb {
public:
    explicit Thumb(Stage& stage) : stage_(stage) {}

    bool sees(std::string_view name) const {
        const Clip* clip = stage_.root().find(name);
        return clip != nullptr && clip->shown() && clip->bounds().overlaps(stageRect);
    }

    Point pointOf(std::string_view name) const {
        if (!sees(name)) throw std::runtime_error(std::string(name) + " is not in sight");
        return stage_.root()[name].bounds().centre();
    }

    /// Presses and releases; no time passes.
    void touch(std::string_view name) const {
        const Point point = pointOf(name);
        stage_.press(point);
        stage_.release(point);
        stage_.advance(Duration::zero());
    }

    void tap(std::string_view name) const {
        touch(name);
        settle();
    }

    /// Waits until the stage is at rest, or for longer than any animation of the shell lasts.
    void settle() const {
        constexpr int patience = 10 * framesPerSecond;
        for (int frame = 0; frame < patience && !stage_.atRest(); ++frame) stage_.advance(frameTime(1));
    }

    /// From the chooser's first page, turns to the page of that level's tile and gives the tile's name.
    std::string turnTo(int level) const {
        std::string tile = "S" + std::to_string(level);
        while (!stageRect.contains(stage_.root()[tile].bounds().centre())) tap("nextlevel");
        return tile;
    }

private:
    Stage& stage_;
};

}  // namespace latchwick
