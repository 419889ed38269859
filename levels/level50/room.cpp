// The ghost king's hall: the rows of the royal board turned until each row holds its own sign give a jewel and the
// sceptre; the sceptre wakes the three knights, whose shields open the casket on a ring. Three soul jars lit on the
// three pillars open the chest on a goblet; the tapestry opens the coffer on an orb; the jaw set on the king's skull
// makes it speak four numbers, which open the reliquary on a gem. The five treasures in the throne's sockets give the
// key of the great door, and the ghost king goes out ahead of the player.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/rowrotate.hpp"

namespace latchwick {

void level50(Room& room) {
    const Flag boardWon = hit(2), casketOpen = hit(6), chestOpen = hit(10), tapestrySeen = hit(11),
               cofferOpen = hit(12), skullSpoke = hit(13), reliquaryOpen = hit(14);
    const Flags knightsAwake{hit(3), hit(4), hit(5)}, pillarsLit{hit(7), hit(8), hit(9)},
        treasuresSet{hit(15), hit(16), hit(17), hit(18), hit(19)};
    const Slot sceptre = side(2), jaw = side(9), doorKey = side(11);
    const Slots soulJars{side(4), side(5), side(6)};

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});

    // The royal board: each arrow turns its row or column by one place. With every row holding the sign marked at its
    // left, the board opens on a jewel and the sceptre.
    rowrotate(room, img(2), "door1", {.solved = boardWon, .items = {itm(1), itm(2)}},
              {.start = {2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3, 1, 2, 3, 4},
               .goal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
               .genarr = arrowsAllRound()});
    lockhint(room, img(2), "hint2", "door1", boardWon);

    // The sceptre wakes each of the three knights once; each raises its shield on a count of pips. The sceptre goes
    // with the third.
    for (int knight = 0; knight < 3; ++knight) {
        const View view = img(3 + knight);
        const std::string clip = numbered("st", knight + 1);
        const Flag awake = knightsAwake[static_cast<std::size_t>(knight)];
        lockanim(room, view, clip, 17, {awake});
        droprule(room, view, {sceptre}, clip).unless(awake).play(clip).set(awake).whenAll(knightsAwake).useUp();
    }
    dialbox(room, img(6), "door2",
            {.dials = "aol", .targets = {2, 3, 5}, .needs = knightsAwake, .solved = casketOpen, .item = itm(3)});
    lockhint(room, img(6), "hint6", "door2", casketOpen);

    // Three soul jars lie about the hall; any of them lights any pillar's empty bowl, and each pillar then shows its
    // own number.
    for (int jar = 0; jar < 3; ++jar) looseItem(room, img(7 + jar), itm(4 + jar), numbered("click", 7 + jar));
    for (int pillar = 0; pillar < 3; ++pillar) {
        const View view = img(10 + pillar);
        const std::string bowl = numbered("ung", pillar + 1);
        const Flag lit = pillarsLit[static_cast<std::size_t>(pillar)];
        stopclip(room, view, bowl, {{2, lit}});
        droprule(room, view, soulJars, bowl).unless(lit).showFrame(bowl, 2).useUp().set(lit);
    }
    dialbox(room, img(13), "door3",
            {.dials = "bol", .targets = {10, 6, 7}, .needs = pillarsLit, .solved = chestOpen, .item = itm(7)});
    lockhint(room, img(13), "hint13", "door3", chestOpen);

    // The tapestry's two figures open the coffer on an orb.
    viewflag(room, img(14), tapestrySeen);
    dialbox(room, img(15), "door4",
            {.dials = "col", .targets = {7, 6}, .needs = {tapestrySeen}, .solved = cofferOpen, .item = itm(8)});
    lockhint(room, img(15), "hint15", "door4", cofferOpen);

    // The jaw set on the king's skull, it speaks four counts: the reliquary's, which gives a gem.
    looseItem(room, img(16), itm(9), "click16");
    lockanim(room, img(17), "skull", 25, {skullSpoke}).usedrop(jaw);
    dialbox(room, img(18), "door5",
            {.dials = "dol", .targets = {2, 6, 8, 4}, .needs = {skullSpoke}, .solved = reliquaryOpen, .item = itm(10)});
    lockhint(room, img(18), "hint18", "door5", reliquaryOpen);

    // The throne takes the five treasures, each in its own socket, and gives the key of the great door.
    std::vector<Socket> sockets;
    for (const int treasure : {1, 3, 7, 8, 10}) {
        const auto socket = sockets.size();
        sockets.push_back({.takes = {side(treasure)},
                           .clip = numbered("door.candy", static_cast<int>(socket) + 1),
                           .filled = treasuresSet[socket]});
    }
    multisocket(room, img(19), "door", sockets).play("door");
    holder(room, img(19), "door", {.end = 15, .items = {itm(11)}, .open = treasuresSet});

    exitdoor(room, {.end = 100, .companion = true}).usedrop(doorKey);
}

}  // namespace latchwick
