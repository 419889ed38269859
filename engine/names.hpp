#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace latchwick {

/// A family's member by its number: "aol" and 2 give "aol2".
inline std::string numbered(const std::string& family, int number) {
    return family + std::to_string(number);
}

struct View {
    int number;

    std::string label() const { return numbered("img", number); }
    bool operator==(const View&) const = default;
};

constexpr View img(int number) {
    return {number};
}
inline constexpr View mainview = img(1);

/// All that a room remembers. Every flag starts clear.
struct Flag {
    enum class Family { hit, itmtaken };

    Family family;
    int number;  ///< 0 is the flag that bears its family's name alone

    std::string name() const {
        const std::string stem = family == Family::hit ? "hit" : "itmtaken";
        return number == 0 ? stem : numbered(stem, number);
    }
    auto operator<=>(const Flag&) const = default;
};
using Flags = std::vector<Flag>;

constexpr Flag hit(int number = 0) {
    return {Flag::Family::hit, number};
}
constexpr Flag itmtaken(int number = 0) {
    return {Flag::Family::itmtaken, number};
}

/// A place in the inventory strip. The room's form says what it is called.
struct Slot {
    int number;

    auto operator<=>(const Slot&) const = default;
};
using Slots = std::vector<Slot>;

constexpr Slot side(int number) {
    return {number};
}
constexpr Slot obj(int number) {
    return {number};
}

/// A clip that can be picked up into a slot.
struct Item {
    std::string clip;
    Slot slot;
    Slots combine;              ///< the examined slots whose place it takes
    bool quiet = false;         ///< its pick-up makes no sound
    std::optional<Flag> taken;  ///< its own taken flag, where several items fill one counted slot

    Item replacing(Slot examined) const { return replacing(Slots{examined}); }
    Item replacing(Slots examined) const {
        Item copy = *this;
        copy.combine = std::move(examined);
        return copy;
    }
    Item silently() const {
        Item copy = *this;
        copy.quiet = true;
        return copy;
    }
};
using Items = std::vector<Item>;

inline Item itm(int number) {
    return {numbered("itm", number), side(number)};
}

/// The few things in which the two kinds of room differ.
struct Form {
    const char* slotFamily;
    const char* exitDoor;
    int firstTakenFlag;      ///< the number of the flag that goes with the first slot
    bool hit1MarksMainView;  ///< otherwise it is the room's to use
    bool dialsStayLive;      ///< after their box has opened
};

inline constexpr Form sideslots{"side", "edoor", 1, true, false};
inline constexpr Form objslots{"obj", "door", 0, false, true};

}  // namespace latchwick
