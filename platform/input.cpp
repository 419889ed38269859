/*
 * Sorts SDL events into the presses, moves and releases of a single pointer and into calls on the
 * device handlers. Mouse and finger positions are first brought to stage coordinates. The pointer
 * in holder_ owns the press, and the stage hears of no other until it is cleared. Input resets,
 * through noteInput, the idle clock that advance runs up.
 */
#include "platform/input.hpp"

#include <algorithm>
#include <utility>

namespace latchwick {
namespace {

void tell(const Action& handler) {
    if (handler) handler();
}

}  // namespace

Input::Input(Stage& stage, DeviceEvents events) : stage_(stage), events_(std::move(events)) {}

void Input::setWindowSize(int width, int height) {
    // Kept at 1 or more because toStage divides by both sides.
    windowSize_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            // The finger's own event already moves the pointer, so its mouse echo is dropped here.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = toStage(event.motion.x, event.motion.y);
            move(theMouse, mouse_);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            noteInput();
            // A key held down sends repeats; only the first press counts as the back key.
            if (event.key.keysym.sym == SDLK_AC_BACK && event.key.repeat == 0) tell(events_.backKey);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        default:
            break;
    }
}

void Input::advance(Duration elapsed) {
    sinceInput_ += elapsed;
    // Once idle, timeToIdle returns nothing, which never equals zero, so userIdle is told once per
    // idle stretch. With a threshold of 60 s and 50 s gone, a step of 15 s leaves -5, raised to 0,
    // and the user is idle.
    if (timeToIdle() == Duration::zero()) {
        idle_ = true;
        tell(events_.userIdle);
    }
}

std::optional<Duration> Input::timeToIdle() const {
    if (idle_ || !events_.idleThreshold) return std::nullopt;
    return std::max(*events_.idleThreshold - sinceInput_, Duration::zero());
}

void Input::handleButton(const SDL_MouseButtonEvent& event) {
    // SDL echoes a touch as a mouse event, and on request the other way round.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    mouse_ = toStage(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        press(theMouse, mouse_);
    } else {
        release(theMouse, mouse_);
    }
}

void Input::handleFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const Pointer finger{event.touchId, event.fingerId};
    // SDL gives finger positions as fractions of the window, so they scale straight to the stage:
    // an x of 0.5 is half its width, whatever the window's size.
    const Point point{event.x * stageRect.width, event.y * stageRect.height};
    if (event.type == SDL_FINGERDOWN) {
        press(finger, point);
    } else if (event.type == SDL_FINGERMOTION) {
        move(finger, point);
    } else {
        release(finger, point);
    }
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            setWindowSize(event.data1, event.data2);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setActive(true);
            break;
        default:
            break;
    }
}

void Input::press(Pointer pointer, Point point) {
    noteInput();
    // A second pointer still counts as input, but cannot take the press over from the one that
    // holds it.
    if (holder_ && holder_ != pointer) return;
    if (holder_) stage_.cancelPress();  // its release was lost
    holder_ = pointer;
    stage_.press(point);
}

void Input::move(Pointer pointer, Point point) {
    if (active_) noteInput();  // a mouse on its way to another window is not the player coming back
    // An empty holder_ equals no pointer, so a mouse moving with its button up does not reach the
    // stage as a move.
    if (holder_ == pointer) stage_.move(point);
}

void Input::release(Pointer pointer, Point point) {
    if (holder_ != pointer) return;
    noteInput();
    holder_.reset();
    // A pointer can be let go outside the stage, as after a drag out of the window; the press is
    // then cancelled, not completed.
    if (stageRect.contains(point)) {
        stage_.release(point);
    } else {
        stage_.cancelPress();
    }
}

void Input::setActive(bool active) {
    // Stands before the test for a change, so a press is dropped even when the input is inactive
    // already, as when a window loses the focus and is then minimised.
    if (!active) {
        holder_.reset();
        stage_.cancelPress();
    }
    // exchange returns the former state, so a repeated event tells the handlers nothing.
    if (std::exchange(active_, active) == active) return;
    tell(active ? events_.activate : events_.deactivate);
    if (active) noteInput();  // so that the idle threshold counts from here
}

void Input::noteInput() {
    sinceInput_ = Duration::zero();
    // The flag is cleared before the call, and userPresent is told only if the user had been idle.
    if (std::exchange(idle_, false)) tell(events_.userPresent);
}

Point Input::toStage(int x, int y) const {
    // In a window 1600 wide, an x of 800 lands on half the stage's width.
    return {static_cast<float>(x) * stageRect.width / windowSize_.x,
            static_cast<float>(y) * stageRect.height / windowSize_.y};
}

}  // namespace latchwick
