// The seance study: the medium's twenty cards, paired, give the key of the spirit casket; the casket holds the crystal
// ball, which set on the cabinet's stand opens it on the planchette; the planchette spells four signs on the talking
// board, which open the writing box on a locket. The locket's lid keeps the four numbers of the medium's strongbox:
// a white skull. The clock case keeps a black one; the two skulls set in the spirit cabinet give the key of the door,
// and the medium's ghost drifts out ahead of the player.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/memorypairs.hpp"

namespace latchwick {

void level45(Room& room) {
    const Flag cardsPaired = hit(2), casketOpen = hit(3), cabinetOpen = hit(4), boardSpoke = hit(5),
               writingBoxOpen = hit(6), locketOpen = hit(7), strongboxOpen = hit(8), clockOpen = hit(9),
               whiteSkullSet = hit(10), blackSkullSet = hit(11);
    const Slot casketKey = side(1), crystalBall = side(2), planchette = side(3), locket = side(4), whiteSkull = side(5),
               blackSkull = side(6), doorKey = side(7);

    hotspots(room, {2, 3, 4, 5, 6, 8, 9, 10});

    // Twenty cards face down on the card table; all ten pairs found, the table's drawer gives the casket key.
    memorypairs(room, img(2), "door4", {.solved = cardsPaired, .items = {itm(1)}}, {.pairs = 10});
    lockhint(room, img(2), "hint2", "door4", cardsPaired);

    // The key opens the spirit casket, slowly, on the crystal ball.
    holder(room, img(3), "ung", {.end = 35, .items = {itm(2)}, .open = {casketOpen}}).usedrop(casketKey);

    // Set on the cabinet's empty stand, the ball lights and the cabinet opens on the planchette.
    holder(room, img(4), "door1", {.end = 15, .items = {itm(3)}, .open = {cabinetOpen}});
    droprule(room, img(4), {crystalBall}, "door1").showFrame("door1.ball", 2).play("door1").useUp().set(cabinetOpen);
    viewrestore(room, img(4), "door1.ball", 2, {cabinetOpen});

    // On the talking board the planchette glides to four signs, and they stay written in smoke above it: the writing
    // box's four dials.
    lockanim(room, img(5), "board", 97, {boardSpoke}).usedrop(planchette);
    dialbox(room, img(6), "door5",
            {.dials = "aol", .targets = {4, 3, 3, 4}, .needs = {boardSpoke}, .solved = writingBoxOpen, .item = itm(4)});
    lockhint(room, img(6), "hint6", "door5", writingBoxOpen);

    // Looked at closely, the locket opens on four numbers engraved in its lid: the strongbox's, which keeps the
    // locket and gives a white skull.
    examineview(room, locket, img(7));
    holder(room, img(7), "pot", {.end = 15, .open = {locketOpen}}).clickopen();
    dialbox(room, img(8), "door6",
            {.dials = "bol",
             .targets = {2, 8, 6, 4},
             .needs = {locketOpen},
             .solved = strongboxOpen,
             .usesUp = {locket},
             .item = itm(5)});
    lockhint(room, img(8), "hint8", "door6", strongboxOpen);

    // The clock case opens with a tap on a black skull.
    holder(room, img(9), "door2", {.end = 15, .items = {itm(6)}, .open = {clockOpen}}).clickopen();

    // The two skulls in the spirit cabinet's niches, in either order, open it on the key of the door.
    multisocket(room, img(10), "door3",
                {{.takes = {whiteSkull}, .clip = "door3.skull1", .filled = whiteSkullSet},
                 {.takes = {blackSkull}, .clip = "door3.skull2", .filled = blackSkullSet}})
        .play("door3");
    holder(room, img(10), "door3", {.end = 15, .items = {itm(7)}, .open = {whiteSkullSet, blackSkullSet}});

    exitdoor(room, {.companion = true}).usedrop(doorKey);
}

}  // namespace latchwick
