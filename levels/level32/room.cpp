// The mine gallery: the ring safe's ten tokens, put back in their order round the boss, give up a bone stopped with
// wax; the miner's knife cut from the cart's ore prises out the plug, and the bone's paper shows the tally chest's
// five dials. The chest holds matches, whose one long match lights both carbide lamps on the props; each lamp throws
// one mark of the blasting cupboard from its reflector. The cupboard's hammer breaks the clay crock by the cart, and
// the key in its shards opens the plank door onto the hillside.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/tileswap.hpp"

namespace latchwick {

void level32(Room& room) {
    const Flag ringInOrder = hit(2), boneOpen = hit(3), paperRead = hit(4), chestOpen = hit(5), matchboxOpen = hit(6);
    const Flag firstLampLit = hit(7), secondLampLit = hit(8), cupboardOpen = hit(9), crockBroken = hit(10);
    const Slot bone = side(1), knife = side(2), paper = side(3), matchbox = side(4), match = side(5), hammer = side(6),
               doorKey = side(7);

    hotspots(room, {2, 3, 6, 8, 9, 10, 11});

    // The ring safe's ten tokens trade places with their neighbours round the groove, the link from ten back to one
    // included. Read from the marked seat the way the arrow turns, one to ten, they let the boss slide aside: the bone.
    std::vector<std::vector<int>> ring;
    for (int token = 1; token <= 10; ++token)
        ring.push_back({token == 1 ? 10 : token - 1, token == 10 ? 1 : token + 1});
    tileswap(room, img(2), "door1", {.solved = ringInOrder, .items = {itm(1)}},
             {.start = {6, 7, 8, 9, 10, 1, 2, 3, 4, 5}, .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, .genarr = ring});
    lockhint(room, img(2), "hint2", "door1", ringInOrder);

    // A clasp knife lies in the ore cart.
    looseItem(room, img(3), itm(2), "click3");

    // The knife prises the wax out of the bone, and the rolled paper in its hollow takes the bone's place.
    examineview(room, bone, img(4));
    holder(room, img(4), "bone", {.end = 15, .items = {itm(3).replacing(bone)}, .open = {boneOpen}}).usedrop(knife);

    // Unrolled, the paper draws the tally chest with its five dials as they must stand.
    examineview(room, paper, img(5));
    stopclip(room, img(5), "paper", {{2, paperRead}}).clickjump(2);

    // The tally chest opens on them once the paper has been read, and keeps it: a box of matches.
    dialbox(room, img(6), "door2",
            {.dials = "aol",
             .targets = {5, 6, 7, 8, 9},
             .needs = {paperRead},
             .solved = chestOpen,
             .usesUp = {paper},
             .item = itm(4)});
    lockhint(room, img(6), "hint6", "door2", chestOpen);

    // The matchbox slides open on one long match, which takes its place.
    examineview(room, matchbox, img(7));
    holder(room, img(7), "matchbox", {.end = 10, .items = {itm(5).replacing(matchbox)}, .open = {matchboxOpen}})
        .clickopen();

    // The match lights both carbide lamps, in either order, and is spent on the second. Each lamp, lit, shows a mark
    // of the cupboard's dials on its reflector, and its tag gives the dial's place.
    const std::vector<std::pair<std::string, Flag>> lamps{{"lamp1", firstLampLit}, {"lamp2", secondLampLit}};
    for (std::size_t n = 0; n < lamps.size(); ++n) {
        const auto& [lamp, lit] = lamps[n];
        const View view = img(8 + static_cast<int>(n));
        stopclip(room, view, lamp, {{6, lit}});
        droprule(room, view, {match}, lamp)
            .unless(lit)
            .play(lamp)
            .set(lit)
            .whenAll({firstLampLit, secondLampLit})
            .useUp();
    }

    // The blasting cupboard opens on the two marks, once both lamps burn: the shotfirer's hammer.
    dialbox(room, img(10), "door3",
            {.dials = "bol",
             .targets = {2, 3},
             .needs = {firstLampLit, secondLampLit},
             .solved = cupboardOpen,
             .item = itm(6)});
    lockhint(room, img(10), "hint10", "door3", cupboardOpen);

    // Two blows of the hammer break the clay crock, and the door key lies in its shards.
    holder(room, img(11), "pot", {.end = 40, .items = {itm(7)}, .open = {crockBroken}}).usedrop(hammer);

    // The key opens the plank door onto the moonlit hillside.
    exitdoor(room).usedrop(doorKey);
}

}  // namespace latchwick
