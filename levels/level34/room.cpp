// The apothecary: the chart by the window names ten simples, and drawing its curtain lets the moon onto the herbal
// cabinet, where the ten lie hidden in the carving; found, they open it on a corkscrew. Uncorked one after another,
// the three bottles on the counter take lavender, sulphur and a crystal, and each shows a sign: the casket's. Its
// moonstone ring on the palmist's wooden hand opens the fingers on three counts of dots: the chest's. The chest's
// pestle grinds the crust out of the great mortar, and four creatures carved inside its rim open the cupboard that
// keeps the key of the shop door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/findall.hpp"

namespace latchwick {

void level34(Room& room) {
    const Flag chartRead = hit(2), cabinetOpen = hit(13), uncorked = hit(14);
    const Flag lavenderIn = hit(15), sulphurIn = hit(16), crystalIn = hit(17), jarOpen = hit(18), clothUndone = hit(19);
    const Flag casketOpen = hit(20), handOpen = hit(21), chestOpen = hit(22), mortarGround = hit(23),
               cupboardOpen = hit(24);
    const Slot corkscrew = side(1), lavender = side(2), sulphur = side(3), crystal = side(4), ring = side(5),
               pestle = side(6), doorKey = side(7);

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

    // The chart of simples hangs by the window; reading it, the player draws the curtain, and the moon lights the
    // cabinet in the corner.
    viewflag(room, img(2), chartRead);
    stopclip(room, img(3), "sha", {{2, chartRead}});

    // The ten simples of the chart are hidden in the cabinet's carving. Found, all of them, over any number of
    // visits, they open its doors on a corkscrew.
    findall(room, img(3), "door1",
            {.family = "ball",
             .found = {hit(3), hit(4), hit(5), hit(6), hit(7), hit(8), hit(9), hit(10), hit(11), hit(12)},
             .solved = cabinetOpen,
             .item = itm(1),
             .cover = "sha"});

    // The corkscrew draws the first bottle's cork, and each cork that flies knocks out the next. A bottle whose
    // simple has gone in already is not uncorked again.
    const std::vector<std::pair<std::string, Flag>> bottles{
        {"bot1", lavenderIn}, {"bot2", sulphurIn}, {"bot3", crystalIn}};
    for (const auto& [bottle, filled] : bottles)
        twostageclip(room, img(4), bottle, uncorked, {.end = 25, .open = {filled}}, 10);
    chainanim(room, img(4), "bot1", 9, "bot2", sulphurIn);
    chainanim(room, img(4), "bot2", 9, "bot3", crystalIn);
    droprule(room, img(4), {corkscrew}, "bot1").play("bot1").useUp().set(uncorked);

    // Each simple goes into its own bottle, which shows a sign once it is filled.
    looseItem(room, img(5), itm(2), "click5");
    holder(room, img(6), "pot", {.end = 15, .items = {itm(3)}, .open = {jarOpen}}).clickopen();
    holder(room, img(7), "cloth", {.end = 25, .items = {itm(4)}, .open = {clothUndone}}).clickopen();
    const std::vector<std::pair<Slot, std::size_t>> simples{{lavender, 0}, {sulphur, 1}, {crystal, 2}};
    for (const auto& [simple, n] : simples) {
        droprule(room, img(4), {simple}, "bot1")
            .needs(uncorked)
            .play(bottles[n].first, 11)
            .useUp()
            .set(bottles[n].second);
    }

    // The casket at the counter's end opens on the three signs, bottle by bottle: the moonstone ring.
    dialbox(room, img(8), "door3",
            {.dials = "aol",
             .targets = {2, 4, 5},
             .needs = {lavenderIn, sulphurIn, crystalIn},
             .solved = casketOpen,
             .item = itm(5)});
    lockhint(room, img(8), "hint8", "door3", casketOpen);

    // The ring on the palmist's hand opens its fingers: three rows of dots, and the chest opens on them.
    stopclip(room, img(9), "hand", {{5, handOpen}}).usedrop(ring);
    dialbox(room, img(10), "door4",
            {.dials = "bol", .targets = {6, 9, 10}, .needs = {handOpen}, .solved = chestOpen, .item = itm(6)});
    lockhint(room, img(10), "hint10", "door4", chestOpen);

    // The pestle grinds the old crust out of the mortar; four creatures are carved inside its rim, and the cupboard
    // opens on them.
    lockanim(room, img(11), "stone", 88, {mortarGround}).usedrop(pestle);
    hotspotmirror(room, "click11", 88, mortarGround);
    dialbox(room, img(12), "door5",
            {.dials = "dol", .targets = {6, 5, 3, 2}, .needs = {mortarGround}, .solved = cupboardOpen, .item = itm(7)});
    lockhint(room, img(12), "hint12", "door5", cupboardOpen);

    // The key opens the shop door onto the moonlit lane.
    exitdoor(room).usedrop(doorKey);
}

}  // namespace latchwick
