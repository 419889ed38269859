/*
 * Drives a tree of clips from one pointer and one clock. A press takes hold of the topmost clip
 * under it, which gets the later release, click or cancel, and follows the pointer once a drag has
 * begun. Time moves in steps to the nearest frame, timer or tween end, and tweened values are set
 * before anything else runs at that step. Handlers may change the lists while these are being
 * worked through, so entries are copied or taken out before they are called.
 */
#include "stage/stage.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

namespace latchwick {
namespace {

const Node rootNode{.name = "stage"};

// Rounds down where frameTime rounds up, so that both agree on the instant a frame falls due. With
// 1000 ticks a second, frame 1 is due at 42: 41 ticks hold 0 frames and 42 hold 1.
std::int64_t framesWithin(Duration time) {
    return time.count() * framesPerSecond / Duration::period::den;
}

}  // namespace

/// Spans the running of handlers and scripts. What they removed is destroyed when the outermost span ends.
class Stage::Dispatch {
public:
    explicit Dispatch(Stage& stage) : stage_(stage) { ++stage_.dispatchDepth_; }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    ~Dispatch() {
        if (--stage_.dispatchDepth_ == 0) std::exchange(stage_.removed_, {}).clear();
    }

private:
    Stage& stage_;
};

Stage::Stage(Audio& audio) : audio_(audio), root_(new Clip(*this, nullptr, nullptr, rootNode)) {}

Stage::~Stage() = default;

void Stage::trace(std::string_view line) const {
    if (trace_) *trace_ << line << '\n';
}

// The pointer

Clip* Stage::hitTest(Point point) const {
    return root_->hitTest(point, Matrix{});
}

bool Stage::handCursorAt(Point point) const {
    const Clip* clip = hitTest(point);
    return clip && clip->handCursor();
}

void Stage::press(Point point) {
    const Dispatch dispatch(*this);
    cancelPress();
    pointer_ = point;
    // Set before the handler runs, since beginDrag ignores any clip but the pressed one.
    pressed_ = hitTest(point);
    if (pressed_) pressed_->fire(Event::press);
}

void Stage::beginDrag(Clip& clip) {
    if (pressed_ != &clip) return;
    // A clip at (300, 100) on the stage, grabbed at (310, 120), gives (-10, -20); a move to (400,
    // 200) then puts it at (390, 180).
    grabOffset_ = clip.parent()->toStage()(clip.position()) - pointer_;
}

void Stage::move(Point point) {
    pointer_ = point;
    if (!grabOffset_) return;
    if (const auto toParent = pressed_->parent()->toStage().inverse()) {
        pressed_->setPosition((*toParent)(point + *grabOffset_));
    }
}

void Stage::release(Point point) {
    const Dispatch dispatch(*this);
    move(point);
    // A dragged clip is under the pointer, even where something else is drawn over it.
    if (!pressed_ || (!grabOffset_ && hitTest(point) != pressed_)) return cancelPress();

    // Let go before the handlers run, so that a cancelPress from one of them does not also fire
    // cancel on this clip.
    Clip& clip = *std::exchange(pressed_, nullptr);
    grabOffset_.reset();
    if (clip.inputEnabled()) clip.fire(Event::release);
    if (clip.inputEnabled()) clip.fire(Event::click);
}

void Stage::cancelPress() {
    grabOffset_.reset();
    if (Clip* clip = std::exchange(pressed_, nullptr)) clip->fire(Event::cancel);
}

// Time

Duration Stage::nextFrameDue() const {
    return frameTime(framesWithin(now_) + 1);
}

std::optional<Duration> Stage::nextDeferredDue() const {
    std::optional<Duration> due;
    for (const Timer& timer : timers_) due = std::min(due.value_or(timer.due), timer.due);
    for (const Tween& tween : tweens_) due = std::min(due.value_or(tween.due), tween.due);
    return due;
}

std::optional<Duration> Stage::timeToNextChange() const {
    if (!tweens_.empty()) return Duration{0};
    std::optional<Duration> due = nextDeferredDue();
    if (!playing_.empty()) due = std::min(due.value_or(nextFrameDue()), nextFrameDue());
    return due ? std::optional(*due - now_) : std::nullopt;
}

void Stage::advance(Duration elapsed) {
    const Duration end = now_ + elapsed;
    while (true) {
        const Dispatch dispatch(*this);
        const Duration deferred = nextDeferredDue().value_or(Duration::max());
        // While nothing plays, all frames are alike, and the last before the next event stands for them.
        const Duration lastQuietFrame = frameTime(framesWithin(std::min(end, deferred)));
        const Duration frame = playing_.empty() ? std::max(nextFrameDue(), lastQuietFrame) : nextFrameDue();

        now_ = std::min({frame, deferred, end});
        moveTweens();
        // A frame goes before a timer or tween due at the same time. Unless the frame cancels that
        // one, the next pass finds it due at now_ and runs it before time moves on.
        if (now_ == frame) {
            runFrame();
        } else if (now_ == deferred) {
            runDeferred();
        } else {
            return;
        }
    }
}

void Stage::runFrame() {
    // On copies: a clip started during this frame first advances on the next.
    for (Clip* clip : std::vector(playing_)) clip->advanceFrame();
    for (const Watch& watch : std::vector(watches_)) {
        // A watch whose owner was forgotten earlier in this frame is skipped.
        if (std::ranges::count(watches_, watch.owner, &Watch::owner) > 0) watch.action();
    }
}

void Stage::runDeferred() {
    Action action;
    // Runs one entry a call, tweens before timers. Something must be due exactly now, as advance
    // makes sure, because the timer search below does not check for an empty result.
    if (const auto tween = std::ranges::find(tweens_, now_, &Tween::due); tween != tweens_.end()) {
        // Moved out and erased before the call, as the action may itself add or cancel entries.
        action = std::move(tween->done);
        tweens_.erase(tween);
    } else {
        const auto timer = std::ranges::find(timers_, now_, &Timer::due);
        action = std::move(timer->action);
        timers_.erase(timer);
    }
    if (action) action();
}

void Stage::moveTweens() {
    for (const Tween& tween : tweens_) {
        const std::chrono::duration<float> passed = now_ - tween.start;
        // Exactly 1 at the end, which also spares a tween of no length a division by zero. One
        // that runs from tick 100 to 300 is at 0.25 at tick 150.
        const float time = now_ == tween.due ? 1 : passed / (tween.due - tween.start);
        tween.clip->set(tween.property, std::lerp(tween.from, tween.to, ease(Easing::out, time)));
    }
}

void Stage::silently(const Action& action) {
    // The former value is put back, rather than false, so that calls can nest.
    const bool before = std::exchange(silent_, true);
    try {
        action();
    } catch (...) {
        silent_ = before;
        throw;
    }
    silent_ = before;
}

void Stage::cancelPending(const Clip& within) {
    std::erase_if(timers_, [&](const Timer& timer) { return within.holds(*timer.owner); });
    std::erase_if(tweens_, [&](const Tween& tween) { return within.holds(*tween.clip); });
}

void Stage::forget(const Clip& within) {
    cancelPending(within);
    std::erase_if(playing_, [&](const Clip* clip) { return within.holds(*clip); });
    std::erase_if(watches_, [&](const Watch& watch) { return within.holds(*watch.owner); });
    // The press is dropped without a cancel event, unlike in cancelPress.
    if (pressed_ && within.holds(*pressed_)) {
        pressed_ = nullptr;
        grabOffset_.reset();
    }
}

}  // namespace latchwick
