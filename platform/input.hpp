#pragma once

#include <SDL_events.h>

#include <optional>

#include "platform/device_events.hpp"
#include "stage/stage.hpp"

namespace latchwick {

/// Turns SDL's events into the stage's one pointer and into device events. Whichever comes down first, the mouse's
/// left button or a finger, is the pointer until it lifts.
class Input {
public:
    Input(Stage& stage, DeviceEvents events);

    /// In the units of mouse events.
    void setWindowSize(int width, int height);
    void handle(const SDL_Event& event);
    /// Counts towards the idle threshold.
    void advance(Duration elapsed);
    /// Nothing when the user is idle already, or never will be.
    std::optional<Duration> timeToIdle() const;

    bool pressing() const { return holder_.has_value(); }
    bool wantsHandCursor() const { return stage_.handCursorAt(mouse_); }

private:
    struct Pointer {
        SDL_TouchID device;
        SDL_FingerID finger;

        bool operator==(const Pointer&) const = default;
    };
    static constexpr Pointer theMouse{SDL_MOUSE_TOUCHID, 0};

    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void press(Pointer pointer, Point point);
    void move(Pointer pointer, Point point);
    void release(Pointer pointer, Point point);
    void setActive(bool active);
    void noteInput();
    Point toStage(int x, int y) const;

    Stage& stage_;
    DeviceEvents events_;
    Point windowSize_{stageRect.width, stageRect.height};
    Point mouse_;
    std::optional<Pointer> holder_;
    Duration sinceInput_{0};
    bool idle_ = false;
    bool active_ = true;
};

}  // namespace latchwick
