// The mad doctor's theatre: the cabinet of turning tiles, paired, gives a scalpel that cuts open the two specimen
// jars; the heartbeat chart opens the eight-dial case on the jar of the heart, the switchboard's gauges the chest
// on the jar of the brain. Heart and brain open the cabinet of the two bowls on a key; the key frees the basin's
// plug, the sponge unclogs the cupboard, and the four fuses light the fuse box: two glass eyes, which set in the
// carved face of the doors let the doctor's last patient out.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/memorypairs.hpp"

namespace latchwick {

void level41(Room& room) {
    const Flag tilesPaired = hit(2), chartRead = hit(3), caseOpen = hit(4), potOpen = hit(5), boardThrown = hit(6),
               chestOpen = hit(7), firstJarOpen = hit(8), secondJarOpen = hit(9);
    const Slot scalpel = side(1), heartJar = side(2), lever = side(3), brainJar = side(4), key = side(7),
               sponge = side(8);

    hotspots(room, {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17});

    // The cabinet's eighteen tiles turn in pairs; with all nine found, they rise away from a scalpel.
    memorypairs(room, img(2), "door4", {.solved = tilesPaired, .items = {itm(1)}}, {.pairs = 9});

    // The heartbeat chart on the wall draws eight beats as shapes: the eight-dial case's, which holds a jar.
    viewflag(room, img(3), chartRead);
    dialbox(room, img(4), "door5",
            {.dials = "aol",
             .targets = {3, 3, 2, 3, 2, 3, 2, 3},
             .needs = {chartRead},
             .solved = caseOpen,
             .item = itm(2)});
    lockhint(room, img(4), "hint4", "door5", caseOpen);

    // The enamel pot holds the switchboard's lever; thrown, the board sparks and its three gauges settle.
    holder(room, img(5), "pot", {.end = 15, .items = {itm(3)}, .open = {potOpen}}).clickopen();
    lockanim(room, img(6), "board", 40, {boardThrown}).usedrop(lever);
    dialbox(room, img(7), "door6",
            {.dials = "bol", .targets = {5, 2, 4}, .needs = {boardThrown}, .solved = chestOpen, .item = itm(4)});
    lockhint(room, img(7), "hint7", "door6", chestOpen);

    // Looked at closely, each jar is cut open by the scalpel, and what it kept takes its place. The scalpel goes
    // with the second jar.
    const Flags jarsOpen{firstJarOpen, secondJarOpen};
    examineview(room, heartJar, img(8));
    holder(room, img(8), "pump1", {.end = 30, .items = {itm(5).replacing(heartJar)}, .open = {firstJarOpen}});
    droprule(room, img(8), {scalpel}, "pump1")
        .unless(firstJarOpen)
        .play("pump1")
        .set(firstJarOpen)
        .whenAll(jarsOpen)
        .useUp();
    examineview(room, brainJar, img(9));
    holder(room, img(9), "pump2", {.end = 30, .items = {itm(6).replacing(brainJar)}, .open = {secondJarOpen}});
    droprule(room, img(9), {scalpel}, "pump2")
        .unless(secondJarOpen)
        .play("pump2")
        .set(secondJarOpen)
        .whenAll(jarsOpen)
        .useUp();

    // Heart and brain, each in its glass bowl, open the cabinet on a key.
    multisocket(room, img(10), "door1",
                {{.takes = {side(5)}, .clip = "heart", .filled = hit(10)},
                 {.takes = {side(6)}, .clip = "brain", .filled = hit(11)}})
        .play("door1");
    holder(room, img(10), "door1", {.end = 15, .items = {itm(7)}, .open = {hit(10), hit(11)}});

    // The key frees the basin's plug: a sponge, which unclogs the cupboard's lock on a glass eye.
    holder(room, img(11), "bowl", {.end = 15, .items = {itm(8)}, .open = {hit(12)}}).usedrop(key);
    holder(room, img(17), "door2", {.end = 20, .items = {itm(9)}, .open = {hit(13)}}).usedrop(sponge);

    // Four fuses lie about the theatre; clipped into the fuse box, they light it, and it opens on the other eye.
    for (int fuse = 1; fuse <= 4; ++fuse) looseItem(room, img(11 + fuse), itm(10 + fuse), numbered("click", 11 + fuse));
    multisocket(room, img(16), "door3",
                {{.takes = {side(11)}, .clip = "puchi1", .filled = hit(14)},
                 {.takes = {side(12)}, .clip = "puchi2", .filled = hit(15)},
                 {.takes = {side(13)}, .clip = "puchi3", .filled = hit(16)},
                 {.takes = {side(14)}, .clip = "puchi4", .filled = hit(17)}})
        .play("door3");
    holder(room, img(16), "door3", {.end = 15, .items = {itm(10)}, .open = {hit(14), hit(15), hit(16), hit(17)}});

    // The two eyes set in the doors' carved face; with both, the doors open onto the moonlit street.
    multisocket(room, mainview, "edoor",
                {{.takes = {side(9)}, .clip = "ball1", .filled = hit(18)},
                 {.takes = {side(10)}, .clip = "ball2", .filled = hit(19)}});
    anydrop(room, mainview).needs(hit(18)).needs(hit(19)).play("edoor");
    exitdoor(room);
}

}  // namespace latchwick
