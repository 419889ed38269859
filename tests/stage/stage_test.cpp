/*
 * Drives one small hand-made scene and checks how clips and the stage answer to time and to
 * presses. Each test starts from a fresh fixture, jumps, presses or calls advance(), and then
 * compares bounds, frames or the lines that handlers left in a shared log. Time is handed in
 * through advance(), so an hour passes without any waiting.
 */
#include "stage/stage.hpp"

#include <gmock/gmock.h>

#include "tests/support/fake_device.hpp"

namespace latchwick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A box of ten frames whose lid rises, and whose coin is there from frame 6; a button lies over the box's corner.
std::shared_ptr<const Package> scenery() {
    // Between its two keys the lid goes from y = 0 at frame 1 to y = -40 at frame 5 of the box, so
    // it stands at -20 on frame 3.
    const Node lid{
        .name = "lid", .frames = 3, .keys = {{1}, {5, {.y = -40}, Easing::linear}}, .hit = Rect{0, 0, 100, 20}};
    const Node coin{.name = "coin", .presence = {{6, 10}}, .hit = Rect{40, 40, 20, 20}};
    const Node box{.name = "box",
                   .frames = 10,
                   .transform = Matrix::translation({100, 100}),
                   .sounds = {{{2, 2}, "lid"}},
                   .hit = Rect{0, 0, 100, 100},
                   .children = {lid, coin}};
    const Node button{.name = "button", .hit = Rect{180, 180, 60, 60}};
    return std::make_shared<const Package>(Package{.views = {{.name = "scene", .children = {box, button}}}});
}

class StageTest : public testing::Test {
protected:
    Action note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    void noteEvents(Clip& clip) {
        clip.on(Event::press, note("press"));
        clip.on(Event::release, note("release"));
        clip.on(Event::click, note("click"));
        clip.on(Event::cancel, note("cancel"));
    }

    FakeAudio audio;
    Stage stage{audio};
    Clip& scene = stage.root().add(scenery(), "scene");
    Clip& box = scene["box"];
    Clip& button = scene["button"];
    std::vector<std::string> log;
};

TEST_F(StageTest, KeysMoveChildrenThatKeepTheirOwnFrames) {
    scene["box.lid"].gotoAndStop(3);
    box.gotoAndPlay(2);
    stage.advance(frameTime(1));
    // The box moved from frame 2 to 3, halfway between the lid's keys, which gives y = 100 - 20 =
    // 80.
    EXPECT_EQ(scene["lid"].bounds(), (Rect{100, 80, 100, 20}));
    EXPECT_FALSE(scene["coin"].shown());

    stage.advance(1h);
    EXPECT_EQ(box.currentFrame(), 10);
    EXPECT_EQ(scene["lid"].currentFrame(), 3);
    EXPECT_TRUE(scene["coin"].shown());
    EXPECT_EQ(stage.timeToNextChange(), std::nullopt);
}

TEST_F(StageTest, ScriptsRunAtOnceAndAStartedClipWaitsForTheNextFrame) {
    Clip& lid = scene["lid"];
    lid.addFrameScript(2, note("lid"));
    box.addFrameScript(3, [&] {
        lid.gotoAndPlay(2);
        log.emplace_back("box");
    });
    box.gotoAndPlay(2);
    stage.advance(frameTime(1));
    // The jump inside the box's script runs the lid's script before it returns, hence "lid" comes
    // first. The lid then stays on frame 2 for the rest of this advance.
    EXPECT_THAT(log, ElementsAre("lid", "box"));
    EXPECT_EQ(lid.currentFrame(), 2);
}

TEST_F(StageTest, RestoringIsSilent) {
    stage.silently([&] { box.gotoAndStop(2); });
    EXPECT_THAT(audio.effects, IsEmpty());
    box.gotoAndStop(1);
    box.gotoAndPlay(2);
    EXPECT_EQ(audio.effects.size(), 1U);
}

TEST_F(StageTest, ThePressGoesToTheTopmostClipThatTakesIt) {
    const Point onBoth{190, 190};
    box.on(Event::click, [] {});
    // The button is on top but has no handler and is not solid yet, so the press falls through to
    // the box.
    EXPECT_EQ(stage.hitTest(onBoth), &box);
    button.setSolid(true);
    EXPECT_EQ(stage.hitTest(onBoth), &button);
    button.hide();
    EXPECT_EQ(stage.hitTest(onBoth), &box);
    EXPECT_FALSE(button.bounds().empty());
    scene.setInputEnabled(false);
    EXPECT_EQ(stage.hitTest(onBoth), nullptr);
}

TEST_F(StageTest, AClickIsAPressAndAReleaseOnOneClip) {
    noteEvents(button);
    // Both ends on the button give a click; leaving it gives a cancel in place of release and
    // click; a press that began elsewhere gives nothing.
    for (const auto& [from, to] :
         {std::pair<Point, Point>{{200, 200}, {230, 230}}, {{200, 200}, {0, 0}}, {{0, 0}, {200, 200}}}) {
        stage.press(from);
        stage.release(to);
    }
    EXPECT_THAT(log, ElementsAre("press", "release", "click", "press", "cancel"));
}

TEST_F(StageTest, ADraggedClipKeepsItsOffsetAndALockCancelsTheDrag) {
    noteEvents(button);
    // This takes the place of the noted press handler, which is why "press" is missing from the
    // log below.
    button.on(Event::press, [&] { button.startDrag(); });
    stage.press({185, 185});
    stage.move({405, 305});
    // The pointer went by (220, 120), and the button's corner goes from (180, 180) by as much.
    EXPECT_EQ(button.bounds(), (Rect{400, 300, 60, 60}));

    scene.setInputEnabled(false);
    scene.setInputEnabled(true);
    stage.release({410, 310});
    EXPECT_THAT(log, ElementsAre("cancel"));
    EXPECT_EQ(button.bounds(), (Rect{400, 300, 60, 60}));
}

TEST_F(StageTest, NoClickFollowsAReleaseThatLocks) {
    button.on(Event::release, [&] { scene.setInputEnabled(false); });
    button.on(Event::click, note("click"));
    stage.press({200, 200});
    stage.release({200, 200});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(StageTest, TimersAndTweensRunInTheOrderOfTheirTimes) {
    box.after(600ms, note("late"));
    box.tween(Property::x, 300, 500ms, note("arrived"));
    box.after(0ms, note("first"));
    box.after(0ms, note("second"));
    stage.advance(250ms);
    // At half its time the tween has covered three quarters of the way from 100 to 300: it slows
    // towards the end.
    EXPECT_FLOAT_EQ(box.position().x, 250);
    stage.advance(1s);
    EXPECT_EQ(box.position().x, 300);
    EXPECT_THAT(log, ElementsAre("first", "second", "arrived", "late"));
}

TEST_F(StageTest, AHandlerMayRemoveItsClipAndAllThatIsPendingGoesWithIt) {
    box.gotoAndPlay(2);
    box.addFrameScript(5, note("script"));
    scene["lid"].after(100ms, note("timer"));
    button.tween(Property::x, 5, 100ms, note("tween"));
    button.onEachFrame(note("watch"));
    button.on(Event::click, note("click"));
    button.on(Event::release, [&] {
        scene.remove();
        // Runs on a clip that has just been removed, and must leave nothing waiting, or atRest()
        // would be false.
        button.after(1ms, note("too late"));
    });
    stage.press({200, 200});
    stage.release({200, 200});
    EXPECT_TRUE(stage.atRest());
    stage.advance(1s);
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace latchwick
