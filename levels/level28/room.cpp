// The graveyard: four tally pegs, each carved with a head and notched, open the sexton's strongbox on the key of the
// mausoleum, where the moonstone lies; the burial register shows in which order to press the ten roses of the old
// headstone, which gives up the star stone. Set in the eyes of the pumpkin over the lych-gate, the two stones swing
// its leaves open onto the lane.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/presssequence.hpp"

namespace latchwick {

void level28(Room& room) {
    room.setForm(objslots);

    const Flag batPegIn = hit(), owlPegIn = hit(1), catPegIn = hit(2), ghostPegIn = hit(3);
    const Flag strongboxOpen = hit(4), mausoleumOpen = hit(5), registerRead = hit(6), headstoneOpen = hit(7);
    const Flag moonstoneSet = hit(8), starStoneSet = hit(9);
    const Item batPeg{"stick1", obj(1)}, owlPeg{"stick2", obj(2)}, catPeg{"stick3", obj(3)}, ghostPeg{"stick4", obj(4)};
    const Item key{"key", obj(5)}, moonstone{"boun1", obj(6)}, burialRegister{"book1", obj(7)};
    const Item starStone{"boun2", obj(8)};

    for (int n = 1; n <= 7; ++n) hotspot(room, numbered("click", n), img(n + 1));
    hotspot(room, "book", img(9));
    hotspot(room, "click8", img(11));

    // Four tally pegs: in the fresh grave, in the flower urn, under the yew and on the mausoleum's step.
    looseItem(room, img(2), batPeg, "click1");
    looseItem(room, img(3), owlPeg, "click2");
    looseItem(room, img(4), catPeg, "click3");
    looseItem(room, img(5), ghostPeg, "click4");

    // Each goes home in the sexton's rack, in the hole painted with its head; they stand there in the order of the
    // strongbox's dials.
    multisocket(room, img(6), "side1",
                {{{batPeg.slot}, "bstick", batPegIn, appears},
                 {{owlPeg.slot}, "rstick", owlPegIn, appears},
                 {{catPeg.slot}, "ystick", catPegIn, appears},
                 {{ghostPeg.slot}, "gstick", ghostPegIn, appears}});

    // The strongbox has the same four heads over its dials; each peg's notches set the dial under its head. Inside
    // lies the key of the mausoleum.
    dialbox(room, img(7), "side2",
            {.dials = "sol",
             .targets = {3, 2, 6, 5},
             .needs = {batPegIn, owlPegIn, catPegIn, ghostPegIn},
             .solved = strongboxOpen,
             .item = key,
             .keepsAnswer = true});
    lockhint(room, img(7), "hint7", "side2", strongboxOpen);

    // The key opens the mausoleum, where the moonstone rests on the coffin.
    holder(room, img(8), "side5", {.end = 15, .items = {moonstone}, .open = {mausoleumOpen}}).usedrop(key.slot);

    // The burial register, opened, draws the old headstone with the turn of each of its ten roses.
    looseItem(room, img(9), burialRegister, "book");
    examineview(room, burialRegister.slot, img(10));
    stopclip(room, img(10), "side3", {{2, registerRead}}).clickjump(2);

    // Pressed in that order, the roses open the headstone's niche on the star stone. It takes no lock.
    presssequence(
        room, img(11), "side4",
        {.buttons = 10, .length = 10, .needs = registerRead, .solved = headstoneOpen, .usesUp = burialRegister.slot});
    twoframeholder(room, img(11), "side4", {.end = 2, .items = {starStone}, .open = {headstoneOpen}});

    // The pumpkin over the lych-gate has a crescent eye and a starred one. Each stone set in its eye swings one leaf
    // open; the leaf that comes to rest with both stones in lets the player out.
    auto [moonEye, starEye] =
        exitpair(room, "pumphit", {"side6", "side7"}, {moonstone.slot, starStone.slot}, {moonstoneSet, starStoneSet});
    moonEye.useUp();
    starEye.useUp();
}

}  // namespace latchwick
