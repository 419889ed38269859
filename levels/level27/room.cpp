// The ghost fairground: the ticket booth's star board gives a ticket, the ticket wakes the fortune machine's four
// shutters, their signs open the strongbox on the mallet, the mallet stamps four pennies in the penny press, their
// stamps open the prize chest on the scissors, the scissors free two balloons whose pennant opens the crank case, the
// crank turns the carousel and the music box's wand opens its hub, and the hub's card opens the cash drawer on the
// knife that cuts the prize sack's cord from the key of the gate.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/tileswap.hpp"

namespace latchwick {

void level27(Room& room) {
    room.setForm(objslots);

    const Flag boardWon = hit(), shuttersRead = hit(1), hubCardSeen = hit(3), strongboxOpen = hit(5);
    const Flag prizeChestOpen = hit(14), balloon1Freed = hit(15), balloon2Freed = hit(16);
    const Flag pennantSeen1 = hit(17), pennantSeen2 = hit(18), crankCaseOpen = hit(19), musicBoxOpen = hit(20);
    const Flag carouselTurned = hit(21), hubOpen = hit(22), cashDrawerOpen = hit(23), sackCut = hit(24);
    const Item ticket{"booth", obj(1)}, mallet{"hamour", obj(2)}, scissors{"blade", obj(3)}, crank{"iron1", obj(4)};
    const Item musicBox{"box", obj(5)}, wand{"stick", obj(6)}, knife{"knife", obj(7)}, key{"key", obj(8)};

    hotspot(room, "click1", img(2));
    hotspot(room, "click2", img(3));
    hotspot(room, "click3", img(4));
    hotspot(room, "click4", img(5));
    hotspot(room, "click5", img(6));
    hotspot(room, "click6", img(8));
    hotspot(room, "box1", img(9));
    hotspot(room, "click7", img(11));
    hotspot(room, "click8", img(12));

    // The ticket booth's board: twenty lamps in two frames, moons on the left and stars on the right, and one bridge
    // between them. Each frame's crest shows what it must end with. Put right, the booth's drawer gives a ticket.
    std::vector<std::vector<int>> partners(20);
    for (int tile = 1; tile <= 20; ++tile) {
        const int first = tile <= 10 ? 1 : 11;
        for (int other = first; other < first + 10; ++other) partners[tile - 1].push_back(other);
    }
    partners[6].push_back(15);
    partners[14].push_back(7);
    constexpr int star = 1, moon = 2;
    Faces start(20, star), goal(20, moon);
    for (int tile = 0; tile < 10; ++tile) start[tile] = moon, goal[tile] = star;
    tileswap(room, img(2), "side1", {.solved = boardWon, .items = {ticket}},
             {.start = start, .goal = goal, .genarr = partners});
    lockhint(room, img(2), "hint2", "side1", boardWon);

    // The fortune machine takes the ticket and lifts its four shutters one after another, each on a sign of the sky.
    // It plays again for every ticket fed to it.
    lockanim(room, img(3), "side5", 30);
    lockanim(room, img(3), "side2", 30);
    lockanim(room, img(3), "side3", 30);
    lockanim(room, img(3), "side4", 30);
    chainanim(room, img(3), "side5", 30, "side2");
    chainanim(room, img(3), "side2", 30, "side3");
    chainanim(room, img(3), "side3", 30, "side4");
    droprule(room, img(3), {ticket.slot}, "side2").play("side5").set(shuttersRead);

    // The showman's strongbox turns to the four signs and keeps the ticket; inside lies the mallet.
    dialbox(room, img(4), "side6",
            {.dials = "sol",
             .targets = {3, 2, 5, 4},
             .needs = {shuttersRead},
             .solved = strongboxOpen,
             .usesUp = {ticket.slot},
             .item = mallet,
             .keepsAnswer = true});
    lockhint(room, img(4), "hint4", "side6", strongboxOpen);

    // The penny press: the mallet stamps each of the four pennies once, and each stamped penny drops into its tray
    // with a shape pressed in it. The pennies stand fresh in their slots again at every visit; the trays stay full.
    const std::vector<std::pair<std::string, int>> trays{{"side7", 27}, {"side8", 32}, {"side9", 27}, {"side10", 26}};
    std::vector<Use> blows;
    Flags trayFull;
    for (std::size_t n = 0; n < trays.size(); ++n) {
        const std::string penny = numbered("coin", static_cast<int>(n) + 1);
        const auto& [tray, full] = trays[n];
        const Flag filled = hit(10 + static_cast<int>(n));
        trayFull.push_back(filled);
        lockanim(room, img(5), penny, 20);
        chainanim(room, img(5), penny, 20, tray);
        lockanim(room, img(5), tray, full, {filled});
        endflag(room, img(5), tray, full, filled);
        blows.push_back({penny, hit(6 + static_cast<int>(n)), declaredApart});
    }
    // The first penny under the mallet takes the blow, even one already stamped.
    multiuse(room, img(5), mallet.slot, blows);

    // The prize chest turns to the four pressed shapes; inside lie the scissors.
    dialbox(room, img(6), "side11",
            {.dials = "sl",
             .targets = {2, 4, 2, 3},
             .needs = trayFull,
             .solved = prizeChestOpen,
             .item = scissors,
             .keepsAnswer = true});
    lockhint(room, img(6), "hint6", "side11", prizeChestOpen);

    // The scissors snip the two balloons from the vendor's cart. They rise to the ferris wheel and catch there, and the
    // pennant strung between them shows the crank case's six signs.
    const Flags bothFreed{balloon1Freed, balloon2Freed};
    stopclip(room, mainview, "balloon1", {{35, balloon1Freed}});
    stopclip(room, mainview, "balloon2", {{35, balloon2Freed}});
    droprule(room, mainview, {scissors.slot}, "balloon1")
        .play("balloon1")
        .set(balloon1Freed)
        .whenAll(bothFreed)
        .useUp();
    droprule(room, mainview, {scissors.slot}, "balloon2")
        .play("balloon2")
        .set(balloon2Freed)
        .whenAll(bothFreed)
        .useUp();
    innerhotspot(room, {.host = "balloon1", .child = "ball1", .armedAt = 35, .view = img(7)});
    innerhotspot(room, {.host = "balloon2", .child = "ball2", .armedAt = 35, .view = img(7)});
    viewflag(room, img(7), pennantSeen1);
    viewflag(room, img(7), pennantSeen2);

    dialbox(room, img(8), "side12",
            {.dials = "sym",
             .targets = {4, 2, 5, 3, 7, 6},
             .needs = {pennantSeen1, pennantSeen2},
             .solved = crankCaseOpen,
             .item = crank,
             .keepsAnswer = true});
    lockhint(room, img(8), "hint8", "side12", crankCaseOpen);

    // The music box under the bench opens on a ringmaster's wand, which takes its place in the pocket.
    looseItem(room, img(9), musicBox, "box1");
    examineview(room, musicBox.slot, img(10));
    holder(room, img(10), "side13", {.end = 10, .items = {wand.replacing(musicBox.slot)}, .open = {musicBoxOpen}})
        .clickopen();

    // The crank turns the carousel a full round; the wand, put to the hub's catch, opens the hub on a painted card.
    stagedtarget(room, mainview, "ironhit", {{{crank.slot}, carouselTurned, 46}, {{wand.slot}, hubOpen, 51}});
    guardedhotspot(room, "click13", img(13), hubOpen);
    viewflag(room, img(13), hubCardSeen);

    // The cash drawer of the booth turns to the card's four numbers and gives the knife.
    dialbox(room, img(11), "side14",
            {.dials = "no",
             .targets = {6, 9, 7, 10},
             .needs = {hubCardSeen},
             .solved = cashDrawerOpen,
             .item = knife,
             .keepsAnswer = true});
    lockhint(room, img(11), "hint11", "side14", cashDrawerOpen);

    // The knife cuts the cord of the prize sack on the hook, and the key of the gate falls out.
    holder(room, img(12), "side15", {.end = 17, .items = {key}, .open = {sackCut}}).usedrop(knife.slot);

    // The key opens the fairground gate onto the lit night; the gate stays open and the fair lets the player go.
    exitdoor(room, {.end = 35, .staysLocked = true}).usedrop(key.slot);
}

}  // namespace latchwick
