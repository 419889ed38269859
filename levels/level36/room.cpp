// The rooftops: the sweep's chalk on a stack opens the lamplighter's tin on a sprat; fed, the cat on the ridge sits
// up and shows its collar tag, which opens the pigeon box on a lighting taper. The slates of the star disc on the
// tower, slid into their places, give the skylight's key; the attic board under the skylight opens the tower
// cupboard on three candles. Each candle, lit with the taper in a pumpkin on a chimney pot, frees a brass wheel;
// set in the star box and turned the way the vanes point, the wheels give the key of the tower door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "levels/level36/rooftops.hpp"

namespace latchwick {

void level36(Room& room) {
    const Flag chalkRead = hit(2), tinOpen = hit(3), catFed = hit(4), pigeonBoxOpen = hit(5), discSet = hit(6);
    const Flag skylightOpen = hit(7), cupboardOpen = hit(8), vanesRead = hit(15), starBoxOpen = hit(16);
    const Slot sprat = side(1), taper = side(2), skylightKey = side(3), doorKey = side(10);
    const Slots candles{side(4), side(5), side(6)};

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

    // Four signs chalked on the stack open the lamplighter's tin: a sprat.
    viewflag(room, img(2), chalkRead);
    dialbox(room, img(3), "door1",
            {.dials = "aol", .targets = {2, 3, 3, 4}, .needs = {chalkRead}, .solved = tinOpen, .item = itm(1)});
    lockhint(room, img(3), "hint3", "door1", tinOpen);

    // The cat eats the sprat and sits up; its tag opens the pigeon box on a lighting taper.
    stopclip(room, img(4), "cat", {{15, catFed}}).usedrop(sprat);
    dialbox(room, img(5), "door2",
            {.dials = "bol", .targets = {9, 10, 7}, .needs = {catFed}, .solved = pigeonBoxOpen, .item = itm(2)});
    lockhint(room, img(5), "hint5", "door2", pigeonBoxOpen);

    // The slates of the star disc slide into the empty place beside them; each has a plate with its number.
    blankslide(room, img(6), "door3", {.solved = discSet, .items = {itm(3)}}, starDisc);
    lockhint(room, img(6), "hint6", "door3", discSet);

    // The key opens the skylight over the attic, where a board is painted with four shapes: the tower cupboard's.
    lockanim(room, img(7), "ung", 20, {skylightOpen}).usedrop(skylightKey);
    hotspotmirror(room, "click7", 20, skylightOpen);
    dialbox(room, img(8), "door4",
            {.dials = "col",
             .targets = {3, 5, 4, 6},
             .needs = {skylightOpen},
             .solved = cupboardOpen,
             .item = itm(4),
             .others = {itm(5), itm(6)}});
    lockhint(room, img(8), "hint8", "door4", cupboardOpen);

    // Any candle goes into any pumpkin not yet holding one; the taper lights it, and the warmth lifts a brass wheel
    // out of the lid. The taper is put by after the third.
    const Flags lit{hit(12), hit(13), hit(14)};
    for (int pumpkin = 1; pumpkin <= 3; ++pumpkin) {
        const std::string clip = numbered("pump", pumpkin);
        const View view = img(8 + pumpkin);
        const Flag holdsCandle = hit(8 + pumpkin), burning = lit[static_cast<std::size_t>(pumpkin - 1)];
        twostageclip(room, view, clip, holdsCandle, {.end = 32, .items = {itm(6 + pumpkin)}, .open = {burning}});
        droprule(room, view, candles, clip).unless(holdsCandle).showFrame(clip, 2).useUp().set(holdsCandle);
        droprule(room, view, {taper}, clip)
            .needs(holdsCandle)
            .unless(burning)
            .play(clip, 3)
            .set(burning)
            .whenAll(lit)
            .useUp();
    }

    // The three wheels sit in the star box's sockets, each in its own. Turned as the tower's vanes point, once the
    // vanes have been seen, they open it on the key of the tower door.
    viewflag(room, img(12), vanesRead);
    multisocket(room, img(13), "door5",
                {{.takes = {side(7)}, .clip = "mol1", .filled = hit(17), .motion = appears},
                 {.takes = {side(8)}, .clip = "mol2", .filled = hit(18), .motion = appears},
                 {.takes = {side(9)}, .clip = "mol3", .filled = hit(19), .motion = appears}});
    dialbox(room, img(13), "door5",
            {.dials = "mol",
             .targets = {5, 4, 3},
             .needs = {vanesRead, hit(17), hit(18), hit(19)},
             .solved = starBoxOpen,
             .item = itm(10)});
    lockhint(room, img(13), "hint13", "door5", starBoxOpen);

    // Down the tower stair lies the lit street.
    exitdoor(room).usedrop(doorKey);
}

}  // namespace latchwick
