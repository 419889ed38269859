#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/room.hpp"

namespace latchwick {

/// What a drop or a click does: conditions, and then effects in the order in which they are written. A refusal is
/// silent.
class Rule {
public:
    /// Makes a rule for clips of that view, which lives as long as the room.
    static Rule& make(Room& room, View view) { return room.clip().own<Rule>(room, view); }

    Rule(Room& room, View view) : room_(room), view_(view) {}

    Rule& needs(Flag flag);
    Rule& unless(Flag flag);

    /// A clip that stops on that frame simply shows it.
    Rule& play(const std::string& clip, int from = 2);
    Rule& showFrame(const std::string& clip, int frame = 2);
    Rule& show(const std::string& clip);
    /// Hides the slot that was dropped.
    Rule& useUp();
    Rule& useUp(Slot other);
    Rule& set(Flag flag);
    /// The effects after this one run only if all these flags are set by now.
    Rule& whenAll(const Flags& flags);
    /// An effect of the kind's own.
    Rule& then(const Action& effect);

    /// An `unless` flag is set, so the rule can never run again.
    bool spent() const;
    /// False when a condition refuses.
    bool run(std::optional<Slot> dropped = std::nullopt) const;

private:
    /// Gives false to end the run.
    using Step = std::function<bool(std::optional<Slot> dropped)>;

    Room& room_;
    View view_;
    Flags needed_;
    Flags barring_;
    std::vector<Step> steps_;
};

}  // namespace latchwick
