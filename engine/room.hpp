#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/inventory.hpp"
#include "engine/names.hpp"
#include "stage/stage.hpp"

namespace latchwick {

/// What a room may ask of the world beyond the game. Each is a stand-in that does nothing until it is given.
struct Outside {
    std::function<void()> visitMaker;  ///< opens the maker's web site
};

/// One room in play: its views, its flags and its inventory. A level first declares what happens in it, mostly through
/// the functions of engine.hpp, and `roominit` then starts it.
class Room : public std::enable_shared_from_this<Room> {
public:
    static constexpr int goverFrame = 2;

    /// Adds a level root to `container`, declares the room and starts it. The root owns the room. Throws PackageError
    /// when the art lacks something that the rules name, and then adds nothing.
    static Room& load(Clip& container, std::shared_ptr<const Package> package,
                      const std::function<void(Room&)>& declare, Outside outside = {});

    Room(Clip& levelroot, std::shared_ptr<const Package> package, Outside outside = {});

    // Declaring

    /// To be said first. A room is `sideslots` otherwise.
    void setForm(const Form& form) { form_ = form; }
    const Form& form() const { return form_; }
    /// Throw PackageError unless the art has that view, and in it that clip with at least that many frames.
    void require(View view) const { package_->view(view.label()); }
    void require(View view, const std::string& clip, int frames = 1) const;
    /// Sets a clip up each time it is created: in its own view, and as a copy in any other that shows it.
    void onCreate(View view, const std::string& clip, std::function<void(Clip&)> setUp);
    /// Runs after the clips of whichever view is entered have been set up, in the order of declaring.
    void onAnyEntry(Action script) { entryScripts_.push_back(std::move(script)); }
    void onEntry(View view, Action script);
    /// Runs once, when the view now shown is about to be discarded.
    void beforeLeaving(Action script) { leavingScripts_.push_back(std::move(script)); }

    // Playing

    bool isSet(Flag flag) const { return flags_.contains(flag); }
    bool allSet(const Flags& flags) const;
    void set(Flag flag) { flags_.insert(flag); }
    /// Only a movable token's whereabouts are ever forgotten.
    void clear(Flag flag) { flags_.erase(flag); }
    Flag takenFlag(Slot slot) const { return itmtaken(slot.number - 1 + form_.firstTakenFlag); }
    Flag takenFlag(const Item& item) const { return item.taken.value_or(takenFlag(item.slot)); }

    View view() const { return view_; }
    /// Discards the clips of the view shown, and creates those of this one afresh.
    void show(View view);
    /// The clips of the view now shown.
    Clip& scene() const { return *scene_; }
    /// The scene and the strip.
    Clip& clip() const { return rect_1; }
    Clip& levelroot() const { return levelroot_; }
    Inventory& inventory() { return inventory_; }

    /// The input lock is not counted: one unlock undoes any number of locks.
    void lock() { rect_1.setInputEnabled(false); }
    void unlock() { rect_1.setInputEnabled(true); }
    void endLevel(bool stopSounds = true);
    void visitMaker() const;

private:
    void roominit();
    void closebtnfun();

    std::shared_ptr<const Package> package_;
    Outside outside_;
    Clip& levelroot_;
    Clip& rect_1;
    Clip& strip_;
    Clip& closebtn;
    Clip* scene_ = nullptr;
    Form form_ = sideslots;
    View view_ = mainview;
    std::set<Flag> flags_;
    Inventory inventory_;
    std::vector<Action> setUpScripts_;
    std::vector<Action> entryScripts_;
    std::vector<Action> leavingScripts_;
};

/// Gives a clip the hand cursor and a click handler.
void armClick(Clip& clip, Action handler);
/// Makes a clip show its frame 2, where it has one, while it is held down.
void armPushButton(Clip& button, Action handler);

}  // namespace latchwick
