// The belfry: the tower's picture-board gives the ringers' chart, the chart turns the four great bells to their
// emblems, each rung bell drops a handbell, the handbells' marks open the ringers' chest on the rope shears, the shears
// cut the trapdoor's lashing on two iron cogs, and with both cogs in the clock the marked drums give up the key of the
// door onto the gallery.

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/latchdials.hpp"
#include "engine/puzzles/tileswap.hpp"

namespace latchwick {

void level26(Room& room) {
    room.setForm(objslots);

    const Flag boardWhole = hit(), chartUnfolded = hit(1), handbellsLaidOut = hit(6), chestOpen = hit(7);
    const Flag trapdoorCut = hit(8), firstCogIn = hit(9), secondCogIn = hit(10), clockOpen = hit(11);
    const Item chart{"map1", obj(1)}, shears{"cesor", obj(6)}, firstCog{"iron1", obj(7)}, secondCog{"iron2", obj(8)};
    const Item key{"key", obj(9)};

    hotspot(room, "click1", img(2));
    hotspot(room, "click2", img(4));
    hotspot(room, "click3", img(6));
    hotspot(room, "click4", img(7));
    hotspot(room, "click5", img(8));

    // The picture-board on the tower wall: eighteen squares of the town by night, each swapping only with those that
    // its drawn links reach, and the arrowed links only when the square at the tail is picked first. The small painting
    // above shows them whole. Whole again, the board swings open on the ringers' chart.
    tileswap(room, img(2), "side1", {.solved = boardWhole, .items = {chart}},
             {.start = {2, 6, 3, 6, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
              .goal = {1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 2, 9, 6, 10, 11, 12, 13, 14},
              .genarr = {{2},
                         {1, 3},
                         {2, 4, 10},
                         {10, 11},
                         {11, 12},
                         {12, 13},
                         {13, 14},
                         {7, 9},
                         {8},
                         {15, 3, 4},
                         {4, 5, 15, 16},
                         {5, 6, 16, 17},
                         {6, 7, 17, 18},
                         {7, 8, 18},
                         {10, 11},
                         {11, 12},
                         {12, 13},
                         {13, 14}}});
    lockhint(room, img(2), "hint2", "side1", boardWhole);

    // Unfolded, the chart draws the four great bells in their row, each turned to the emblem it must show.
    examineview(room, chart.slot, img(3));
    stopclip(room, img(3), "side2", {{2, chartUnfolded}}).clickjump(2);

    // A bell turns a tenth of the way round at each tap and comes back to where it was after ten. Once the chart has
    // been read, the first bell in the row that shows its emblem swings up and rings, and a handbell drops from its
    // clapper. The chart has served when the fourth has rung.
    bells(room, img(4), chartUnfolded,
          {{"sol1", 9, hit(2), {"bell1", obj(2)}},
           {"sol2", 10, hit(3), {"bell2", obj(3)}},
           {"sol3", 8, hit(4), {"bell3", obj(4)}},
           {"sol4", 7, hit(5), {"bell4", obj(5)}}})
        .useUp(chart.slot);

    // Laid out side by side on the ringers' cloth, the four handbells show the chest's marks on their handles.
    const Slots handbells{obj(2), obj(3), obj(4), obj(5)};
    itemviews(room, img(5), {{obj(2), "thaz1"}, {obj(3), "thaz2"}, {obj(4), "thaz3"}, {obj(5), "thaz4"}},
              handbellsLaidOut);
    dialbox(room, img(6), "side7",
            {.dials = "sl",
             .targets = {5, 3, 4, 6},
             .needs = {handbellsLaidOut},
             .solved = chestOpen,
             .usesUp = handbells,
             .item = shears,
             .keepsAnswer = true});
    lockhint(room, img(6), "hint6", "side7", chestOpen);

    // The shears cut the rope that lashes the trapdoor shut. It falls open on two iron cogs; the first is lifted
    // without a sound.
    holder(room, img(7), "side8", {.end = 15, .items = {firstCog.silently(), secondCog}, .open = {trapdoorCut}})
        .usedrop(shears.slot);

    // Each cog fits its own spindle in the tower clock and brings its three drums into gear. The clock's case
    // marks the drums that count, and the emblem each must show.
    droprule(room, img(8), {firstCog.slot}, "machit").show("mac1").show("mac2").show("mac3").useUp().set(firstCogIn);
    droprule(room, img(8), {secondCog.slot}, "machit").show("mac4").show("mac5").show("mac6").useUp().set(secondCogIn);
    room.onEntry(mainview, [&room, firstCogIn, secondCogIn] {
        for (int n = 1; n <= 6; ++n)
            room.scene()[numbered("mac", n)].setVisible(room.isSet(n <= 3 ? firstCogIn : secondCogIn));
    });
    room.onEntry(img(8), [&room, firstCogIn, secondCogIn] {
        room.scene()["mac2"].setVisible(room.isSet(firstCogIn));
        room.scene()["mac5"].setVisible(room.isSet(secondCogIn));
    });

    // Every drum turns; only the marked ones are read, after each turn, and only with both cogs in. The pendulum door
    // then opens on the key, and opens again whenever a turn leaves the marked drums lined up.
    constexpr int linedUp = 4;
    dialbox(room, img(8), "mac7",
            {.dials = "mac",
             .targets = {linedUp, turnsFreely, linedUp, linedUp, turnsFreely, linedUp},
             .needs = {firstCogIn, secondCogIn},
             .solved = clockOpen,
             .item = key,
             .end = 10,
             .keepsAnswer = true});
    lockhint(room, img(8), "hint8", "mac7", clockOpen);

    // The key opens the little door onto the gallery and the lit night over the town.
    exitdoor(room).usedrop(key.slot);
}

}  // namespace latchwick
