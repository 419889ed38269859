// The dungeon: a prisoner's tally by the straw opens the warden's strongbox on a bony hand; the winch handle by the
// drain turns the wheel that lifts a grille on the cage key; the cage holds a skull and the sack in the corner the
// other hand. Given back its head and hands, then a cloak and a drink, the chained skeleton shows a card: the nine
// stones of the panel by the door, pressed one to nine, give the key of the door up to the yard.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/presssequence.hpp"

namespace latchwick {

void level37(Room& room) {
    const Flag tallyRead = hit(2), strongboxOpen = hit(3), grilleUp = hit(4), cageOpen = hit(5), sackOpen = hit(6);
    const Flag headOn = hit(7), firstHandOn = hit(8), secondHandOn = hit(9), cloaked = hit(10), risen = hit(11),
               panelOpen = hit(12);
    const Slot handle = side(2), cageKey = side(3), cloak = side(6), goblet = side(7), doorKey = side(8);

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

    // The prisoner's tally scratched by the straw gives the warden's strongbox its five counts: a bony hand.
    viewflag(room, img(2), tallyRead);
    dialbox(
        room, img(3), "door1",
        {.dials = "aol", .targets = {6, 2, 3, 4, 5}, .needs = {tallyRead}, .solved = strongboxOpen, .item = itm(1)});
    lockhint(room, img(3), "hint3", "door1", strongboxOpen);

    // The winch handle by the drain turns the wheel, and the grille beside it rises on the cage key.
    looseItem(room, img(4), itm(2), "click4");
    holder(room, img(5), "wheel", {.end = 18, .items = {itm(3)}, .open = {grilleUp}}).usedrop(handle);

    // The cage in the corner holds a skull; the sack beside it, untied, the other hand.
    holder(room, img(6), "door2", {.end = 20, .items = {itm(4)}, .open = {cageOpen}}).usedrop(cageKey);
    holder(room, img(7), "door3", {.end = 15, .items = {itm(5)}, .open = {sackOpen}}).clickopen();

    // A cloak hangs on a hook, a goblet stands on the warden's table.
    looseItem(room, img(8), itm(6), "click8");
    looseItem(room, img(9), itm(7), "click9");

    // The chained skeleton takes back its head and its hands in any order, then the cloak over its bones, then the
    // goblet: it drinks, and holds out a card that counts the panel's stones from one to nine.
    multisocket(room, img(10), "skull",
                {{.takes = {side(4)}, .clip = "head", .filled = headOn, .motion = appears},
                 {.takes = {side(1)}, .clip = "hand1", .filled = firstHandOn, .motion = appears},
                 {.takes = {side(5)}, .clip = "hand2", .filled = secondHandOn, .motion = appears}});
    twostageclip(room, img(10), "skull", cloaked, {.end = 38, .open = {risen}});
    droprule(room, img(10), {cloak}, "skull")
        .needs(headOn)
        .needs(firstHandOn)
        .needs(secondHandOn)
        .showFrame("skull", 2)
        .useUp()
        .set(cloaked);
    droprule(room, img(10), {goblet}, "skull").needs(cloaked).play("skull", 3).useUp().set(risen);

    // The nine stones, pressed from one to nine once the card has been shown, open the panel on the door key.
    holder(room, img(11), "door4", {.end = 15, .items = {itm(8)}, .open = {panelOpen}});
    presssequence(room, img(11), "door4", {.buttons = 9, .length = 9, .needs = risen, .solved = panelOpen});

    // The key opens the barred door up to the moonlit yard.
    exitdoor(room).usedrop(doorKey);
}

}  // namespace latchwick
