#pragma once

// Drop rules. A slot counts when it is let go in the rule's view with its bounds over the target's, shown or not.

#include "engine/clips.hpp"

namespace latchwick {

/// Any of the slots runs the rule.
Rule& droprule(Room& room, View view, const Slots& slots, const std::string& target);
/// Every slot let go anywhere in the view runs the rule, after the rules declared before it.
Rule& anydrop(Room& room, View view);

/// In place of a motion: the socket's clip is hidden until it is filled.
inline constexpr std::nullopt_t appears = std::nullopt;

struct Socket {
    Slots takes;
    std::string clip;
    Flag filled;
    std::optional<Motion> motion = jumps;
    Flags needs = {};  ///< until these are set, the socket refuses its slot, which is kept
};
/// Sockets that share one drop zone. A drop fills the first empty socket that takes its slot, and uses the slot up; the
/// sockets are restored from their flags. Gives the rule that runs when the last of them is filled.
Rule& multisocket(Room& room, View view, const std::string& zone, const std::vector<Socket>& sockets);

/// In place of a motion: the target is declared on its own, and is not restored by its use.
inline constexpr std::nullopt_t declaredApart = std::nullopt;

struct Use {
    std::string target;
    Flag served;
    std::optional<Motion> motion = playsTo(2);
};
/// One slot for several targets of a view, each served once. The first target under the slot takes the release, even
/// one that it has served before, which then refuses it. The slot goes with the last target served.
void multiuse(Room& room, View view, Slot slot, const std::vector<Use>& uses);

struct Advance {
    Slots takes;
    Flag reached;
    int rest;  ///< the step plays the target from the frame after the last step's rest
    /// Where one slot serves this step of several targets: it is kept until all of their steps are reached.
    Flags sharedWith = {};
};
/// A target that the slots move on, one step each, in order. A slot out of turn is refused and kept. The target is
/// restored to the rest of the last step reached.
void stagedtarget(Room& room, View view, const std::string& target, const std::vector<Advance>& steps);

struct Part {
    Slot slot;
    Flag in;
};
/// A holder that takes its parts in any order, with no lock. Each drop plays it from frame 2 up to its gate, which lets
/// it on to its end, where it offers its items, only once every part is in. It is restored only when they all are.
struct Gate {
    int at;
    int end;
    Items items;
};
void gatesocket(Room& room, View view, const std::string& clip, const std::vector<Part>& parts, const Gate& gate);

}  // namespace latchwick
