// The swamp hut: a cabinet of jars gives the hag's knife, which opens three gourds on three charms; the charms and a
// jug of swamp water wake the frog idol, two skulls give the carved gator its eyes, and its shard mends the mirror
// that holds the key.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {
namespace {

// The tag by a box that tells how to reset its dials comes off as the box opens.
void tagComesOff(Room& room, View view, const std::string& box, const std::string& tag, Flag open) {
    stopclip(room, view, tag, {{2, open}});
    chainanim(room, view, box, 2, tag);
}

}  // namespace

void level18(Room& room) {
    room.setForm(objslots);

    const Flag creelOpen = hit(), bottleGourdCut = hit(1), stripedGourdCut = hit(2), wartyGourdCut = hit(3);
    const Flag turtleSet = hit(4), newtSet = hit(5), featherSet = hit(6), idolAwake = hit(7), frogBoxOpen = hit(8);
    const Flag lanternsSeen = hit(9), tinBoxOpen = hit(10), jarsSeen = hit(11), cabinetOpen = hit(12);
    const Flag leftEyeSet = hit(13), rightEyeSet = hit(14), gatorOpen = hit(15), mirrorMended = hit(16);
    const Item bottleGourd{"fru1", obj(1)}, stripedGourd{"fru2", obj(2)}, wartyGourd{"fru3", obj(3)};
    const Item turtle{"vandu1", obj(4)}, newt{"vandu2", obj(5)}, feather{"vandu3", obj(6)}, jug{"juge", obj(7)};
    const Item skull{"skl1", obj(8)}, crackedSkull{"skl2", obj(9)}, knife{"knife", obj(10)};
    const Item shard{"frag", obj(11)}, key{"key", obj(12)};

    hotspot(room, "click1", img(2));
    hotspot(room, "fru22", img(3));
    hotspot(room, "fru33", img(4));
    hotspot(room, "click2", img(8));
    hotspot(room, "jugee", img(9));
    hotspot(room, "click3", img(10));
    hotspot(room, "click4", img(11));
    hotspot(room, "click6", img(13));
    hotspot(room, "click8", img(15));
    hotspot(room, "click9", img(16));

    // Three gourds: in the creel by the window, on the sill, and in the net under the rafters.
    holder(room, img(2), "side1", {.end = 10, .items = {bottleGourd}, .open = {creelOpen}}).clickopen();
    looseItem(room, img(3), stripedGourd, "fru22");
    looseItem(room, img(4), wartyGourd, "fru33");

    // The cabinet's nine dials answer the nine jars on the shelf above it, and it keeps the hag's knife. The jars
    // and the cabinet are seen only by going up to them.
    hotspot(room, "click7", img(14), jarsSeen);
    dialbox(room, img(14), "side8",
            {.dials = "ar",
             .targets = {4, 2, 6, 8, 7, 9, 5, 6, 3},
             .needs = {jarsSeen},
             .solved = cabinetOpen,
             .item = knife,
             .keepsAnswer = true});
    tagComesOff(room, img(14), "side8", "tag8", cabinetOpen);

    // Each gourd, looked at closely, is cut open on the charm inside it. The knife lasts for all three.
    const Flags allCut{bottleGourdCut, stripedGourdCut, wartyGourdCut};
    examineview(room, bottleGourd.slot, img(5));
    examineview(room, stripedGourd.slot, img(6));
    examineview(room, wartyGourd.slot, img(7));
    holder(room, img(5), "side2", {.end = 10, .items = {turtle.replacing(bottleGourd.slot)}, .open = {bottleGourdCut}});
    droprule(room, img(5), {knife.slot}, "side2")
        .unless(bottleGourdCut)
        .play("side2")
        .set(bottleGourdCut)
        .whenAll(allCut)
        .useUp();
    holder(room, img(6), "side3", {.end = 10, .items = {newt.replacing(stripedGourd.slot)}, .open = {stripedGourdCut}});
    droprule(room, img(6), {knife.slot}, "side3")
        .unless(stripedGourdCut)
        .play("side3")
        .set(stripedGourdCut)
        .whenAll(allCut)
        .useUp();
    holder(room, img(7), "side4", {.end = 10, .items = {feather.replacing(wartyGourd.slot)}, .open = {wartyGourdCut}});
    droprule(room, img(7), {knife.slot}, "side4")
        .unless(wartyGourdCut)
        .play("side4")
        .set(wartyGourdCut)
        .whenAll(allCut)
        .useUp();

    // The jug stands by the fishing hole. The frog idol takes the charms and the jug in the order of its niches,
    // and then its belly lights up with the frog box's three signs.
    looseItem(room, img(9), jug, "jugee");
    stagedtarget(room, img(8), "side5",
                 {{{turtle.slot}, turtleSet, 10},
                  {{newt.slot}, newtSet, 19},
                  {{feather.slot}, featherSet, 28},
                  {{jug.slot}, idolAwake, 62}});
    dialbox(room, img(10), "side6",
            {.dials = "sol",
             .targets = {7, 9, 10},
             .needs = {idolAwake},
             .solved = frogBoxOpen,
             .item = skull,
             .end = 10,
             .keepsAnswer = true});
    tagComesOff(room, img(10), "side6", "tag6", frogBoxOpen);

    // The pierced lanterns under the rafters shine with the tin box's four counts.
    hotspot(room, "click5", img(12), lanternsSeen);
    dialbox(room, img(12), "side7",
            {.dials = "no",
             .targets = {9, 10, 7, 6},
             .needs = {lanternsSeen},
             .solved = tinBoxOpen,
             .item = crackedSkull,
             .keepsAnswer = true});
    tagComesOff(room, img(12), "side7", "tag7", tinBoxOpen);

    // The two skulls are the carved gator's eyes. With both in place it opens its jaws on a shard of mirror.
    holder(room, img(15), "side9", {.end = 10, .items = {shard}, .open = {gatorOpen}});
    multisocket(room, img(15), "side9",
                {{{skull.slot}, "eye1", leftEyeSet, appears}, {{crackedSkull.slot}, "eye2", rightEyeSet, appears}})
        .play("side9")
        .set(gatorOpen);

    // The shard mends the hag's mirror, and out of the glass rises the key of the door.
    holder(room, img(16), "side10", {.end = 40, .items = {key}, .open = {mirrorMended}}).usedrop(shard.slot);
    exitdoor(room).usedrop(key.slot);
}

}  // namespace latchwick
