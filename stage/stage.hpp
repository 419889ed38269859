#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "stage/audio.hpp"
#include "stage/clip.hpp"

namespace latchwick {

inline constexpr int framesPerSecond = 24;

/// Long enough for that many timeline frames to pass.
constexpr Duration frameTime(std::int64_t frames) {
    return Duration{(frames * Duration::period::den + framesPerSecond - 1) / framesPerSecond};
}

/// The tree of clips, with the one pointer and the clock that drive it. Time passes only through `advance`.
class Stage {
public:
    explicit Stage(Audio& audio);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Clip& root() const { return *root_; }
    Audio& audio() const { return audio_; }

    /// Debug output, a line at a time. It goes nowhere until it is given a stream.
    void trace(std::string_view line) const;
    void traceTo(std::ostream& stream) { trace_ = &stream; }

    // The pointer, in stage units

    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// Ends a press without a release: the pointer has left the window, or the window has lost the focus.
    void cancelPress();
    /// The topmost clip that takes a press there, or null.
    Clip* hitTest(Point point) const;
    bool handCursorAt(Point point) const;

    // Time

    Duration now() const { return now_; }
    /// Runs the frames, timers and tweens that fall due, in their order.
    void advance(Duration elapsed);
    /// No clip plays, and no tween or timer is pending.
    bool atRest() const { return playing_.empty() && timers_.empty() && tweens_.empty(); }
    /// How long nothing will happen by itself: zero while a tween runs, nothing when at rest.
    std::optional<Duration> timeToNextChange() const;

    /// Runs `action` without the sounds that the frames it shows would play: for putting a scene back as it was.
    void silently(const Action& action);

private:
    friend class Clip;
    class Dispatch;

    struct Timer {
        Clip* owner;
        Duration due;
        Action action;
    };
    struct Tween {
        Clip* clip;
        Property property;
        float from;
        float to;
        Duration start;
        Duration due;
        Action done;
    };
    struct Watch {
        Clip* owner;
        Action action;
    };

    Duration nextFrameDue() const;
    std::optional<Duration> nextDeferredDue() const;
    void runFrame();
    void runDeferred();
    void moveTweens();
    void beginDrag(Clip& clip);
    void cancelPending(const Clip& within);
    void forget(const Clip& within);

    Audio& audio_;
    std::ostream* trace_ = nullptr;
    std::unique_ptr<Clip> root_;
    std::vector<std::unique_ptr<Clip>> removed_;  ///< kept until dispatch has unwound
    std::vector<Clip*> playing_;
    std::vector<Timer> timers_;
    std::vector<Tween> tweens_;
    std::vector<Watch> watches_;
    Duration now_{0};
    Clip* pressed_ = nullptr;
    std::optional<Point> grabOffset_;  ///< while the pressed clip is dragged
    Point pointer_;
    int dispatchDepth_ = 0;
    bool silent_ = false;
};

}  // namespace latchwick
