// The armoury: five gems lie about the racks, and set in the hydra shield each shows a shape; oiled, the rusted lock
// plate's five dials come clean one by one and take those shapes, and its niche gives a bag of charcoal for the two
// braziers. The snake of twenty-six numbered tiles on the weapon chest gives the key of the chained axes, whose blades
// bear the flint box's two numbers; the flint lights the braziers, whose fronts then show the signs of the last box:
// the key of the armoury door.

#include <array>

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/tileswap.hpp"

namespace latchwick {
namespace {

/// The tiles lie in rows of five, numbered in reading order, with the twenty-sixth under the twenty-fifth. Only
/// neighbours along the snake that runs through them, row by row and back, change places.
TileSwap tileSnake() {
    constexpr std::array path{1,  2,  3,  4,  5,  10, 9,  8,  7,  6,  11, 12, 13,
                              14, 15, 20, 19, 18, 17, 16, 21, 22, 23, 24, 25, 26};
    TileSwap rules;
    rules.genarr.resize(path.size());
    for (std::size_t step = 0; step + 1 < path.size(); ++step) {
        rules.genarr[static_cast<std::size_t>(path[step] - 1)].push_back(path[step + 1]);
        rules.genarr[static_cast<std::size_t>(path[step + 1] - 1)].push_back(path[step]);
    }
    for (int tile = 1; tile <= 26; ++tile) {
        rules.start.push_back(tile <= 12 ? tile + 14 : tile - 12);
        rules.goal.push_back(tile);
    }
    return rules;
}

}  // namespace

void level44(Room& room) {
    const Flag tilesInOrder = hit(2), plateOiled = hit(8), plateSolved = hit(9), axesFreed = hit(10),
               flintBoxOpen = hit(11), keyBoxOpen = hit(16);
    const Flag firstCharcoal = hit(12), secondCharcoal = hit(13), firstLit = hit(14), secondLit = hit(15);
    const Flags gemsSet{hit(3), hit(4), hit(5), hit(6), hit(7)};
    const Slot axeKey = side(1), oilCan = side(7), charcoal = side(8), flint = side(9);

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});

    // The weapon chest's twenty-six tiles, slid back along the snake into their numbers' order: the axes' key.
    tileswap(room, img(2), "door1", {.solved = tilesInOrder, .items = {itm(1)}}, tileSnake());
    lockhint(room, img(2), "hint2", "door1", tilesInOrder);

    // Five gems lie about the armoury. Set in the hydra shield, each in the eye of its own head, they show a shape.
    std::vector<Socket> eyes;
    for (int gem = 0; gem < 5; ++gem) {
        looseItem(room, img(3 + gem), itm(2 + gem), numbered("click", 3 + gem));
        eyes.push_back({.takes = {side(2 + gem)},
                        .clip = numbered("eye", 1 + gem),
                        .filled = gemsSet[static_cast<std::size_t>(gem)],
                        .motion = appears});
    }
    multisocket(room, img(8), "eye1", eyes);

    // The oil can loosens the rusted lock plate, and its five dials come clean one by one. Turned to the shield's
    // shapes, once every gem is in, they open the plate's niche on a bag of charcoal.
    looseItem(room, img(9), itm(7), "click9");
    lockanim(room, img(10), "anim1", 85);
    droprule(room, img(10), {oilCan}, "ahit").play("anim1").useUp().set(plateOiled);
    for (const auto& [dial, frame] : std::array<std::pair<int, int>, 5>{{{1, 4}, {2, 25}, {3, 37}, {4, 55}, {5, 74}}}) {
        const std::string name = numbered("aol", dial);
        shownBy(room, img(10), name, plateOiled);
        atFrame(room, img(10), "anim1", frame, [&room, name](Clip&) { room.scene()[name].show(); });
    }
    dialbox(room, img(10), "door2",
            {.dials = "aol",
             .targets = {3, 1, 5, 4, 2},
             .needs = gemsSet,
             .solved = plateSolved,
             .item = itm(8),
             .end = 2,
             .keepsAnswer = true});

    // The key frees the first axe of its chain, and the first knocks the second free: a number on each blade.
    lockanim(room, img(11), "axe1", 20, {axesFreed}).usedrop(axeKey);
    lockanim(room, img(11), "axe2", 20, {axesFreed});
    chainanim(room, img(11), "axe1", 20, "axe2");
    dialbox(room, img(12), "door3",
            {.dials = "bol", .targets = {6, 10}, .needs = {axesFreed}, .solved = flintBoxOpen, .item = itm(9)});
    lockhint(room, img(12), "hint12", "door3", flintBoxOpen);

    // The charcoal fills both braziers and the flint lights them, each only after its charcoal; lit, their fronts show
    // a sign each.
    stagedtarget(room, img(13), "bowl1",
                 {{{charcoal}, firstCharcoal, 15, {firstCharcoal, secondCharcoal}},
                  {{flint}, firstLit, 20, {firstLit, secondLit}}});
    stagedtarget(room, img(13), "bowl2",
                 {{{charcoal}, secondCharcoal, 15, {firstCharcoal, secondCharcoal}},
                  {{flint}, secondLit, 20, {firstLit, secondLit}}});
    dialbox(room, img(14), "door4",
            {.dials = "col", .targets = {5, 3}, .needs = {firstLit, secondLit}, .solved = keyBoxOpen, .item = itm(10)});
    lockhint(room, img(14), "hint14", "door4", keyBoxOpen);

    exitdoor(room, {.end = 40}).usedrop(side(10));
}

}  // namespace latchwick
