// The scriptorium: a broom chases the spider from the scroll case in the rafters, the candle brings out the letter's
// hidden signs, the slatted painting gives up the lamp oil, four lit lamps show their beasts, and two books on the
// great lectern name the signs that unchain the codex with the key of the cloister door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/tileswap.hpp"

namespace latchwick {

void level20(Room& room) {
    room.setForm(objslots);

    const Flag spiderSwept = hit(), letterWarmed = hit(1), casketOpen = hit(2);
    const Flag owlLampLit = hit(4), catLampLit = hit(5), spiderLampLit = hit(6), batLampLit = hit(7);
    const Flag lampChestOpen = hit(8), redBookShelved = hit(9), blueBookShelved = hit(10), codexOpen = hit(11);
    const Flag paintingWhole = hit(13);
    const Item broom{"stick1", obj(1)}, scrollCase{"stick2", obj(2)}, letter{"paper", obj(3)};
    const Item redBook{"book1", obj(4)}, oilCask{"barl", obj(5)}, blueBook{"book2", obj(6)}, key{"key", obj(7)};

    hotspot(room, "stick11", img(2));
    hotspot(room, "click1", img(5));
    hotspot(room, "click2", img(6));
    for (int n = 4; n <= 8; ++n) hotspot(room, numbered("click", n), img(n + 5));

    // The broom by the door sweeps the web from the rafters. The spider runs up its thread, and the scroll case that
    // its web hid lies open to a hand.
    looseItem(room, img(2), broom, "stick11");
    lockanim(room, mainview, "spider", 18, {spiderSwept}).usedrop(broom.slot);
    innerhotspot(room, {.host = "spider", .child = "stickk11", .armedAt = 18, .view = img(4), .hiddenBy = itmtaken(1)});
    looseItem(room, img(4), scrollCase, "spider.stickk11");

    // Opened, the case holds a blank letter. Warmed by the copyist's candle, its hidden ink shows the casket's signs.
    examineview(room, scrollCase.slot, img(3));
    looseItem(room, img(3), letter.replacing(scrollCase.slot), "spider.stickk11");
    lockanim(room, img(5), "side1", 15, {letterWarmed}).usedrop(letter.slot);
    dialbox(room, img(6), "side2",
            {.dials = "sol",
             .targets = {4, 5, 3, 2},
             .needs = {letterWarmed},
             .solved = casketOpen,
             .item = redBook,
             .end = 10,
             .keepsAnswer = true});
    lockhint(room, img(6), "hint6", "side2", casketOpen);

    // The slatted painting: sixteen strips in a line, each changing places only with its neighbours, put back as the
    // small copy beside it shows. Whole again, its panel drops open on the lamp oil.
    std::vector<std::vector<int>> neighbours;
    Faces reversed, inOrder;
    for (int strip = 1; strip <= 16; ++strip) {
        std::vector<int> beside;
        if (strip > 1) beside.push_back(strip - 1);
        if (strip < 16) beside.push_back(strip + 1);
        neighbours.push_back(beside);
        reversed.push_back(17 - strip);
        inOrder.push_back(strip);
    }
    tileswap(room, img(9), "side3", {.solved = paintingWhole, .items = {oilCask}},
             {.start = reversed, .goal = inOrder, .genarr = neighbours});
    lockhint(room, img(9), "hint9", "side3", paintingWhole);

    // The oil fills the four lamps under the rose window, and each lit lamp shows a beast through its pierced shade.
    // Owl, cat, spider and bat open the lamp chest.
    multiuse(room, img(10), oilCask.slot,
             {{"side4", owlLampLit, playsTo(25)},
              {"side5", catLampLit, playsTo(12)},
              {"side6", spiderLampLit, playsTo(18)},
              {"side7", batLampLit, playsTo(12)}});
    dialbox(room, img(11), "side8",
            {.dials = "sl",
             .targets = {4, 2, 3, 1},
             .needs = {owlLampLit, catLampLit, spiderLampLit, batLampLit},
             .solved = lampChestOpen,
             .item = blueBook,
             .keepsAnswer = true});
    lockhint(room, img(11), "hint11", "side8", lampChestOpen);

    // The red book stands in the lectern's cradle of its own shape, and the blue one leans on it. Their spines give the
    // chained codex its three signs.
    droprule(room, img(12), {redBook.slot}, "side9").unless(redBookShelved).show("bookh1").useUp().set(redBookShelved);
    droprule(room, img(12), {blueBook.slot}, "side9").needs(redBookShelved).show("bookh2").useUp().set(blueBookShelved);
    for (const View view : {img(12), mainview}) {
        shownBy(room, view, "bookh1", redBookShelved);
        shownBy(room, view, "bookh2", blueBookShelved);
    }
    dialbox(room, img(13), "side10",
            {.dials = "col",
             .targets = {6, 5, 5},
             .needs = {redBookShelved, blueBookShelved},
             .solved = codexOpen,
             .item = key,
             .end = 10,
             .keepsAnswer = true});
    lockhint(room, img(13), "hint13", "side10", codexOpen);

    // The key opens the cloister door, and the brother who kept the lamps waves the player out into the night.
    exitdoor(room, {.companion = true}).usedrop(key.slot);
}

}  // namespace latchwick
