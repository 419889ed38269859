#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/names.hpp"
#include "stage/clip.hpp"

namespace latchwick {

class Room;

/// The strip of slots: picking up, dragging and dropping. A slot that is shown is carried.
class Inventory {
public:
    Inventory(Room& room, Clip& strip) : room_(room), strip_(strip) {}

    /// What stays on show across the views: the slots, the close button and the counts beside the slots.
    Clip& strip() const { return strip_; }
    /// A slot is hidden and wired when the rules first name it. Throws PackageError when the strip lacks it.
    Clip& clip(Slot slot);
    /// Every rule runs on every drop, in the order of declaring, while the slot still lies where it was let go.
    void onDrop(std::function<void(Slot)> rule) { dropRules_.push_back(std::move(rule)); }

    /// Offers the item's clip for pick-up, or hides it if it has been taken.
    void arm(Clip& itemClip, const Item& item);
    void useUp(Slot slot) { clip(slot).hide(); }
    /// A token taken back from where it lay comes back to its place in the strip.
    void giveBack(Slot slot) { clip(slot).show(); }

    /// Makes the slot one that several items fill, each a unit. `shown` hears every change of the units carried.
    void count(Slot slot, std::function<void(int carried)> shown);
    /// Gives up one unit of a counted slot, which goes when it holds none. Gives the units still carried.
    int deliver(Slot slot);

    /// Whether no slot is away from its place in the strip.
    bool allHome() const;

private:
    struct Pocket {
        Clip* slot;
        Point home;
    };

    void mpress(Slot slot);
    void mless(Slot slot);
    void goHome(Slot slot);
    void pickup(Clip& itemClip, const Item& item);

    struct Count {
        int carried;
        std::function<void(int)> shown;

        void change(int by) {
            carried += by;
            shown(carried);
        }
    };

    Room& room_;
    Clip& strip_;
    std::map<Slot, Pocket> pockets_;
    std::vector<std::function<void(Slot)>> dropRules_;
    std::map<Slot, Count> counts_;
};

}  // namespace latchwick
