// The cider mill: the orchard plan shows where the apples of the wall board belong; the board gives a pumpkin, which
// lit on the lantern hook shows the seed chest's carvings; the chest's knife cuts down the sack of apples; three apples
// and the jug go to the press, the wall switch lights its wire, and the press fills the jug; the old miller's skeleton
// takes his cider and lets go of the two keys of the mill door.

#include <array>

#include "engine/engine.hpp"
#include "engine/puzzles/blankslide.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "levels/level30/orchard_board.hpp"

namespace latchwick {

void level30(Room& room) {
    room.setForm(objslots);

    const Flag planUnfolded = hit(), boardWon = hit(1), lanternLit = hit(2), chestOpen = hit(3), sackCut = hit(4);
    const Flag switchedOn = hit(5), jugUnderSpout = hit(9), pressed = hit(10), millerServed = hit(11);
    const Flag barLifted = hit(12);
    const Item plan{"map1", obj(1)}, pumpkin{"pumbkin", obj(2)}, jug{"pana", obj(3)}, knife{"knife", obj(4)};
    const Item cider{"juc1", obj(8)}, barKey{"key11", obj(9)}, doorKey{"key12", obj(10)};
    struct Apple {
        Item item;
        Flag inTrough;
        std::string floating;
    };
    const std::array<Apple, 3> apples{{{{"pump1", obj(5)}, hit(6), "pumphit.apple1"},
                                       {{"pump2", obj(6)}, hit(7), "pumphit.apple2"},
                                       {{"pump3", obj(7)}, hit(8), "pumphit.apple3"}}};

    hotspot(room, "mapp1", img(2));
    hotspot(room, "click1", img(4));
    hotspot(room, "pana1", img(5));
    hotspot(room, "click2", img(6));
    hotspot(room, "click3", img(7));
    hotspot(room, "click4", img(8));

    // The orchard plan hangs on a nail by the bottle shelf. Unfolded, it draws the orchard's paths and numbers its
    // trees.
    looseItem(room, img(2), plan, "mapp1");
    examineview(room, plan.slot, img(3));
    stopclip(room, img(3), "side1", {{2, planUnfolded}}).clickjump(2);
    // An empty stoneware jug stands on the window sill.
    looseItem(room, img(5), jug, "pana1");

    // The apple board on the wall: each numbered apple rolls along a groove into the empty cup beside it. Once the plan
    // has been read, the apples on their trees' places open the board's drawer on a pumpkin, and the plan has served.
    blankslide(room, img(4), "side2",
               {.needs = {planUnfolded}, .solved = boardWon, .items = {pumpkin}, .usesUp = {plan.slot}}, orchardBoard);
    lockhint(room, img(4), "hint4", "side2", boardWon);

    // The pumpkin on the lantern hook catches the candle and shows three carvings in a row. The knife then cuts the
    // rope of the sack hung beside it, and the sack falls on the bench and spills three apples.
    twostageclip(room, img(6), "side3", lanternLit,
                 {.end = 77, .items = {apples[0].item, apples[1].item, apples[2].item}, .open = {sackCut}});
    droprule(room, img(6), {pumpkin.slot}, "side3").showFrame("side3", 2).useUp().set(lanternLit);
    droprule(room, img(6), {knife.slot}, "side3").needs(lanternLit).play("side3", 3).useUp().set(sackCut);

    // The seed chest's three pumpkin knobs turn to the lantern's carvings, left to right, and it opens on the knife;
    // but only once the lantern has been lit.
    dialbox(room, img(7), "side4",
            {.dials = "sol", .targets = {2, 3, 4}, .needs = {lanternLit}, .solved = chestOpen, .item = knife});
    lockhint(room, img(7), "hint7", "side4", chestOpen);

    // The press's washing trough takes the apples one by one, in any order; each sends ripples over the water, and
    // they float there on every later visit. With all three in, the jug goes under the spout and the press's own button
    // stands ready.
    constexpr int applesIn = 11, ready = 12, full = 46;
    twoframeholder(room, img(8), "pumphit", {.end = applesIn});
    for (const Apple& apple : apples) {
        viewrestore(room, img(8), "pumphit", applesIn, {apple.inTrough});
        shownBy(room, img(8), apple.floating, apple.inTrough);
        droprule(room, img(8), {apple.item.slot}, "pumphit")
            .play("pumphit")
            .show(apple.floating)
            .useUp()
            .set(apple.inTrough);
    }
    twoframeholder(room, img(8), "pumphit", {.end = ready, .open = {jugUnderSpout}});
    twoframeholder(room, img(8), "pumphit", {.end = full, .items = {cider}, .open = {pressed}});
    droprule(room, img(8), {jug.slot}, "pumphit")
        .needs(apples[0].inTrough)
        .needs(apples[1].inTrough)
        .needs(apples[2].inTrough)
        .showFrame("pumphit", ready)
        .useUp()
        .set(jugUnderSpout);

    // The switch on the wall lights the wire to the press, once the press is ready; the press's button then brings
    // the screw down, and the cider runs into the jug. The wire goes dark when the jug is lifted.
    viewrestore(room, img(8), "circ", 2, {switchedOn});
    viewrestore(room, img(8), "circ", 1, {room.takenFlag(cider.slot)});
    room.onEntry(img(8), [&room, jugUnderSpout, switchedOn] {
        armPushButton(room.scene()["mxbtn"], [&room, jugUnderSpout, switchedOn] {
            if (!room.isSet(jugUnderSpout) || room.isSet(switchedOn)) return;
            room.scene()["circ"].gotoAndStop(2);
            room.set(switchedOn);
        });
    });
    room.onCreate(img(8), "pumphit", [&room, switchedOn, pressed, cider](Clip& press) {
        press.addFrameScript(ready, [&room, &press, switchedOn, pressed] {
            // Only the press of the close-up is worked; the main view's is a picture.
            if (room.view() != img(8)) return;
            armPushButton(press["mxbtn"], [&room, &press, switchedOn, pressed] {
                if (!room.isSet(switchedOn)) return;
                press.gotoAndPlay(ready + 1);
                room.set(pressed);
            });
        });
        press.addFrameScript(full, [&room, &press, cider] {
            Clip* jugOfCider = press.find(cider.clip);
            if (!jugOfCider || room.isSet(room.takenFlag(cider.slot))) return;
            jugOfCider->on(Event::release, [&room] {
                if (Clip* wire = room.scene().find("circ")) wire->gotoAndStop(1);
            });
        });
    });

    // The miller's skeleton at his table lifts the jug, drinks, and opens his hand on the two keys of the door.
    holder(room, mainview, "skell", {.end = 31, .items = {barKey, doorKey}, .open = {millerServed}})
        .usedrop(cider.slot);

    // The iron key opens the padlock of the bar across the door, and the bar swings up; the brass key then opens the
    // door on the orchard at night, and the mill's ghost drifts out ahead of the player.
    stopclip(room, mainview, "door", {{7, barLifted}});
    droprule(room, mainview, {barKey.slot}, "door").play("door").useUp().set(barLifted);
    droprule(room, mainview, {doorKey.slot}, "door").needs(barLifted).play("door", 8).useUp();
    exitdoor(room, {.end = 40, .companion = true, .companionAt = 10, .locksAt = 8});
}

}  // namespace latchwick
