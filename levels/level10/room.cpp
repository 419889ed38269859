// The haunted library: three marble hands each trade a piece of the great key for a crystal ball, and the key swings
// a bookcase open.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/rowrotate.hpp"

namespace latchwick {

void level10(Room& room) {
    const Flag planSeen = hit(2), cabinetOpen = hit(3), booksWoken = hit(4), folioOpen = hit(5), globeOpen = hit(6);
    const Flag inkFilled = hit(7), ledgerSigned = hit(8), bowFitted = hit(13), bitFitted = hit(14);
    const Slot bell = side(2), ink = side(4), quill = side(5), shaft = side(7), bow = side(8), bit = side(9);
    const Slot key = side(10);
    const Slots crystalBalls{side(1), side(3), side(6)};

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

    // The librarian's portrait shows how the catalogue's drawers belong. Behind them: a crystal ball and a bell.
    viewflag(room, img(2), planSeen);
    rowrotate(room, img(3), "door1", {.needs = {planSeen}, .solved = cabinetOpen, .items = {itm(1), itm(2)}},
              {.start = {2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3, 1, 2, 3, 4},
               .goal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
               .genarr = arrowsAllRound()});
    skipbutton(room, img(3), "skip1", "door1", cabinetOpen);
    lockhint(room, img(3), "hint3", "door1", cabinetOpen);

    // The bell wakes five books, as often as it is rung. Their pages open the folio: the second ball.
    lockanim(room, img(4), "books", 178);
    droprule(room, img(4), {bell}, "books").play("books").set(booksWoken);
    dialbox(room, img(5), "door2",
            {.dials = "aol",
             .targets = {5, 9, 6, 10, 7},
             .needs = {booksWoken},
             .solved = folioOpen,
             .usesUp = {bell},
             .item = itm(3)});
    lockhint(room, img(5), "hint5", "door2", folioOpen);

    // Ink from the globe, then the raven's quill, sign the ledger. Its desk gives up the third ball.
    holder(room, img(6), "pot", {.end = 15, .items = {itm(4)}, .open = {globeOpen}}).clickopen();
    looseItem(room, img(7), itm(5), "click7");
    twostageclip(room, img(8), "door3", inkFilled, {.end = 30, .items = {itm(6)}, .open = {ledgerSigned}});
    droprule(room, img(8), {ink}, "door3").showFrame("door3").useUp().set(inkFilled);
    droprule(room, img(8), {quill}, "door3").needs(inkFilled).play("door3", 3).useUp().set(ledgerSigned);

    // Any hand takes any ball, and its pedestal opens on a piece of the key.
    for (int n = 1; n <= 3; ++n) {
        const std::string hand = numbered("hand", n);
        const Flag filled = hit(9 + n);
        holder(room, img(8 + n), hand, {.end = 30, .items = {itm(6 + n)}, .open = {filled}});
        droprule(room, img(8 + n), crystalBalls, hand).unless(filled).play(hand).useUp().set(filled);
    }

    // The bow and the bit join the shaft in its case, and the whole key unlocks the bookcase.
    examineview(room, shaft, img(12));
    multisocket(room, img(12), "keys", {{{bow}, "pic1", bowFitted, appears}, {{bit}, "pic2", bitFitted, appears}})
        .showFrame("keys");
    twoframeholder(room, img(12), "keys",
                   {.end = 2, .items = {itm(10).replacing(shaft)}, .open = {bowFitted, bitFitted}});
    exitdoor(room, {.companion = true}).usedrop(key);
}

}  // namespace latchwick
