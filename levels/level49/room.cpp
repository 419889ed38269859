// The smithy: five studs of the tool chest, pressed by their pips, give the hammer; the coal shovel fires the forge,
// whose glowing bar shows the mould box's four marks, and fills the crucible, which melts out a horseshoe. The smith's
// mark board pairs each brand with its locks, the chalk tally opens the nail box, and the six tools hung on the rack
// show the signs of the wall safe. Its star brand, set in the anvil, brings up the key of the door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/grouptriples.hpp"
#include "engine/puzzles/presssequence.hpp"

namespace latchwick {

void level49(Room& room) {
    const Flag chestOpen = hit(2), forgeFired = hit(3), mouldBoxOpen = hit(4), marksPaired = hit(5),
               crucibleFilled = hit(6), tallySeen = hit(7), nailBoxOpen = hit(8), wallSafeOpen = hit(15),
               anvilStruck = hit(16);
    const Flags toolsHung{hit(9), hit(10), hit(11), hit(12), hit(13), hit(14)};
    const Slot shovel = side(2), starBrand = side(8), doorKey = side(9);

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

    // The tool chest's five studs bear one to five pips; pressed in that order, they open it on the hammer.
    holder(room, img(2), "door1", {.end = 15, .items = {itm(1)}, .open = {chestOpen}});
    presssequence(room, img(2), "door1", {.buttons = 5, .length = 5, .solved = chestOpen});

    // The coal shovel serves the forge and the crucible once each. Fired, the forge's bar glows with four marks: the
    // mould box's, which gives the tongs. The crucible melts out a horseshoe.
    looseItem(room, img(3), itm(2), "click3");
    const Flags shovelled{forgeFired, crucibleFilled};
    lockanim(room, img(4), "iron", 17, {forgeFired});
    droprule(room, img(4), {shovel}, "iron").unless(forgeFired).play("iron").set(forgeFired).whenAll(shovelled).useUp();
    holder(room, img(8), "pot", {.end = 20, .items = {itm(6)}, .open = {crucibleFilled}});
    droprule(room, img(8), {shovel}, "pot")
        .unless(crucibleFilled)
        .play("pot")
        .set(crucibleFilled)
        .whenAll(shovelled)
        .useUp();
    dialbox(room, img(5), "door2",
            {.dials = "aol", .targets = {4, 2, 3, 6}, .needs = {forgeFired}, .solved = mouldBoxOpen, .item = itm(3)});
    lockhint(room, img(5), "hint5", "door2", mouldBoxOpen);

    // The mark board: each brand's two keys picked with one of its four locks marks the lock done; all twenty done, the
    // board gives the file.
    grouptriples(room, img(6), "door3", {.solved = marksPaired, .items = {itm(4)}}, {.groups = 5});
    lockhint(room, img(6), "hint6", "door3", marksPaired);
    looseItem(room, img(7), itm(5), "click7");

    // The chalk tally by the door opens the nail box on the poker.
    viewflag(room, img(9), tallySeen);
    dialbox(room, img(10), "door4",
            {.dials = "bol", .targets = {7, 10, 9}, .needs = {tallySeen}, .solved = nailBoxOpen, .item = itm(7)});
    lockhint(room, img(10), "hint10", "door4", nailBoxOpen);

    // Each tool hangs on its own peg of the rack, wherever on the rack it is let go, and shows a sign there.
    std::vector<Socket> pegs;
    for (const int tool : {1, 3, 4, 5, 6, 7}) {
        const auto peg = static_cast<std::size_t>(pegs.size());
        pegs.push_back({.takes = {side(tool)},
                        .clip = numbered("pump", static_cast<int>(peg) + 1),
                        .filled = toolsHung[peg],
                        .motion = appears});
    }
    multisocket(room, img(11), "pump1", pegs);
    dialbox(
        room, img(12), "door5",
        {.dials = "col", .targets = {4, 3, 6, 2, 5, 7}, .needs = toolsHung, .solved = wallSafeOpen, .item = itm(8)});
    lockhint(room, img(12), "hint12", "door5", wallSafeOpen);

    // The star brand set in the anvil's socket, the anvil rings and its drawer gives the key of the door.
    holder(room, img(13), "star", {.end = 30, .items = {itm(9)}, .open = {anvilStruck}}).usedrop(starBrand);

    exitdoor(room).usedrop(doorKey);
}

}  // namespace latchwick
