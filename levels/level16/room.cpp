// The moonlit orchard: three golden apples wake the moon stone, two watered flowers give the old tree its eyes, and a
// silver skull opens the gate.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level16(Room& room) {
    room.setForm(objslots);

    const Flag basketOpen = hit(), bucketRaised = hit(1), stoneLit = hit(5), chestOpen = hit(6), planRead = hit(7);
    const Flag hiveOpen = hit(8), sackCut = hit(9), sunflowerWatered = hit(10), moonflowerWatered = hit(11);
    const Flag treeAwake = hit(14), hatchOpen = hit(15), gateOpen = hit(16);
    const Item basketApple{"app1", obj(1)}, boughApple{"apple", obj(2)}, wellApple{"app2", obj(3)};
    const Item plan{"map1", obj(4)}, knife{"knife", obj(5)}, can{"panai", obj(6)};
    const Item amberEye{"eye1", obj(7)}, blueEye{"eye2", obj(8)}, key{"key", obj(9)}, skull{"skl", obj(10)};

    hotspot(room, "click1", img(2));
    hotspot(room, "apple1", img(3));
    for (int n = 2; n <= 4; ++n) hotspot(room, numbered("click", n), img(n + 2));
    for (int n = 5; n <= 10; ++n) hotspot(room, numbered("click", n), img(n + 3));

    // Three golden apples: in the basket, on the bough and down the well.
    holder(room, img(2), "side1", {.end = 15, .items = {basketApple}, .open = {basketOpen}}).clickopen();
    looseItem(room, img(3), boughApple, "apple1");
    holder(room, img(4), "side2", {.end = 15, .items = {wellApple}, .open = {bucketRaised}}).clickopen();

    // They light the moon stone, which gives each phase of the moon its sign. The signs open the chest.
    lockanim(room, img(5), "side3", 15, {stoneLit});
    multisocket(room, img(5), "side3",
                {{{basketApple.slot}, "apphit1", hit(2)},
                 {{boughApple.slot}, "apphit2", hit(3)},
                 {{wellApple.slot}, "apphit3", hit(4)}})
        .play("side3")
        .set(stoneLit);
    dialbox(room, img(6), "side4",
            {.dials = "sym", .targets = {6, 4, 7, 3, 5, 2}, .needs = {stoneLit}, .solved = chestOpen, .item = plan});
    lockhint(room, img(6), "hint6", "side4", chestOpen);

    // The plan tells how many trees there are of each kind, which opens the wooden hive.
    examineview(room, plan.slot, img(7));
    stopclip(room, img(7), "side5", {{2, planRead}}).clickopen();
    dialbox(room, img(8), "side6",
            {.dials = "col",
             .targets = {4, 2, 6, 5},
             .needs = {planRead},
             .solved = hiveOpen,
             .usesUp = {plan.slot},
             .item = knife,
             .end = 10});
    lockhint(room, img(8), "hint8", "side6", hiveOpen);

    // The knife cuts the sack from the watering can, which is kept until both flowers have drunk.
    holder(room, img(9), "side7", {.end = 13, .items = {can}, .open = {sackCut}}).usedrop(knife.slot);
    const Flags bothWatered{sunflowerWatered, moonflowerWatered};
    holder(room, img(10), "side8", {.end = 22, .items = {amberEye}, .open = {sunflowerWatered}});
    droprule(room, img(10), {can.slot}, "side8").play("side8").set(sunflowerWatered).whenAll(bothWatered).useUp();
    holder(room, img(11), "side9", {.end = 22, .items = {blueEye}, .open = {moonflowerWatered}});
    droprule(room, img(11), {can.slot}, "side9").play("side9").set(moonflowerWatered).whenAll(bothWatered).useUp();

    // With each eye in its own socket, the old tree wakes and yawns out a key.
    const Flags bothEyes{hit(12), hit(13)};
    holder(room, img(12), "side10", {.end = 15, .items = {key}, .open = {treeAwake}});
    multisocket(room, img(12), "eyehit1", {{{amberEye.slot}, "eyehit1", hit(12)}})
        .whenAll(bothEyes)
        .play("side10")
        .set(treeAwake);
    multisocket(room, img(12), "eyehit2", {{{blueEye.slot}, "eyehit2", hit(13)}})
        .whenAll(bothEyes)
        .play("side10")
        .set(treeAwake);

    // The hatch in the wall holds the skull for the gate.
    holder(room, img(13), "side11", {.end = 12, .items = {skull}, .open = {hatchOpen}}).usedrop(key.slot);
    droprule(room, mainview, {skull.slot}, "door").showFrame("skelhit").play("door").useUp().set(gateOpen);
    exitdoor(room);
}

}  // namespace latchwick
