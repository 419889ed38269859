/*
 * Builds a tree of clips from a package's nodes and drives it: frames, scripts and sounds,
 * placement, hit tests and timers. Going to a frame runs through enter, while a layer's presence
 * and pose follow the frame of its nearest named ancestor, not its own. Playing clips, timers,
 * tweens and watches lie in lists of the shared stage, which clips join and leave here. A removed
 * clip is marked retired with its whole subtree and handed to the stage; from then on frame
 * changes, handlers, timers and tweens do nothing on it.
 */
#include "stage/clip.hpp"

#include <algorithm>
#include <utility>

#include "stage/stage.hpp"
#include "stage/tree_search.hpp"

namespace latchwick {

// node_ refers into the package, so package_ has to live as long as the clip. The drawn offset e,
// f is just the starting position_; toParent reads position_ afterwards.
Clip::Clip(Stage& stage, Clip* parent, std::shared_ptr<const Package> package, const Node& node)
    : stage_(stage),
      parent_(parent),
      package_(std::move(package)),
      node_(node),
      position_{node.transform.e, node.transform.f},
      solid_(node.solid) {
    for (const Node& child : node.children) adopt(package_, child);
}

Clip::~Clip() {
    // Owned objects may refer to the children and to those made before them.
    while (!owned_.empty()) owned_.pop_back();
}

// The tree

Clip& Clip::adopt(const std::shared_ptr<const Package>& package, const Node& node) {
    // The constructor is private, out of reach of make_unique. Under a retired parent the new clip
    // is retired at once, so the caller gets a valid reference to a clip that stays idle.
    children_.push_back(std::unique_ptr<Clip>(new Clip(stage_, this, package, node)));
    if (retired_) children_.back()->retire();
    return *children_.back();
}

Clip& Clip::add(const std::shared_ptr<const Package>& package, std::string_view view) {
    return adopt(package, package->view(view));
}

Clip& Clip::addEmpty(std::string name, int frames) {
    // A clip needs a node to refer to, so a package with this one view is made, and the clip's own
    // pointer keeps it alive.
    const auto package =
        std::make_shared<const Package>(Package{.views = {{.name = std::move(name), .frames = frames}}});
    return adopt(package, package->views.front());
}

Clip* Clip::find(std::string_view path) {
    return findByPath(*this, path, &Clip::children_, &Clip::name);
}

Clip& Clip::operator[](std::string_view path) {
    if (Clip* found = find(path)) return *found;
    throw PackageError("there is no clip \"" + std::string(path) + "\" in \"" + name() + '"');
}

bool Clip::holds(const Clip& other) const {
    return &other == this || (other.parent_ && holds(*other.parent_));
}

void Clip::retire() {
    retired_ = true;
    playing_ = false;
    for (const auto& child : children_) child->retire();
}

void Clip::remove() {
    if (retired_ || !parent_) return;
    // This comes first, while parent links and playing flags are still as they were.
    stage_.forget(*this);
    retire();
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Clip>::get);
    // Ownership moves to the stage instead of ending here, because a handler of this very clip may
    // be running. parent_ is cleared last, since it leads to the emptied slot.
    stage_.removed_.push_back(std::move(*place));
    parent_->children_.erase(place);
    parent_ = nullptr;
}

// The children of a retired clip are retired too, and their remove returns at once; without the
// test of retired_ the loop would never end.
void Clip::removeChildren() {
    while (!retired_ && !children_.empty()) children_.back()->remove();
}

void Clip::raise() {
    if (!parent_) return;
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Clip>::get);
    // The end of the list is the top. Raising B in A B C D gives A C D B, so the others keep their
    // order.
    std::rotate(place, place + 1, parent_->children_.end());
}

// The timeline

void Clip::gotoAndStop(int frame) {
    enter(frame, false);
}

void Clip::gotoAndStop(std::string_view label) {
    // If two frames bear the label, the earlier is found, because labels_ is sorted by frame.
    const auto found = std::ranges::find(labels_, label, &std::pair<int, std::string>::second);
    if (found == labels_.end()) throw std::logic_error(name() + " has no label " + std::string(label));
    gotoAndStop(found->first);
}

void Clip::gotoAndPlay(int frame) {
    enter(frame, true);
}

void Clip::stop() {
    if (playing_) std::erase(stage_.playing_, this);
    playing_ = false;
}

void Clip::advanceFrame() {
    if (playing_) enter(frame_ + 1, true);
}

// In a timeline of 10 frames, 11 becomes 10 and 0 becomes 1. Reaching the last frame ends play, so
// a timeline does not wrap round, and one of a single frame never starts.
void Clip::enter(int frame, bool playing) {
    if (retired_) return;
    frame = std::clamp(frame, 1, totalFrames());
    // Going to the frame already shown repeats no sound, but it does run the scripts again.
    const bool changed = std::exchange(frame_, frame) != frame;
    if (!playing || frame == totalFrames()) {
        stop();
    } else if (!std::exchange(playing_, true)) {
        stage_.playing_.push_back(this);
    }

    for (const SoundCue& cue : node_.sounds) {
        if (changed && !stage_.silent_ && cue.frames.contains(frame)) stage_.audio().play(cue.sound, 1);
    }
    // By index and on a copy, because a script may add scripts.
    for (std::size_t i = 0; i < scripts_.size() && !retired_; ++i) {
        // A script may itself go to another frame, whose scripts then run inside this call before
        // the loop goes on.
        if (scripts_[i].first == frame) Action(scripts_[i].second)();
    }
}

