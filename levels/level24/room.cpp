// The mask shrine: the broken mask of the tile panel gives a mallet for the offering jar, the guardian's eyes give a
// bone charm for the reliquary, three lanterns lit with one taper give the alms chest's signs, and the three masks
// laid on the great totem wake it to give up the figure that opens the shrine gate.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/tileswap.hpp"

namespace latchwick {

void level24(Room& room) {
    room.setForm(objslots);

    const Flag panelWhole = hit(), jarBroken = hit(1), caddyOpen = hit(2), leftEyeSet = hit(3), rightEyeSet = hit(4);
    const Flag guardianAwake = hit(5), reliquaryOpen = hit(6);
    const Flag firstLanternLit = hit(7), secondLanternLit = hit(8), thirdLanternLit = hit(9), almsChestOpen = hit(10);
    const Flag bundleCut = hit(11), sunMaskHung = hit(12), hornMaskHung = hit(13), birdMaskHung = hit(14);
    const Flag totemAwake = hit(15);
    const Item mallet{"hamour", obj(1)}, sunMask{"mask1", obj(2)}, redPearl{"ball1", obj(3)},
        bluePearl{"ball2", obj(4)};
    const Item boneCharm = Item{"skell", obj(5)}.silently();
    const Item hornMask{"mask2", obj(6)}, taper{"thu1", obj(7)}, axe{"axe1", obj(8)}, birdMask{"mask3", obj(9)};
    const Item figurine{"figurine", obj(10)};

    hotspot(room, "click1", img(2));
    hotspot(room, "click2", img(3));
    hotspot(room, "ball11", img(4));
    for (int n = 3; n <= 11; ++n) hotspot(room, numbered("click", n), img(n + 2));
    hotspot(room, "thu11", img(14));

    // The tile panel: thirteen pieces of one painted mask, any two of which change places, put back as the small
    // picture beside it shows. Whole again, its drawer slides out with the mallet.
    Faces reversed, inOrder;
    for (int tile = 1; tile <= 13; ++tile) {
        reversed.push_back(14 - tile);
        inOrder.push_back(tile);
    }
    tileswap(room, img(2), "side1", {.solved = panelWhole, .items = {mallet}}, {.start = reversed, .goal = inOrder});
    lockhint(room, img(2), "hint2", "side1", panelWhole);

    // The mallet breaks the sealed offering jar, through whose crack the sun mask glints.
    holder(room, img(3), "side2", {.end = 21, .items = {sunMask}, .open = {jarBroken}}).usedrop(mallet.slot);

    // Two glass pearls: one on top of the fruit in the offering bowl, one in the tea caddy on the altar.
    looseItem(room, img(4), redPearl, "ball11");
    holder(room, img(5), "side3", {.end = 10, .items = {bluePearl}, .open = {caddyOpen}}).clickopen();

    // They are the stone guardian's eyes. With both in, it opens its jaw on a bone charm.
    holder(room, img(6), "side4", {.end = 15, .items = {boneCharm}, .open = {guardianAwake}});
    multisocket(room, img(6), "side4", {{{redPearl.slot}, "bl1", leftEyeSet}, {{bluePearl.slot}, "bl2", rightEyeSet}})
        .play("side4")
        .set(guardianAwake);

    // The charm fits the hollow in the reliquary's lid, and the lid rises on the horned mask.
    holder(room, img(7), "side5", {.end = 28, .items = {hornMask}, .open = {reliquaryOpen}}).usedrop(boneCharm.slot);

    // One taper lights the three paper lanterns, in any order and as often as the player likes; it burns out with the
    // last of them. Each lantern shows one sign of the alms chest, and its notches say for which dial.
    const Flags allLit{firstLanternLit, secondLanternLit, thirdLanternLit};
    const std::vector<std::pair<View, std::string>> lanterns{{img(8), "side6"}, {img(9), "side7"}, {img(10), "side8"}};
    for (std::size_t n = 0; n < lanterns.size(); ++n) {
        const auto& [view, lantern] = lanterns[n];
        lockanim(room, view, lantern, 23, {allLit[n]});
        droprule(room, view, {taper.slot}, lantern).play(lantern).set(allLit[n]).whenAll(allLit).useUp();
    }
    looseItem(room, img(14), taper, "thu11");

    // The alms chest: a ghost, a hat and a skull, once the lanterns have shown them. Open, it goes on showing them.
    dialbox(room, img(11), "side9",
            {.dials = "sol",
             .targets = {6, 9, 5},
             .needs = allLit,
             .solved = almsChestOpen,
             .item = axe,
             .keepsAnswer = true});
    lockhint(room, img(11), "hint11", "side9", almsChestOpen);

    // The axe cuts the ropes and the taut cord of the prayer-cloth bundle, which unrolls on the bird mask.
    holder(room, img(12), "side10", {.end = 30, .items = {birdMask}, .open = {bundleCut}}).usedrop(axe.slot);

    // Each mask goes on its own place on the great totem. With all three on, the totem opens its belly on a figure.
    holder(room, img(13), "side11", {.end = 15, .items = {figurine}, .open = {totemAwake}});
    multisocket(room, img(13), "side11",
                {{{sunMask.slot}, "maskhit1", sunMaskHung},
                 {{hornMask.slot}, "maskhit2", hornMaskHung},
                 {{birdMask.slot}, "maskhit3", birdMaskHung}})
        .play("side11")
        .set(totemAwake);

    // The figure stands in the gate's niche, and the gate slides open on the lantern-lit night. The gate takes no
    // input while it opens, and the temple bells ring on as the player leaves.
    droprule(room, mainview, {figurine.slot}, "door").play("door").useUp();
    exitdoor(room, {.end = 38, .stopsSounds = false});
}

}  // namespace latchwick
