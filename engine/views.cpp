#include "engine/views.hpp"

namespace latchwick {

void hotspot(Room& room, const std::string& clip, View view) {
    room.require(mainview, clip);
    room.require(view);
    room.onEntry(mainview, [&room, clip, view] { armClick(room.scene()[clip], [&room, view] { room.show(view); }); });
}

void hotspots(Room& room, const std::vector<int>& numbers) {
    for (const int number : numbers) hotspot(room, numbered("click", number), img(number));
}

void hotspotmirror(Room& room, const std::string& clip, int frame, Flag flag) {
    viewrestore(room, mainview, clip, frame, {flag});
}

void looseItem(Room& room, View view, const Item& item, const std::string& hotspothide) {
    room.inventory().clip(item.slot);
    room.onCreate(view, item.clip, [&room, item](Clip& clip) { room.inventory().arm(clip, item); });
    room.onCreate(mainview, hotspothide,
                  [&room, taken = room.takenFlag(item.slot)](Clip& clip) { clip.setVisible(!room.isSet(taken)); });
}

void examineview(Room& room, Slot slot, View view) {
    room.require(view);
    armClick(room.inventory().clip(slot), [&room, view] { room.show(view); });
}

void viewflag(Room& room, View view, Flag seen) {
    room.onEntry(view, [&room, seen] { room.set(seen); });
}

void itemviews(Room& room, View view, Motion motion, const std::vector<Exhibit>& exhibits) {
    for (const Exhibit& exhibit : exhibits) {
        examineview(room, exhibit.slot, view);
        shownBy(room, view, exhibit.clip, room.takenFlag(exhibit.slot));
        movesOnce(room, view, exhibit.clip, motion, exhibit.clicked).clickopen();
    }
}

}  // namespace latchwick
