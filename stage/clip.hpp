#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/package.hpp"

namespace latchwick {

class Stage;

using Duration = std::chrono::microseconds;
using Action = std::function<void()>;

enum class Event {
    press,
    release,  ///< of the press that began on this clip, while the pointer is still over it
    click,    ///< follows the release, if the clip still takes input
    cancel,   ///< the press ended in any other way
};

enum class Property { x, y, scaleX };

/// A mark round a picked piece: white and close, or yellow and wide on the sliding boards.
enum class Glow { none, white, yellow };

/// One thing on the stage: a timeline, a place, handlers and children. It rests on frame 1 until it is driven.
/// Its timers, tweens and handlers die with it.
class Clip {
public:
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    // The tree

    const std::string& name() const { return node_.name; }
    Stage& stage() const { return stage_; }
    Clip* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
    /// A name at any depth, the shallowest first, or a dotted path of such names. Null when there is none.
    Clip* find(std::string_view path);
    /// The same, but throws PackageError with the name.
    Clip& operator[](std::string_view path);
    /// Whether `other` is this clip or lies inside it.
    bool holds(const Clip& other) const;
    /// Makes a fresh clip of a package's view, on top of the other children.
    Clip& add(const std::shared_ptr<const Package>& package, std::string_view view);
    /// Makes a clip without a drawing, to hold others.
    Clip& addEmpty(std::string name, int frames = 1);
    /// Takes the clip off the stage for good. It stays valid until the running handler has returned.
    void remove();
    void removeChildren();
    /// Puts it on top of its siblings.
    void raise();

    /// Makes an object that lives exactly as long as this clip.
    template <class T, class... Args>
    T& own(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        owned_.push_back(object);
        return *object;
    }

    // The timeline. Going to a frame runs that frame's scripts at once.

    int currentFrame() const { return frame_; }
    int totalFrames() const { return node_.frames; }
    bool playing() const { return playing_; }
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    /// Stays on the last frame.
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void stop();
    /// Adds to the frame's scripts, which run in the order of their adding.
    void addFrameScript(int frame, Action script);
    void addLabel(int frame, std::string label);
    /// The label of the frame shown, or of the nearest labelled frame before it.
    std::string_view currentLabel() const;

    // Looks

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// It and all its parents are visible, and there on the frames now shown.
    bool shown() const;
    /// Of its origin, in its parent's units.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    float get(Property property) const;
    void set(Property property, float value);
    bool glowing() const { return glow_ != Glow::none; }
    Glow glow() const { return glow_; }
    void setGlow(bool glowing) { glow_ = glowing ? Glow::white : Glow::none; }
    void setGlow(Glow glow) { glow_ = glow; }
    /// For a clip with digits; it can show nothing else.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    /// In stage units, whether it is visible or not.
    Rect bounds() const;
    Matrix toStage() const;

    // Input

    /// A clip has one handler for each event, so arming twice arms once.
    void on(Event event, Action handler);
    void off(Event event) { on(event, nullptr); }
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on) { handCursor_ = on; }
    /// A solid clip keeps presses from what lies beneath it, armed or not.
    void setSolid(bool solid) { solid_ = solid; }
    /// Switches input for it and everything inside it. Switching it off cancels a press in progress there.
    void setInputEnabled(bool enabled);
    /// False when it or any parent is switched off.
    bool inputEnabled() const;
    /// It has a handler that a pointer can reach, or would if it were shown and its input on.
    bool armed() const;
    /// For a press handler: the clip follows the pointer until the press ends.
    void startDrag();

    // Time

    void after(Duration delay, Action action);
    /// Eases out. A second tween of the same property replaces the first.
    void tween(Property property, float to, Duration duration, Action done = nullptr);
    /// Drops the timers and tweens of this clip and of everything inside it.
    void cancelPending();
    /// Runs after the clips have advanced on each frame. It does not keep a resting stage awake. Null disarms it.
    void onEachFrame(Action watch);

private:
    friend class Stage;
    friend class DrawListBuilder;

    Clip(Stage& stage, Clip* parent, std::shared_ptr<const Package> package, const Node& node);

    Clip& adopt(const std::shared_ptr<const Package>& package, const Node& node);
    void enter(int frame, bool playing);
    void advanceFrame();
    void fire(Event event);
    void retire();
    const Picture& picture(int index) const { return package_->pictures[static_cast<std::size_t>(index)]; }
    int drivingFrame() const;
    bool present() const;
    Pose pose() const;
    Matrix toParent() const;
    Rect boundsUnder(const Matrix& toStage) const;
    Clip* hitTest(Point point, const Matrix& parentToStage);

    Stage& stage_;
    Clip* parent_;
    std::shared_ptr<const Package> package_;
    const Node& node_;
    std::vector<std::unique_ptr<Clip>> children_;
    std::vector<std::pair<int, Action>> scripts_;
    std::vector<std::pair<int, std::string>> labels_;
    std::array<Action, 4> handlers_;
    std::vector<std::shared_ptr<void>> owned_;
    std::string text_;
    Point position_;
    float scaleX_ = 1;
    int frame_ = 1;
    bool playing_ = false;
    bool visible_ = true;
    Glow glow_ = Glow::none;
    bool handCursor_ = false;
    bool solid_;
    bool inputEnabled_ = true;
    bool retired_ = false;
};

}  // namespace latchwick
