// The pantry: a fan blows the dust off two tally slates for the knife box, sixteen painted tiles turned upright open
// the apple crate, the seeds of the cut apples open the weight chest, the weight tips the meat safe's scale, and the
// signs under three jar lids open the bread crock that keeps the key of the garden door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level21(Room& room) {
    room.setForm(objslots);

    const Flag flourSlateClear = hit(), honeySlateClear = hit(1), knifeBoxOpen = hit(2), crateOpen = hit(3);
    const Flag redCut = hit(4), greenCut = hit(5), goldenCut = hit(6), russetCut = hit(7);
    const Flag weightChestOpen = hit(8), safeOpen = hit(9);
    const Flag tallJarOpen = hit(10), roundJarOpen = hit(11), squatJarOpen = hit(12), crockOpen = hit(13);
    const Item fan{"visiri", obj(1)}, knife{"knife", obj(2)};
    const Item redApple{"apple1", obj(3)}, greenApple{"apple2", obj(4)}, goldenApple{"apple3", obj(5)};
    const Item russetApple{"apple4", obj(6)}, weight{"stone", obj(7)};
    const Item tallJar{"glass1", obj(8)}, roundJar{"glass2", obj(9)}, squatJar{"glass3", obj(10)}, key{"key", obj(11)};

    hotspot(room, "visirii", img(2));
    for (int n = 1; n <= 4; ++n) hotspot(room, numbered("click", n), img(n + 2));
    for (int n = 5; n <= 6; ++n) hotspot(room, numbered("click", n), img(n + 3));
    hotspot(room, "click7", img(11));

    // The paper fan hangs by the garden door. Fanned, the flour on the bread bin and the dust by the honey pots blow
    // off two tally slates: six loaves by the wheat sheaf, nine pots by the bee.
    looseItem(room, img(2), fan, "visirii");
    const Flags bothSlates{flourSlateClear, honeySlateClear};
    lockanim(room, img(3), "side1", 28, {flourSlateClear});
    droprule(room, img(3), {fan.slot}, "side1")
        .unless(flourSlateClear)
        .play("side1")
        .set(flourSlateClear)
        .whenAll(bothSlates)
        .useUp();
    lockanim(room, img(4), "side2", 28, {honeySlateClear});
    droprule(room, img(4), {fan.slot}, "side2")
        .unless(honeySlateClear)
        .play("side2")
        .set(honeySlateClear)
        .whenAll(bothSlates)
        .useUp();

    // The knife box has a wheat sheaf over one tally dial and a bee over the other.
    dialbox(room, img(5), "side3",
            {.dials = "sol",
             .targets = {6, 9},
             .needs = bothSlates,
             .solved = knifeBoxOpen,
             .item = knife,
             .keepsAnswer = true});
    lockhint(room, img(5), "hint5", "side3", knifeBoxOpen);

    // The apple crate's sixteen tiles are pieces of the orchard print that leans on it. Each turns a quarter at a tap
    // and stops once it stands upright; all upright, they let the lid up on four apples.
    dialbox(room, img(6), "side4",
            {.dials = "aol",
             .targets = std::vector<int>(16, 4),
             .solved = crateOpen,
             .item = redApple,
             .others = {greenApple, goldenApple, russetApple},
             .keepsAnswer = true,
             .freezes = true});
    lockhint(room, img(6), "hint6", "side4", crateOpen);

    // On the chopping board the knife halves each carried apple, whichever lies under it first, and goes with the
    // fourth cut.
    itemviews(room, img(7),
              {{redApple.slot, "side5"},
               {greenApple.slot, "side6"},
               {goldenApple.slot, "side7"},
               {russetApple.slot, "side8"}});
    multiuse(room, img(7), knife.slot,
             {{"side5", redCut, locksUntil(52)},
              {"side6", greenCut, locksUntil(15)},
              {"side7", goldenCut, locksUntil(15)},
              {"side8", russetCut, locksUntil(27)}});

    // Their seeds, in the order of the apples painted over its dials, open the weight chest.
    dialbox(room, img(8), "side9",
            {.dials = "cl",
             .targets = {5, 3, 3, 4},
             .needs = {redCut, greenCut, goldenCut, russetCut},
             .solved = weightChestOpen,
             .usesUp = {redApple.slot, greenApple.slot, goldenApple.slot, russetApple.slot},
             .item = weight,
             .keepsAnswer = true});
    lockhint(room, img(8), "hint8", "side9", weightChestOpen);

    // The weight in the scale pan tips the beam that lifts the meat safe's latch. Three jars stand inside.
    holder(room, img(9), "side10", {.end = 26, .items = {tallJar, roundJar, squatJar}, .open = {safeOpen}})
        .usedrop(weight.slot);

    // Under each jar's lid lies a sign. The bread crock has a jar of each shape over its dials.
    itemviews(room, img(10), playsTo(3),
              {{tallJar.slot, "side11", tallJarOpen},
               {roundJar.slot, "side12", roundJarOpen},
               {squatJar.slot, "side13", squatJarOpen}});
    dialbox(room, img(11), "side14",
            {.dials = "al",
             .targets = {8, 2, 2},
             .needs = {tallJarOpen, roundJarOpen, squatJarOpen},
             .solved = crockOpen,
             .usesUp = {tallJar.slot, roundJar.slot, squatJar.slot},
             .item = key,
             .keepsAnswer = true});
    lockhint(room, img(11), "hint11", "side14", crockOpen);

    // The key opens the garden door onto the lit night.
    droprule(room, mainview, {key.slot}, "door").play("door").useUp();
    exitdoor(room);
}

}  // namespace latchwick
