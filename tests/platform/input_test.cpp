/*
 * Feeds hand-made SDL events to an Input and checks what comes out on the stage and through the
 * callbacks. The clip's handlers and the callbacks append words to one shared string, so a test
 * checks both which calls came and in what order. The clip follows the pointer while it is
 * dragged, so its position shows how window coordinates were turned into stage units.
 */
#include "platform/input.hpp"

#include <gmock/gmock.h>

namespace latchwick {
namespace {

using namespace std::chrono_literals;

/// A window of twice the stage's size, with one clip to drag that fills the stage.
class InputTest : public testing::Test {
protected:
    InputTest() {
        clip.on(Event::press, [this] {
            heard += "press ";
            clip.startDrag();
        });
        clip.on(Event::release, note("release"));
        clip.on(Event::cancel, note("cancel"));
        input.handle(
            {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED, .data1 = 1600, .data2 = 960}});
    }

    Action note(const std::string& word) {
        return [this, word] { heard += word + ' '; };
    }

    void mouse(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
        input.handle({.button = {.type = type, .which = device, .button = button, .x = x, .y = y}});
    }
    void moveMouse(int x, int y) { input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        input.handle({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
    }
    void window(Uint8 event) { input.handle({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }
    void key(SDL_Keycode code) { input.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}); }

    std::string heard;
    Silence silence;
    // Members are built in the order they are declared, so the stage must stay above the clip and
    // the Input that use it.
    Stage stage{silence};
    Clip& clip = stage.root().add(std::make_shared<Package>(Package{.views = {{.name = "a", .hit = stageRect}}}), "a");
    Input input{stage, {note("back"), note("idle"), note("present"), note("activate"), note("deactivate"), 40s}};
};

TEST_F(InputTest, LeftButtonDragsInStageUnits) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    // Letting go of the right button must not end a drag that the left one began.
    mouse(SDL_MOUSEBUTTONUP, 100, 100, 0, SDL_BUTTON_RIGHT);
    moveMouse(300, 200);
    // The mouse went 200 by 100 pixels in a window twice the stage's size, which makes 100 by 50
    // here.
    EXPECT_EQ(clip.position(), (Point{100, 50}));
    mouse(SDL_MOUSEBUTTONUP, 300, 200);
    EXPECT_EQ(heard, "press release ");
}

TEST_F(InputTest, TouchComesOnceAndASecondFingerNever) {
    // SDL can report a touch a second time as a mouse event with this device id. If that counted,
    // press would be heard twice.
    mouse(SDL_MOUSEBUTTONDOWN, 400, 480, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 7, 0.25, 0.5);
    finger(SDL_FINGERDOWN, 8, 0.75, 0.75);
    finger(SDL_FINGERMOTION, 7, 0.5, 0.5);
    finger(SDL_FINGERMOTION, 8, 0.9, 0.9);
    finger(SDL_FINGERUP, 8, 0.9, 0.9);
    moveMouse(0, 0);
    // Finger positions are fractions of the window: from 0.25 to 0.5 is a quarter of the stage's
    // width of 800, hence 200. Neither the second finger nor the mouse at 0,0 has moved the clip.
    EXPECT_EQ(clip.position(), (Point{200, 0}));
    EXPECT_EQ(heard, "press ");
    mouse(SDL_MOUSEBUTTONUP, 800, 480, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 7, 0.5, 0.5);
    EXPECT_EQ(heard, "press release ");
}

TEST_F(InputTest, ReleaseOutsideOrLossOfFocusEndsADrag) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    // 1700 lies beyond the window's width of 1600, so the clip hears cancel and no release.
    mouse(SDL_MOUSEBUTTONUP, 1700, 100);
    EXPECT_EQ(std::exchange(heard, ""), "press cancel ");

    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // The focus has already gone, so this must not deactivate a second time. The two events of the
    // return likewise give one activate.
    window(SDL_WINDOWEVENT_MINIMIZED);
    mouse(SDL_MOUSEBUTTONUP, 100, 100);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(heard, "press cancel deactivate activate ");
}

TEST_F(InputTest, IdleComesAfterTheThresholdAndEndsWithInput) {
    input.advance(39s);
    // The key starts the count again; without it the next 39 s would pass the threshold of 40 s.
    key(SDLK_ESCAPE);
    input.advance(39s);
    EXPECT_EQ(input.timeToIdle(), 1s);
    input.advance(1s);
    input.advance(60s);
    EXPECT_EQ(input.timeToIdle(), std::nullopt);
    key(SDLK_AC_BACK);
    // Idle is said once, although 60 s more went by. Pressing Escape reset the count but added no
    // word, while the back key first ends the idle state and then goes back.
    EXPECT_EQ(std::exchange(heard, ""), "idle present back ");

    window(SDL_WINDOWEVENT_FOCUS_LOST);
    input.advance(40s);
    moveMouse(5, 5);
    EXPECT_EQ(heard, "deactivate idle ");
}

}  // namespace
}  // namespace latchwick
