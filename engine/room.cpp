/*
 * Builds the clips of a room and moves it from view to view. Declaring only checks the art and
 * stores scripts; `show` then creates the scene anew and runs them on it. What has happened in the
 * room must therefore be kept in flags, from which the scripts restore the fresh clips. The strip
 * lies outside the scene and outlasts each change of view.
 */
#include "engine/room.hpp"

#include <algorithm>
#include <utility>

namespace latchwick {
namespace {

constexpr std::string_view backSound = "snd1";

}  // namespace

Room& Room::load(Clip& container, std::shared_ptr<const Package> package, const std::function<void(Room&)>& declare,
                 Outside outside) {
    Clip& levelroot = container.addEmpty("levelroot", goverFrame);
    try {
        Room& room = levelroot.own<Room>(levelroot, std::move(package), std::move(outside));
        // Has to come before `roominit`, whose `show` already runs the set-up and entry scripts
        // for the main view.
        declare(room);
        room.roominit();
        return room;
    } catch (...) {
        levelroot.remove();
        throw;
    }
}

// The members are initialised in the order of the class: `rect_1` must precede `strip_`, and
// `strip_` both `closebtn` and the inventory. The strip is made from `package_`, as the parameter
// has been moved from.
Room::Room(Clip& levelroot, std::shared_ptr<const Package> package, Outside outside)
    : package_(std::move(package)),
      outside_(std::move(outside)),
      levelroot_(levelroot),
      rect_1(levelroot.addEmpty("rect_1")),
      strip_(rect_1.add(package_, "strip")),
      closebtn(strip_["closebtn"]),
      inventory_(*this, strip_) {
    levelroot.addLabel(1, "start");
    levelroot.addLabel(goverFrame, "gover");
}

void Room::roominit() {
    armPushButton(closebtn, [this] { closebtnfun(); });
    show(mainview);
}

void Room::closebtnfun() {
    show(mainview);
    rect_1.stage().audio().play(backSound, 1);
}

void Room::require(View view, const std::string& clip, int frames) const {
    const Node* node = package_->view(view.label()).find(clip);
    if (!node) throw PackageError(view.label() + " has no clip \"" + clip + '"');
    if (node->frames < frames)
        throw PackageError('"' + clip + "\" in " + view.label() + " has no frame " + std::to_string(frames));
}

void Room::onCreate(View view, const std::string& clip, std::function<void(Clip&)> setUp) {
    require(view, clip);
    setUpScripts_.emplace_back([this, clip, script = std::move(setUp)] {
        // A scene without this clip skips the script.
        if (Clip* created = scene_->find(clip)) script(*created);
    });
}

void Room::onEntry(View view, Action script) {
    require(view);
    onAnyEntry([this, view, run = std::move(script)] {
        if (view_ == view) run();
    });
}

bool Room::allSet(const Flags& flags) const {
    return std::ranges::all_of(flags, [this](Flag flag) { return isSet(flag); });
}

void Room::show(View view) {
    // The list is emptied before its scripts run, so a script that one of them adds waits for the
    // next change of view. The old scene still exists at this point.
    for (const Action& script : std::exchange(leavingScripts_, {})) script();
    if (scene_) scene_->remove();
    // Set before the entry scripts run, since those from `onEntry` compare it with their own view.
    view_ = view;
    scene_ = &rect_1.add(package_, view.label());
    // The new scene was added after the strip, which has to be brought back above it.
    strip_.raise();

    closebtn.setVisible(view != mainview);
    if (view == mainview && form_.hit1MarksMainView) set(hit(1));
    rect_1.stage().silently([this] {
        for (const Action& script : setUpScripts_) script();
        for (const Action& script : entryScripts_) script();
    });
}

void Room::endLevel(bool stopSounds) {
    levelroot_.gotoAndStop("gover");
    if (stopSounds) levelroot_.stage().audio().stopAll();
}

void Room::visitMaker() const {
    if (outside_.visitMaker) outside_.visitMaker();
}

void armClick(Clip& clip, Action handler) {
    clip.setHandCursor(true);
    clip.on(Event::click, std::move(handler));
}

void armPushButton(Clip& button, Action handler) {
    armClick(button, std::move(handler));
    button.on(Event::press, [&button] { button.gotoAndStop(2); });
    // With release alone, a cancelled press would leave the button on frame 2.
    for (const Event event : {Event::release, Event::cancel}) button.on(event, [&button] { button.gotoAndStop(1); });
}

}  // namespace latchwick
