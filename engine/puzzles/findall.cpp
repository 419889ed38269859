/*
 * Opens a box once all the clips hidden in it are found. Each tap sets that clip's own flag, while
 * the flag for the solved box waits until the box reaches its end frame.
 */
#include "engine/puzzles/findall.hpp"

namespace latchwick {

void findall(Room& room, View view, const std::string& box, const FindAll& search) {
    holder(room, view, box, {.end = search.end, .items = {search.item}, .open = {search.solved}});
    endflag(room, view, box, search.end, search.solved);
    if (!search.cover.empty()) {
        room.onCreate(view, box, [&room, end = search.end, cover = search.cover](Clip& opened) {
            opened.addFrameScript(end, [&room, cover] {
                if (Clip* shade = room.scene().find(cover)) shade->hide();
            });
        });
    }

    for (std::size_t k = 0; k < search.found.size(); ++k) {
        const std::string clip = box + '.' + numbered(search.family, static_cast<int>(k) + 1);
        room.require(view, clip, 2);
        // Every find shows its clip and sets its flag; the box plays only for the one that
        // completes the set.
        const Rule& find = Rule::make(room, view).showFrame(clip).set(search.found[k]).whenAll(search.found).play(box);
        room.onEntry(view, [&room, &find, clip] { armClick(room.scene()[clip], [&find] { find.run(); }); });
    }
}

}  // namespace latchwick