// The script waits for the next entry, even if the clip rests on that frame now. Added by a
// running script of the same frame, it still runs in that pass.
void Clip::addFrameScript(int frame, Action script) {
    if (frame > totalFrames()) throw PackageError('"' + name() + "\" has no frame " + std::to_string(frame));
    scripts_.emplace_back(frame, std::move(script));
}

void Clip::addLabel(int frame, std::string label) {
    labels_.emplace_back(frame, std::move(label));
    std::ranges::sort(labels_);
}

// With labels on frames 1 and 5, frame 4 gives the first and frame 5 the second; before the first
// label the result is empty. It views a string in labels_, so addLabel may invalidate it.
std::string_view Clip::currentLabel() const {
    std::string_view current;
    for (const auto& [frame, label] : labels_) {
        if (frame <= frame_) current = label;
    }
    return current;
}

// Looks

int Clip::drivingFrame() const {
    // Unnamed clips are passed over, so a layer nested in unnamed groups still follows the named
    // timeline above them. Without one, frame 1 counts.
    const Clip* driver = parent_;
    while (driver && driver->name().empty()) driver = driver->parent_;
    return driver ? driver->frame_ : 1;
}

bool Clip::present() const {
    if (node_.presence.empty()) return true;
    const int frame = drivingFrame();
    return std::ranges::any_of(node_.presence, [&](const FrameRange& range) { return range.contains(frame); });
}

Pose Clip::pose() const {
    return node_.keys.empty() ? Pose{} : poseAt(node_.keys, drivingFrame());
}

bool Clip::shown() const {
    return !retired_ && visible_ && present() && (!parent_ || parent_->shown());
}

float Clip::get(Property property) const {
    if (property == Property::scaleX) return scaleX_;
    return property == Property::x ? position_.x : position_.y;
}

void Clip::set(Property property, float value) {
    if (property == Property::scaleX) {
        scaleX_ = value;
    } else {
        (property == Property::x ? position_.x : position_.y) = value;
    }
}

Matrix Clip::toParent() const {
    const Matrix& drawn = node_.transform;
    // scaleX_ stretches the clip's own x axis, so -1 mirrors it about its origin. The pose acts
    // before this placement.
    const Matrix placed{drawn.a * scaleX_, drawn.b * scaleX_, drawn.c, drawn.d, position_.x, position_.y};
    return node_.keys.empty() ? placed : placed * pose().about(node_.pivot);
}

Matrix Clip::toStage() const {
    return parent_ ? parent_->toStage() * toParent() : toParent();
}

Rect Clip::bounds() const {
    return boundsUnder(toStage());
}

// A hit rectangle replaces everything else, children included, and additive light takes up no
// room. Hidden children still count, but absent or fully transparent ones do not.
Rect Clip::boundsUnder(const Matrix& toStage) const {
    if (node_.hit) return toStage(*node_.hit);
    if (node_.additive) return {};
    Rect box = node_.picture ? toStage(picture(*node_.picture).solid) : Rect{};
    for (const auto& child : children_) {
        if (child->present() && child->pose().opacity > 0) {
            box = box.united(child->boundsUnder(toStage * child->toParent()));
        }
    }
    return node_.window ? box.intersected(toStage(*node_.window)) : box;
}

// Input

void Clip::on(Event event, Action handler) {
    handlers_.at(static_cast<std::size_t>(event)) = std::move(handler);
}

void Clip::fire(Event event) {
    // On a copy, because a handler may disarm itself.
    if (const Action handler = handlers_.at(static_cast<std::size_t>(event)); handler && !retired_) handler();
}

void Clip::setInputEnabled(bool enabled) {
    inputEnabled_ = enabled;
    // inputEnabled_ is already false here, so whatever the cancelling runs sees the input as off.
    if (!enabled && stage_.pressed_ && holds(*stage_.pressed_)) stage_.cancelPress();
}

bool Clip::inputEnabled() const {
    return inputEnabled_ && (!parent_ || parent_->inputEnabled());
}

bool Clip::armed() const {
    return !node_.inert && std::ranges::any_of(handlers_, [](const Action& handler) { return handler != nullptr; });
}

void Clip::startDrag() {
    stage_.beginDrag(*this);
}

Clip* Clip::hitTest(Point point, const Matrix& parentToStage) {
    if (!visible_ || !inputEnabled_ || !present()) return nullptr;
    const Matrix toStage = parentToStage * toParent();
    if (node_.window && !toStage(*node_.window).contains(point)) return nullptr;
    // Last child first, because the last is drawn on top; the clip itself comes after all its
    // children.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Clip* hit = (*child)->hitTest(point, toStage)) return hit;
    }
    // A solid clip without handlers is still returned, which is how it shields what lies beneath.
    // Inert bars the clip itself, not its children.
    const bool takesPresses = armed() || (solid_ && !node_.inert);
    return takesPresses && boundsUnder(toStage).contains(point) ? this : nullptr;
}

// Time

void Clip::after(Duration delay, Action action) {
    if (!retired_) stage_.timers_.push_back({this, stage_.now() + delay, std::move(action)});
}

void Clip::tween(Property property, float to, Duration duration, Action done) {
    if (retired_) return;
    // The replaced tween goes without its `done` being called, and the new one starts from the
    // value reached so far.
    std::erase_if(stage_.tweens_, [&](const auto& tween) { return tween.clip == this && tween.property == property; });
    stage_.tweens_.push_back(
        {this, property, get(property), to, stage_.now(), stage_.now() + duration, std::move(done)});
}

void Clip::cancelPending() {
    stage_.cancelPending(*this);
}

void Clip::onEachFrame(Action watch) {
    std::erase_if(stage_.watches_, [&](const auto& armed) { return armed.owner == this; });
    if (watch && !retired_) stage_.watches_.push_back({this, std::move(watch)});
}

}  // namespace latchwick
