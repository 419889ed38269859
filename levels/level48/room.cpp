// The conservatory: ten tulip bulbs lie about the glasshouse; planted one by one in the great pot, the tenth brings
// up a tulip with a seed packet tied to it, whose numbers open the potting bench on a glass cloche. The cushion of the
// wicker chair hides the key of the garden cabinet, which keeps a watering can. Each seedling, covered by the cloche
// and watered, blooms on a sign; the two signs open the gardener's box on the knock of the glass door's two knockers.

#include "engine/countedslot.hpp"
#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/knocklock.hpp"
#include "engine/token.hpp"

namespace latchwick {

void level48(Room& room) {
    const Flag bulbsPlanted = hit(2), packetRead = hit(3), benchOpen = hit(4), cushionLifted = hit(5),
               cabinetOpen = hit(6), gardenersBoxOpen = hit(14), clocheFree = hit(13);
    const Flag firstCovered = hit(7), secondCovered = hit(8), firstBloomed = hit(9), secondBloomed = hit(10);
    const Slot bulbs = side(1), packet = side(2), cloche = side(3), cabinetKey = side(4), wateringCan = side(5);
    // The bulbs take the first ten taken flags, so these four have their own.
    const Item seedPacket{.clip = "itm11", .slot = packet, .taken = itmtaken(11)};
    const Item glassCloche{.clip = "itm12", .slot = cloche, .taken = itmtaken(12)};
    const Item smallKey{.clip = "itm13", .slot = cabinetKey, .taken = itmtaken(13)};
    const Item can{.clip = "itm14", .slot = wateringCan, .taken = itmtaken(14)};

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19});

    // Ten bulbs, one in each of ten places, are carried together and planted in the great pot one at a time; the
    // strip counts those carried and those planted.
    for (int bulb = 1; bulb <= 10; ++bulb) {
        looseItem(room, img(1 + bulb), {.clip = numbered("itm", bulb), .slot = bulbs, .taken = itmtaken(bulb)},
                  numbered("click", 1 + bulb));
    }
    countedslot(room, img(12),
                {.slot = bulbs,
                 .carried = "txt",
                 .delivered = "txt1",
                 .target = "pot",
                 .animation = "anim",
                 .total = 10,
                 .complete = bulbsPlanted});
    twoframeholder(room, img(12), "pot", {.end = 2, .items = {seedPacket}, .open = {bulbsPlanted}});

    // The tenth brings up a tulip with a seed packet; its three numbers open the potting bench on a glass cloche.
    examineview(room, packet, img(13));
    viewflag(room, img(13), packetRead);
    dialbox(room, img(14), "door2",
            {.dials = "aol",
             .targets = {6, 11, 11},
             .needs = {packetRead},
             .solved = benchOpen,
             .usesUp = {packet},
             .item = glassCloche});
    lockhint(room, img(14), "hint14", "door2", benchOpen);

    // The chair's cushion lifts on the key of the garden cabinet, which keeps a watering can.
    holder(room, img(15), "pillo", {.end = 15, .items = {smallKey}, .open = {cushionLifted}}).clickopen();
    holder(room, img(16), "door1", {.end = 20, .items = {can}, .open = {cabinetOpen}}).usedrop(cabinetKey);

    // Each seedling takes the cloche, then the can, and blooms on a sign; only then does the cloche come off for the
    // other. The can serves both.
    for (const auto& [view, plant, covered, bloomed] : {std::tuple{img(17), "plant1", firstCovered, firstBloomed},
                                                        std::tuple{img(18), "plant2", secondCovered, secondBloomed}}) {
        stagedtarget(room, view, plant,
                     {{{cloche}, covered, 2}, {{wateringCan}, bloomed, 25, {firstBloomed, secondBloomed}}});
        atFrame(room, view, plant, 3, [&room](Clip&) { room.lock(); });
        atFrame(room, view, plant, 25, [&room](Clip&) { room.unlock(); });
    }
    returningtoken(room, {cloche, clocheFree},
                   {{img(17), "plant1", "cloth1", firstCovered, hit(11), 25},
                    {img(18), "plant2", "cloth2", secondCovered, hit(12), 25}});

    // The two blooms' signs open the gardener's box, which holds nothing but the knock of the door: six knockers'
    // emblems in a row.
    dialbox(room, img(19), "door3",
            {.dials = "rol",
             .targets = {5, 2},
             .needs = {firstBloomed, secondBloomed},
             .solved = gardenersBoxOpen,
             .keepsAnswer = true});
    lockhint(room, img(19), "hint19", "door3", gardenersBoxOpen);

    knocklock(room, {.sequence = {2, 1, 2, 1, 1, 2}, .guard = gardenersBoxOpen});
    exitdoor(room, {.end = 30});
}

}  // namespace latchwick
