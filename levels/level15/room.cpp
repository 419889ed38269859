// The potter's workshop: three pots fired in the kiln give the tool chest's numbers, and a china owl that gets its head
// back gives up the lever of the gate.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/memorypairs.hpp"

namespace latchwick {

void level15(Room& room) {
    room.setForm(objslots);

    const Flag tilesPaired = hit(), clothLifted = hit(1), crateOpen = hit(2), shutterOpen = hit(3);
    const Flag jugFired = hit(4), vaseFired = hit(5), urnFired = hit(6), chestOpen = hit(7), pigBroken = hit(8);
    const Flag cupboardOpen = hit(9), tureenOpen = hit(10), owlWhole = hit(11);
    const Flag leverPulled = hit(12), leverFitted = hit(13);
    const Item star{"star", obj(1)}, jug{"pana1", obj(2)}, urn{"pana2", obj(3)}, vase{"pana3", obj(4)};
    const Item hammer{"hamour", obj(5)}, key{"key", obj(6)}, tureen{"cap", obj(7)}, owlHead{"cap1", obj(8)};
    const Item lever{"triger", obj(9)};

    for (int n = 1; n <= 8; ++n) hotspot(room, numbered("click", n), img(n + 1));
    hotspot(room, "click9", img(11));

    // The star lies behind the sample tiles, which turn over in pairs.
    memorypairs(room, img(2), "side1", {.solved = tilesPaired, .items = {star}}, {.pairs = 10});
    lockhint(room, img(2), "hint2", "side1", tilesPaired);

    // Three unfired pots: under the wheel's cloth, in the packing crate, and behind the drying rack's shutter.
    holder(room, img(3), "side2", {.end = 15, .items = {jug}, .open = {clothLifted}}).clickopen();
    holder(room, img(4), "side3", {.end = 10, .items = {urn}, .open = {crateOpen}}).clickopen();
    holder(room, img(5), "side4", {.end = 10, .items = {vase}, .open = {shutterOpen}}).clickopen();

    // The kiln brings out their glaze. Five fish, three birds and two flowers open the tool chest.
    multisocket(room, img(6), "side5",
                {{{jug.slot}, "side5", jugFired, locksUntil(20)},
                 {{vase.slot}, "side6", vaseFired, locksUntil(20)},
                 {{urn.slot}, "side7", urnFired, locksUntil(20)}});
    dialbox(room, img(7), "side8",
            {.dials = "sol",
             .targets = {5, 3, 2},
             .needs = {jugFired, vaseFired, urnFired},
             .solved = chestOpen,
             .item = hammer});
    lockhint(room, img(7), "hint7", "side8", chestOpen);

    // The hammer breaks the clay pig, and the key inside it opens the glaze cupboard.
    holder(room, img(8), "side9", {.end = 16, .items = {key}, .open = {pigBroken}}).usedrop(hammer.slot);
    twoframeholder(room, img(9), "side10", {.end = 5, .items = {tureen}, .open = {cupboardOpen}}).usedrop(key.slot);

    // The star unlocks the cupboard's tureen, in which the owl's head was put away.
    examineview(room, tureen.slot, img(10));
    twoframeholder(room, img(10), "side11", {.end = 2, .items = {owlHead.replacing(tureen.slot)}, .open = {tureenOpen}})
        .usedrop(star.slot);

    // Whole again, the owl spreads its wings on the lever.
    holder(room, img(11), "side12", {.end = 10, .items = {lever}, .open = {owlWhole}}).usedrop(owlHead.slot);

    // The lever fits the winch, and a pull on it raises the gate.
    shownBy(room, mainview, "tri", leverFitted);
    droprule(room, mainview, {lever.slot}, "trihit").show("tri").useUp().set(leverFitted);
    click(room, mainview, "tri").unless(leverPulled).showFrame("tri").set(leverPulled);
    chainanim(room, mainview, "tri", 2, "door");
    exitdoor(room, {.companion = true});
}

}  // namespace latchwick
