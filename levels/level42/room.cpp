// The ruined bakehouse: the flour sacks in the hopper are shifted until the miller's own sack drops down the chute and
// bursts on the churn's crank; the churn gives up a gingerbread box whose eleven biscuits, pressed in the order of
// their icing, open its drawer on the key of the bread cupboard; the cupboard keeps a recipe card, the card opens the
// spice chest on a tinderbox, and the tinderbox lights the oven, whose glow shows the bread bin's marks. The bread
// bin's brass weight is set on each of the three scales in turn, and their needles open the cash box on the key of
// the yard door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/presssequence.hpp"
#include "engine/puzzles/slideblocks.hpp"
#include "engine/token.hpp"
#include "levels/level42/hopper.hpp"

namespace latchwick {

void level42(Room& room) {
    const Flag hopperEmptied = hit(2), churnOpen = hit(3), biscuitsPressed = hit(4), cupboardOpen = hit(5),
               recipeRead = hit(6), spiceChestOpen = hit(7), ovenLit = hit(8), breadBinOpen = hit(9),
               cashBoxOpen = hit(19);
    const Slot crank = side(1), gingerbreadBox = side(2), cupboardKey = side(3), recipe = side(4), tinderbox = side(5),
               weight = side(6), doorKey = side(7);

    hotspots(room, {2, 3, 5, 7, 8, 9, 10, 11});

    // The hopper's sacks slide a step at a time, never through one another, until the miller's sack reaches the chute
    // and falls, bursting on the churn's crank.
    slideblocks(room, img(2), "door4", {.solved = hopperEmptied, .items = {itm(1)}}, hopper);
    lockhint(room, img(2), "hint2", "door4", hopperEmptied);

    // The crank fitted, the churn turns and its lid lifts on the gingerbread box.
    holder(room, img(3), "door1", {.end = 15, .items = {itm(2)}, .open = {churnOpen}});
    droprule(room, img(3), {crank}, "door1").showFrame("door1.butter", 2).play("door1").useUp().set(churnOpen);
    viewrestore(room, img(3), "door1.butter", 2, {churnOpen});

    // Its eleven biscuits, pressed in the order of the numbers iced on them, open its drawer on the cupboard key.
    examineview(room, gingerbreadBox, img(4));
    holder(room, img(4), "door2", {.end = 15, .items = {itm(3).replacing(gingerbreadBox)}, .open = {biscuitsPressed}});
    presssequence(room, img(4), "door2", {.buttons = 11, .length = 11, .solved = biscuitsPressed});
    lockhint(room, img(4), "hint4", "door2", biscuitsPressed);

    // The key opens the bread cupboard on the recipe card, which unfolded gives the spice chest's six counts.
    holder(room, img(5), "door3", {.end = 20, .items = {itm(4)}, .open = {cupboardOpen}}).usedrop(cupboardKey);
    examineview(room, recipe, img(6));
    stopclip(room, img(6), "paper", {{2, recipeRead}}).clickopen();
    dialbox(room, img(7), "door5",
            {.dials = "aol",
             .targets = {6, 3, 5, 4, 3, 2},
             .needs = {recipeRead},
             .solved = spiceChestOpen,
             .usesUp = {recipe},
             .item = itm(5)});
    lockhint(room, img(7), "hint7", "door5", spiceChestOpen);

    // The tinderbox lights the oven; its glow brings out four marks on the bread bin, which opens on a brass weight.
    lockanim(room, img(8), "fire", 30, {ovenLit}).usedrop(tinderbox);
    dialbox(room, img(9), "door6",
            {.dials = "bol", .targets = {4, 3, 2, 5}, .needs = {ovenLit}, .solved = breadBinOpen, .item = itm(6)});
    lockhint(room, img(9), "hint9", "door6", breadBinOpen);

    // The weight may lie on any of the three scales and is lifted off with a tap; each scale's needle settles on a
    // sign.
    movabletoken(room, img(10), {weight, cashBoxOpen},
                 {{"pump1", "keeper1", hit(16), hit(10), hit(11)},
                  {"pump2", "keeper2", hit(17), hit(12), hit(13)},
                  {"pump3", "keeper3", hit(18), hit(14), hit(15)}},
                 3);

    // Once every scale has weighed it, the three signs open the cash box on the key of the yard door.
    dialbox(room, img(11), "door7",
            {.dials = "rol",
             .targets = {4, 2, 3},
             .needs = {hit(16), hit(17), hit(18)},
             .solved = cashBoxOpen,
             .usesUp = {weight},
             .item = itm(7),
             .end = 2,
             .keepsAnswer = true});
    lockhint(room, img(11), "hint11", "door7", cashBoxOpen);

    exitdoor(room).usedrop(doorKey);
}

}  // namespace latchwick
