// The poisoner's still-room: a herbal falls open on a filter paper, the chalked slate gives the foxglove casket's
// signs, the tincture runs through the still into five flasks that give the flask case's levels, its solvent melts
// the seals of three jars in the poison cabinet, their skull bottles sink into the skull urn for the stove's key, and
// the hot iron brings out the nightshade drawer's signs on a blank letter. The drawer keeps the garden door's key.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level25(Room& room) {
    room.setForm(objslots);

    const Flag herbalOpen = hit(1), slateRead = hit(2), casketOpen = hit(3), paperInFunnel = hit(4);
    const Flag stillRun = hit(5), flaskCaseOpen = hit(6);
    const Flag greenJarOpen = hit(7), violetJarOpen = hit(8), amberJarOpen = hit(9);
    const Flag greenInUrn = hit(10), violetInUrn = hit(11), amberInUrn = hit(12);
    const Flag stoveOpen = hit(13), letterIroned = hit(14), drawerOpen = hit(15);
    const Item filterPaper{"paper1", obj(1)}, tincture{"bottle", obj(2)}, solvent{"bottle1", obj(3)};
    const Item greenPoison{"skel1", obj(4)}, violetPoison{"skel2", obj(5)}, amberPoison{"skel3", obj(6)};
    const Item stoveKey{"key", obj(7)}, iron{"iron", obj(8)}, doorKey{"key1", obj(9)};

    for (int n = 2; n <= 13; ++n) hotspot(room, numbered("click", n), img(n + 1));

    // The herbal lies shut on the bench; a touch lets it fall open on the filter paper pressed between its leaves.
    // Nothing marks it out as a thing to touch: the hand does not show over it.
    holder(room, img(3), "side1", {.end = 15, .items = {filterPaper}, .open = {herbalOpen}}).clickopen(Cursor::plain);

    // The slate by the cabinet: under a chalked foxglove, the casket's four signs.
    viewflag(room, img(4), slateRead);
    dialbox(room, img(5), "side2",
            {.dials = "sol", .targets = {9, 8, 10, 6}, .needs = {slateRead}, .solved = casketOpen, .item = tincture});
    lockhint(room, img(5), "hint5", "side2", casketOpen);

    // The paper goes into the still's funnel, and the nightshade tincture through it. The still runs, taking no input
    // from the moment the tincture is in, and fills the five flasks of its rack, each to its own mark.
    stagedtarget(room, img(6), "side3", {{{filterPaper.slot}, paperInFunnel, 2}, {{tincture.slot}, stillRun, 28}});
    movesOnce(room, img(6), "side3", locksUntil(28).startingAt(4), stillRun);

    // The flask case's dials are flasks too; filled as the rack's flasks stand, left to right, they open it.
    dialbox(room, img(7), "side4",
            {.dials = "sl", .targets = {3, 6, 2, 4, 5}, .needs = {stillRun}, .solved = flaskCaseOpen, .item = solvent});
    lockhint(room, img(7), "hint7", "side4", flaskCaseOpen);

    // The solvent melts the wax seal of each jar in the poison cabinet, in any order, and is gone with the third.
    const Flags allJarsOpen{greenJarOpen, violetJarOpen, amberJarOpen};
    const std::vector<std::tuple<View, std::string, Item, Flag>> jars{{img(8), "side5", greenPoison, greenJarOpen},
                                                                      {img(9), "side6", violetPoison, violetJarOpen},
                                                                      {img(10), "side7", amberPoison, amberJarOpen}};
    for (const auto& [view, jar, poison, open] : jars) {
        holder(room, view, jar, {.end = 24, .items = {poison}, .open = {open}});
        droprule(room, view, {solvent.slot}, jar).unless(open).play(jar).set(open).whenAll(allJarsOpen).useUp();
    }

    // Each skull bottle sinks out of sight into the skull urn, which gives no sign until the third is in; then its
    // jaw drops on the stove's key.
    gatesocket(room, img(11), "side8",
               {{greenPoison.slot, greenInUrn}, {violetPoison.slot, violetInUrn}, {amberPoison.slot, amberInUrn}},
               {.at = 10, .end = 20, .items = {stoveKey}});

    // The key opens the stove's fire door, where the smoothing iron lies hot on the coals.
    holder(room, img(12), "side9", {.end = 15, .items = {iron}, .open = {stoveOpen}}).usedrop(stoveKey.slot);

    // Pressed over the blank letter on the bench, the hot iron browns the secret ink into four signs. The letter
    // takes no input while it is ironed.
    lockanim(room, img(13), "side10", 27, {letterIroned}).usedrop(iron.slot);

    // They open the drawer under the bench, with the nightshade on its front, on the garden door's key.
    dialbox(room, img(14), "side11",
            {.dials = "col", .targets = {6, 3, 4, 5}, .needs = {letterIroned}, .solved = drawerOpen, .item = doorKey});
    lockhint(room, img(14), "hint14", "side11", drawerOpen);

    // The key opens the garden door on the lantern-lit night, and the room's ghost drifts out with the player.
    droprule(room, mainview, {doorKey.slot}, "door").play("door").useUp();
    exitdoor(room, {.end = 35, .companion = true});
}

}  // namespace latchwick
