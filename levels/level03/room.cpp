// The pumpkin yard: four nesting dolls give up a candle, the turnip heads a knife, and the pumpkins a heart for the
// scarecrow who keeps the gate.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level03(Room& room) {
    const Flag millstoneRolled = hit(2), boulderTipped = hit(3), cupboardOpen = hit(8), turnipsAwake = hit(9);
    const Flag cartOpen = hit(10), orangeCut = hit(11), whiteCut = hit(12), bundleOpen = hit(13), heartGiven = hit(14);
    const Flag henOpen = hit(4), owlOpen = hit(5), catOpen = hit(6), hareOpen = hit(7);
    const Slot hen = side(1), owl = side(2), cat = side(3), hare = side(4);
    const Slot knife = side(5), key = side(6), bundle = side(7), heart = side(8), candle = side(9);

    hotspots(room, {2, 3, 4, 5, 7, 8, 9, 10, 11});

    // Four nesting dolls: behind the millstone, under the boulder, on the sill and on a fence post.
    holder(room, img(2), "stone1", {.end = 15, .items = {itm(1)}, .open = {millstoneRolled}}).clickopen();
    holder(room, img(3), "stone2", {.end = 15, .items = {itm(2)}, .open = {boulderTipped}}).clickopen();
    looseItem(room, img(4), itm(3), "click4");
    looseItem(room, img(5), itm(4), "click5");

    // Each doll holds her young. Their numbers open the cupboard in the farmhouse wall.
    itemviews(room, img(6), jumps,
              {{hen, "toy1", henOpen}, {owl, "toy2", owlOpen}, {cat, "toy3", catOpen}, {hare, "toy4", hareOpen}});
    dialbox(room, img(7), "door1",
            {.dials = "aol",
             .targets = {2, 4, 3, 5},
             .needs = {henOpen, owlOpen, catOpen, hareOpen},
             .solved = cupboardOpen,
             .usesUp = {hen, owl, cat, hare},
             .item = itm(9)});
    lockhint(room, img(7), "hint7", "door1", cupboardOpen);

    // The candle wakes the turnip heads, and the faces that they pull open the cart.
    shownBy(room, img(8), "face1", turnipsAwake);
    Rule& wake = droprule(room, img(8), {candle}, "face1");
    for (int n = 1; n <= 4; ++n) {
        lockanim(room, img(8), numbered("face", n), 13, {turnipsAwake});
        wake.play(numbered("face", n));
    }
    wake.show("face1").useUp().set(turnipsAwake);
    dialbox(room, img(9), "door2",
            {.dials = "bol", .targets = {5, 3, 4, 2}, .needs = {turnipsAwake}, .solved = cartOpen, .item = itm(5)});
    lockhint(room, img(9), "hint9", "door2", cartOpen);

    // The knife is kept until both pumpkins are cut.
    const auto carve = [&](View view, const std::string& pumpkin, const Item& inside, Flag cut) {
        holder(room, view, pumpkin, {.end = 35, .items = {inside}, .open = {cut}});
        droprule(room, view, {knife}, pumpkin)
            .unless(cut)
            .play(pumpkin)
            .set(cut)
            .whenAll({orangeCut, whiteCut})
            .useUp();
    };
    carve(img(10), "pumpkin1", itm(6), orangeCut);
    carve(img(11), "pumpkin2", itm(7), whiteCut);

    // The key from one unlocks the bundle from the other.
    examineview(room, bundle, img(12));
    holder(room, img(12), "stick", {.end = 22, .items = {itm(8).replacing(bundle)}, .open = {bundleOpen}}).usedrop(key);

    // Given his heart, the scarecrow lifts his fork from the gate.
    lockanim(room, mainview, "keeper", 36);
    chainanim(room, mainview, "keeper", 36, "edoor");
    droprule(room, mainview, {heart}, "edoor").play("keeper").useUp().set(heartGiven);
    exitdoor(room);
}

}  // namespace latchwick
