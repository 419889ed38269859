// What no real room shows. The rooms' own scripts, under tests/levels, cover the rest of the engine.

#include "engine/engine.hpp"

#include <gmock/gmock.h>

#include "engine/data.hpp"
#include "engine/puzzles/tileswap.hpp"
#include "tests/support/fake_device.hpp"
#include "tools/play/player.hpp"

namespace latchwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Builds one small room of plain 60 by 60 squares and plays short scripts in it, to pin down the
// engine's behaviour at its edges. A test hands `play` a function that declares the puzzles; the
// room is loaded with it on a bare stage, then the script taps, drags and checks. `Data` is tested
// alone, with no room.
Node square(const std::string& name, float x, float y, int frames = 1) {
    return {.name = name, .frames = frames, .transform = Matrix::translation({x, y}), .hit = Rect{0, 0, 60, 60}};
}

std::shared_ptr<const Package> bareRoom() {
    const Node board{.name = "mc",
                     .children = {square("a1", 100, 100, 3), square("a2", 200, 100, 3), square("a3", 300, 100, 3),
                                  square("t1", 0, 0, 3), square("t2", 0, 0, 3)}};
    // `hide_mc1` spans x 100 to 360, exactly the row of tiles `a1` to `a3`.
    const Node box{
        .name = "door1", .frames = 15, .children = {board, {.name = "hide_mc1", .hit = Rect{100, 100, 260, 60}}}};
    return std::make_shared<const Package>(Package{
        .views = {{.name = "strip",
                   .children = {square("closebtn", 0, 350), square("side1", 0, 420), square("obj1", 0, 420)}},
                  {.name = "img1",
                   .children = {square("click2", 0, 0), square("edoor", 400, 200, 30), square("gh", 0, 200, 9)}},
                  {.name = "img2", .children = {box, square("itm1", 500, 100)}}}});
}

class Engine : public testing::Test {
protected:
    // The room is loaded before the script is parsed, so an error in `declare` comes out of here
    // with no line played.
    void play(const std::function<void(Room&)>& declare, const std::string& script) {
        Player(stage, Room::load(stage.root(), bareRoom(), declare)).run(parseScript(script));
    }

    FakeAudio audio;
    Stage stage{audio};
};

// Each case asks for something `bareRoom` does not have: `door1` ends at frame 15, so 16 is the
// first one missing, and `itm1` lies beside `door1`, not inside it.
TEST_F(Engine, WhatTheArtLacksIsNamedAndNothingIsLoaded) {
    const std::vector<std::pair<std::function<void(Room&)>, std::string>> cases{
        {[](Room& room) { hotspots(room, {3}); }, "click3"},
        {[](Room& room) { examineview(room, side(1), img(9)); }, "img9"},
        {[](Room& room) { examineview(room, side(2), img(2)); }, "side2"},
        {[](Room& room) { lockanim(room, img(2), "door1", 16); }, "\"door1\" in img2 has no frame 16"},
        {[](Room& room) { holder(room, img(2), "door1", {.end = 15, .items = {itm(1)}}); }, "door1.itm1"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { play(each.first, ""); }, ThrowsMessage<PackageError>(HasSubstr(each.second)));
        // A load that throws must leave no half-built room behind, or the next case would start
        // with it on the stage.
        EXPECT_TRUE(stage.root().children().empty());
    }
}

// Taking `itm1` uses up `click2`, hence the check that it is hidden. The companion `gh` still
// stands at frame 1 after `wait 5` and reaches 2 one wait later.
TEST_F(Engine, TheExitLocksStartsItsCompanionAndStopsEverySound) {
    audio.loop("bgSound");
    play(
        [](Room& room) {
            hotspots(room, {2});
            looseItem(room, img(2), itm(1), "click2");
            exitdoor(room, {.companion = true}).usedrop(side(1));
        },
        R"(tap click2
           tap itm1
           tap closebtn
           expect hidden click2
           press side1
           move edoor
           release
           wait 5
           expect frame gh 1
           wait 1
           expect frame gh 2
           wait 22
           expect ended)");
    EXPECT_THAT(audio.effects, testing::ElementsAre(testing::Key("snd2"), testing::Key("snd1")));
    EXPECT_TRUE(audio.loops.empty());
}

TEST_F(Engine, TheSecondFormCountsItsFlagsFromTheBareName) {
    play(
        [](Room& room) {
            room.setForm(objslots);
            hotspots(room, {2});
            looseItem(room, img(2), {"itm1", obj(1)}, "click2");
        },
        "tap click2\n tap itm1\n expect shown obj1\n expect itmtaken 1\n expect itmtaken1 0\n expect hit1 0");
}

// `a1` and `a3` are not partners, so `a1` keeps frame 2. `a3` must not stay picked either: `a2` is
// its partner, and the next tap would then change its frame.
TEST_F(Engine, ATileIsExchangedWithItsPartnersOnly) {
    play(
        [](Room& room) {
            hotspots(room, {2});
            tileswap(room, img(2), "door1", {.solved = hit(2)}, {{2, 1, 3}, {1, 2, 3}, {{2}, {1, 3}, {2}}});
        },
        R"(tap click2
           tap a1
           tap a3
           expect frame a1 2
           tap a2
           expect frame a3 3
           tap a1
           expect hit2 1)");
}

TEST(Data, ResettingSparesTheUpperPuzzles) {
    Data data{.currentlabel = "elsewhere"};
    data.puzzlesolved.set();
    data.obj_taken.set();
    data.resets();
    // `to_string` writes the highest bit first: bits 15 to 29 stay set, 0 to 14 are cleared.
    EXPECT_EQ(data.puzzlesolved.to_string(), std::string(15, '1') + std::string(15, '0'));
    EXPECT_TRUE(data.obj_taken.none());
    EXPECT_EQ(data.currentlabel, "main1");
}

}  // namespace
}  // namespace latchwick
