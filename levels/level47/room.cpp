// The attic nursery: the child's drawing numbers ten of the sixteen blocks of the counting board, which pressed in
// that order gives a folded rubbing; the peg board's stars, lit row by row and column by column, give a crayon. The
// crayon rubbed over the unfolded sheet brings out four dice faces, and the toy chest gives matches; the lit candle
// shows the music box's numbers, and its duster wipes the mirror, which shows the levers of the dolls' house set
// right: the dolls' house opens on the attic key.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/presssequence.hpp"
#include "engine/puzzles/switchgrid.hpp"

namespace latchwick {
namespace {

/// Four rows and four columns of pegs, each line lit by as many stars as the pegs it wants pushed in.
const SwitchGrid pegBoard{
    .switches = 16,
    .lines = {{{1, 2, 3, 4}, 1, {1}},
              {{5, 6, 7, 8}, 1, {2}},
              {{9, 10, 11, 12}, 2, {3, 4}},
              {{13, 14, 15, 16}, 4, {5, 6, 7, 8}},
              {{1, 5, 9, 13}, 2, {9, 10}},
              {{2, 6, 10, 14}, 1, {11}},
              {{3, 7, 11, 15}, 1, {12}},
              {{4, 8, 12, 16}, 4, {13, 14, 15, 16}}},
};

}  // namespace

void level47(Room& room) {
    const Flag drawingSeen = hit(2), blocksPressed = hit(3), sheetUnfolded = hit(4), pegsLit = hit(5),
               sheetRubbed = hit(6), toyChestOpen = hit(7), candleLit = hit(8), musicBoxOpen = hit(9),
               mirrorWiped = hit(10), dollsHouseOpen = hit(11);
    const Slot rubbing = side(1), crayon = side(2), matches = side(3), duster = side(4), atticKey = side(5);

    hotspots(room, {2, 3, 5, 6, 7, 8, 9, 10});

    // The drawing pinned by the window numbers ten of the counting board's sixteen blocks; pressed in that order,
    // once the drawing has been seen, they open the board's drawer on a folded sheet.
    viewflag(room, img(2), drawingSeen);
    holder(room, img(3), "door1", {.end = 15, .items = {itm(1)}, .open = {blocksPressed}});
    presssequence(room, img(3), "door1", {.buttons = 16, .length = 10, .needs = drawingSeen, .solved = blocksPressed});

    // The peg board: pegs only go in, and each row and column lights its stars when it holds as many pegs as it has
    // stars. All sixteen lit, the board gives a crayon.
    switchgrid(room, img(5), "door6", {.solved = pegsLit, .items = {itm(2)}}, pegBoard);

    // The folded sheet, opened, is blank but ridged; the crayon rubbed over it brings out four dice faces.
    examineview(room, rubbing, img(4));
    stopclip(room, img(4), "paper", {{2, sheetUnfolded}, {15, sheetRubbed}}).clickjump(2);
    droprule(room, img(4), {crayon}, "paper").needs(sheetUnfolded).play("paper", 3).useUp().set(sheetRubbed);

    // The toy chest takes the four faces and keeps the sheet: a box of matches.
    dialbox(room, img(7), "door3",
            {.dials = "aol",
             .targets = {3, 2, 4, 8},
             .needs = {sheetRubbed},
             .solved = toyChestOpen,
             .usesUp = {rubbing},
             .item = itm(3)});
    lockhint(room, img(7), "hint7", "door3", toyChestOpen);

    // Lit, the candle shows three numbered blocks beside it: the music box's, which holds a duster.
    stopclip(room, img(6), "candle", {{2, candleLit}});
    droprule(room, img(6), {matches}, "candle").showFrame("candle", 2).useUp().set(candleLit);
    dialbox(room, img(8), "door4",
            {.dials = "bol", .targets = {6, 9, 10}, .needs = {candleLit}, .solved = musicBoxOpen, .item = itm(4)});
    lockhint(room, img(8), "hint8", "door4", musicBoxOpen);

    // Wiped, the mirror shows the dolls' house with its four levers set, the heart lever first. Set so, they open its
    // door on the attic key.
    lockanim(room, img(9), "mirror", 20, {mirrorWiped}).usedrop(duster);
    dialbox(room, img(10), "door2",
            {.dials = "dol",
             .targets = {1, 2, 1, 2},
             .needs = {mirrorWiped},
             .solved = dollsHouseOpen,
             .item = itm(5),
             .keepsAnswer = true});

    exitdoor(room).usedrop(atticKey);
}

}  // namespace latchwick
