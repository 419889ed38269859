/*
 * Collects flag conditions and a list of steps, which `run` carries out when a drop or a click
 * calls for it. The conditions are tested before the first step, wherever they stand in the chain,
 * while the steps keep their written order. Clips and frames are checked when a step is added, not
 * when it runs.
 */
#include "engine/rule.hpp"

#include <algorithm>

namespace latchwick {

Rule& Rule::needs(Flag flag) {
    needed_.push_back(flag);
    return *this;
}

Rule& Rule::unless(Flag flag) {
    barring_.push_back(flag);
    return *this;
}

Rule& Rule::then(const Action& effect) {
    steps_.emplace_back([effect](std::optional<Slot>) {
        effect();
        return true;
    });
    return *this;
}

Rule& Rule::play(const std::string& clip, int from) {
    room_.require(view_, clip, from);
    // The clip is looked up at each run, because changing the view replaces the scene.
    return then([this, clip, from] { room_.scene()[clip].gotoAndPlay(from); });
}

Rule& Rule::showFrame(const std::string& clip, int frame) {
    room_.require(view_, clip, frame);
    return then([this, clip, frame] { room_.scene()[clip].gotoAndStop(frame); });
}

Rule& Rule::show(const std::string& clip) {
    room_.require(view_, clip);
    return then([this, clip] { room_.scene()[clip].show(); });
}

Rule& Rule::useUp() {
    steps_.emplace_back([this](std::optional<Slot> dropped) {
        // A run without a dropped slot passes over this step and goes on.
        if (dropped) room_.inventory().useUp(*dropped);
        return true;
    });
    return *this;
}

Rule& Rule::useUp(Slot other) {
    return then([this, other] { room_.inventory().useUp(other); });
}

Rule& Rule::set(Flag flag) {
    return then([this, flag] { room_.set(flag); });
}

// Flags set earlier in the same chain count. With {A, B} needed, a run that sets A while B is
// unset stops here; a later one that sets B goes on. The stopped run still gives true, as its
// conditions were met.
Rule& Rule::whenAll(const Flags& flags) {
    steps_.emplace_back([this, flags](std::optional<Slot>) { return room_.allSet(flags); });
    return *this;
}

bool Rule::spent() const {
    return std::ranges::any_of(barring_, [this](Flag flag) { return room_.isSet(flag); });
}

bool Rule::run(std::optional<Slot> dropped) const {
    if (spent() || !room_.allSet(needed_)) return false;
    for (const Step& step : steps_) {
        if (!step(dropped)) break;
    }
    return true;
}

}  // namespace latchwick
