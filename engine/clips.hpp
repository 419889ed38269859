#pragma once

// The standard kinds of scene clip. Each is declared with the view in which it is played. Its copies in other views
// follow by themselves: on every entry, whatever shows it is sent to the frame that the flags call for.

#include <array>

#include "engine/rule.hpp"

namespace latchwick {

/// Whether a clip that takes clicks shows the hand over it; one room has a click that does not.
enum class Cursor { hand, plain };

/// A clip just declared, for saying in the same breath what sets it going. Both ways play it from frame 2 and set the
/// flags that restore it, and give the rule for any further effects.
class Declared {
public:
    Declared(Room& room, View view, std::string clip, Flags flags)
        : room_(room), view_(view), clip_(std::move(clip)), flags_(std::move(flags)) {}

    /// The first click on it.
    Rule& clickopen(Cursor cursor = Cursor::hand) const;
    /// The first click on it, which only sends it to that frame: what lies between is never shown.
    Rule& clickjump(int frame) const;
    /// That slot, which is used up.
    Rule& usedrop(Slot slot) const;

private:
    Room& room_;
    View view_;
    std::string clip_;
    Flags flags_;
};

/// Sends the clip to that frame on entry when all the flags are set. Of several restores, the last that applies holds.
void viewrestore(Room& room, View view, const std::string& clip, int frame, const Flags& flags);
/// The clip is hidden on entry until the flag is set.
void shownBy(Room& room, View view, const std::string& clip, Flag flag);

struct Rest {
    int frame;
    Flag flag;
};
/// A plain clip that stops at these frames, lowest first, and is restored to the highest whose flag is set.
/// What sets it going takes it to the first.
Declared stopclip(Room& room, View view, const std::string& clip, const std::vector<Rest>& rests);

struct Opening {
    int end;
    Items items;
    Flags open;  ///< restores it to its end; without flags it is never restored
};
/// Locks the room from frame 2 to its end, where it stops and offers its items.
Declared holder(Room& room, View view, const std::string& clip, const Opening& opening);
/// A holder without items.
Declared lockanim(Room& room, View view, const std::string& clip, int end, const Flags& played = {});
/// A holder that takes no lock.
Declared twoframeholder(Room& room, View view, const std::string& clip, const Opening& opening);
/// Rests at frame `rest` after its first stage, and opens as a holder from the frame after it.
void twostageclip(Room& room, View view, const std::string& clip, Flag firstStage, const Opening& opening,
                  int rest = 2);

/// The script runs each time the clip reaches that frame, in its own view and as a copy in any other.
void atFrame(Room& room, View view, const std::string& name, int frame, const std::function<void(Clip&)>& script);

/// How a small part changes, once, when its flag is set.
struct Motion {
    int rest = 2;
    bool locks = false;
    int from = 2;

    constexpr Motion startingAt(int frame) const { return {rest, locks, frame}; }
};
inline constexpr Motion jumps{};
constexpr Motion playsTo(int rest) {
    return {rest, false};
}
constexpr Motion locksUntil(int rest) {
    return {rest, true};
}
/// The stop clip or lock animation that such a motion calls for.
Declared movesOnce(Room& room, View view, const std::string& clip, Motion motion, Flag moved);

/// A click on the clip runs the rule, for as long as the rule can run.
Rule& click(Room& room, View view, const std::string& clip, Cursor cursor = Cursor::hand);
/// At that frame, the clip plays `next` from frame 2.
void chainanim(Room& room, View view, const std::string& clip, int frame, const std::string& next);
/// The same, unless the flag is set: the clip that it would start has gone on by another way.
void chainanim(Room& room, View view, const std::string& clip, int frame, const std::string& next, Flag unless);

/// A painted hint by a lock ("step back to reset the dials"), whose frame 2 is bare. It goes as the lock starts to
/// open, and stays gone.
void lockhint(Room& room, View view, const std::string& hint, const std::string& lock, Flag open);

struct Exit {
    int end = 30;
    bool companion = false;  ///< `gh` plays along from the door's frame `companionAt`
    int companionAt = 8;
    int locksAt = 2;           ///< a door that opens in stages locks for the last
    bool staysLocked = false;  ///< at the end
    bool stopsSounds = true;   ///< at the end
};
/// The lock animation on the main view whose end is the end of the level.
Declared exitdoor(Room& room, Exit exit = {});

/// Two clips on the main view, each played by its own drop on the zone, that end the level when the second comes to
/// rest at `end`, whichever it is. Neither locks or silences. Gives the drop rules, in the order of the clips, for
/// further effects.
std::pair<Rule&, Rule&> exitpair(Room& room, const std::string& zone, const std::array<std::string, 2>& clips,
                                 const std::array<Slot, 2>& slots, const std::array<Flag, 2>& played, int end = 15);

/// The clip sets the flag itself on reaching that frame, by playing or by a restore.
void endflag(Room& room, View view, const std::string& clip, int frame, Flag flag);

}  // namespace latchwick
