/*
 * Keeps the two texts of a counted slot in step with what is carried and delivered, and plays the
 * target's animation for each unit. The inventory counts the units carried and reports each
 * change; the drop rule counts the deliveries.
 */
#include "engine/countedslot.hpp"

#include <memory>

#include "engine/itemuse.hpp"

namespace latchwick {

void countedslot(Room& room, View view, const CountedSlot& kind) {
    Clip& strip = room.inventory().strip();
    Clip& carried = strip[kind.carried];
    Clip& delivered = strip[kind.delivered];
    carried.setText("0");
    carried.hide();
    delivered.setText("0");
    room.inventory().count(kind.slot, [&carried](int units) {
        carried.setText(std::to_string(units));
        carried.setVisible(units > 0);
    });

    room.require(view, kind.animation, kind.end);
    // Frame 1 needs a stop as well, or the animation would run before the first delivery.
    for (const int rest : {1, kind.unitEnd}) atFrame(room, view, kind.animation, rest, [](Clip& clip) { clip.stop(); });
    atFrame(room, view, kind.animation, kind.end, [&room, target = kind.target](Clip& clip) {
        clip.stop();
        if (Clip* filled = room.scene().find(target)) filled->gotoAndStop(2);
    });

    // Shared, so that any copy of the rule's closure goes on with the same count.
    auto count = std::make_shared<int>(0);
    droprule(room, view, {kind.slot}, kind.target).then([&room, &delivered, kind, count] {
        Clip& animation = room.scene()[kind.animation];
        animation.gotoAndPlay(2);
        room.inventory().deliver(kind.slot);
        delivered.setText(std::to_string(++*count));
        // With a total of 3, the first two drops play from frame 2 to 10 and return here. The
        // third jumps on to 11, plays to 20 and sets `complete`, without waiting for the
        // animation.
        if (*count < kind.total) return;
        animation.gotoAndPlay(kind.unitEnd + 1);
        room.set(kind.complete);
    });
}

}  // namespace latchwick
