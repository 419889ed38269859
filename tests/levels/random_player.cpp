#include "tests/levels/random_player.hpp"

#include <algorithm>
#include <random>
#include <sstream>

#include "tests/support/rehearsal.hpp"

namespace latchwick {
namespace {

/// One gesture a line: "tap aol1 3" becomes three taps.
std::vector<std::string> gesturesOf(const Script& solution) {
    std::vector<std::string> gestures;
    for (const ScriptLine& line : solution) {
        if (const auto* tap = std::get_if<command::Tap>(&line.command)) {
            gestures.insert(gestures.end(), static_cast<std::size_t>(tap->times),
                            line.text.substr(0, line.text.find(' ', 4)));
        } else if (line.isAction()) {
            gestures.push_back(line.text);
        }
    }
    return gestures;
}

void collectNamed(const Clip& clip, std::vector<const Clip*>& named) {
    if (!clip.name().empty()) named.push_back(&clip);
    for (const auto& child : clip.children()) collectNamed(*child, named);
}

class RandomPlayer {
public:
    RandomPlayer(int level, unsigned seed) : rehearsal_(level), gestures_(gesturesOf(solutionOf(level))), dice_(seed) {}

    std::optional<std::string> run() {
        constexpr int meddlings = 60;
        constexpr int attemptsToFinish = 4;
        for (const std::size_t start = below(gestures_.size()); next_ < start; ++next_) attempt(gestures_[next_]);
        for (int i = 0; i < meddlings && !ended(); ++i) {
            meddle();
            if (strayed()) return failure("a slot is left away from home", "");
        }

        attempt("release");
        if (!attempt("wait")) return failure("the room does not come to rest", "wait");
        // A room may keep its input after the door that ended it.
        if (!ended() && !attempt("expect unlocked")) return failure("the room stays locked", "expect unlocked");
        if (strayed()) return failure("a slot is left away from home", "");

        for (int i = 0; i < attemptsToFinish && !ended(); ++i) {
            attempt("tap closebtn");
            // Two items that do the same work may have been used the other way round. Trying the others is the last
            // resort, since an item dropped where it does not belong shows it close up.
            const bool lastResort = i == attemptsToFinish - 1;
            for (const std::string& gesture : gestures_) {
                if (!attempt(gesture) && lastResort) attemptWithAnotherItem(gesture);
            }
        }
        return ended() ? std::nullopt : failure("the room can no longer be finished", "expect ended");
    }

private:
    bool ended() const { return rehearsal_.player.ended(); }
    bool strayed() const { return !down_ && !rehearsal_.room.inventory().allHome(); }
    std::size_t below(std::size_t limit) { return dice_() % limit; }
    std::string frames(std::size_t limit) { return std::to_string(below(limit)); }

    /// Passes over a line that does not apply.
    bool attempt(const std::string& line) {
        try {
            rehearsal_.play(line);
        } catch (const PlayError&) {
            return false;
        }
        history_ += line + '\n';
        if (!line.starts_with("wait") && !line.starts_with("move")) down_ = line.starts_with("press");
        return true;
    }

    std::optional<std::string> failure(const std::string& what, const std::string& lastLine) const {
        return what + '\n' + history_ + lastLine;
    }

    /// A point on one of the clips that pass the test, or anywhere if none does.
    std::string somewhere(const std::function<bool(const Clip&)>& wanted) {
        std::vector<const Clip*> clips;
        collectNamed(rehearsal_.room.clip(), clips);
        std::erase_if(clips, [&](const Clip* clip) { return !wanted(*clip); });
        const Rect area = clips.empty() ? stageRect : clips[below(clips.size())]->bounds();
        const auto within = [&](float start, float length) {
            return std::to_string(static_cast<int>(start + length * static_cast<float>(below(100)) / 100));
        };
        const std::string x = within(area.x, area.width);
        return x + ',' + within(area.y, area.height);
    }

    bool dragged(const std::string& slot) const {
        return std::ranges::any_of(
            gestures_, [&](const std::string& gesture) { return gesture.starts_with("drag " + slot + ' '); });
    }

    /// A drag whose item has gone is tried with each item still carried that the solution drags somewhere.
    void attemptWithAnotherItem(const std::string& gesture) {
        std::istringstream words(gesture);
        std::string verb, from, to;
        words >> verb >> from >> to;
        if (verb != "drag") return;
        std::vector<const Clip*> carried;
        for (const auto& slot : rehearsal_.room.inventory().strip().children()) {
            if (slot->shown() && slot->armed() && dragged(slot->name())) carried.push_back(slot.get());
        }
        const View view = rehearsal_.room.view();
        for (const Clip* item : carried) {
            attempt("drag " + item->name() + ' ' + to);
            if (!item->shown() || rehearsal_.room.view() != view) return;  // taken, or looked at
        }
    }

    /// The solution's next gesture, without waiting for what it starts.
    void hurryOn() {
        std::istringstream words(gestures_[next_++ % gestures_.size()]);
        std::string verb, from, to;
        words >> verb >> from >> to;
        if ((verb != "tap" && verb != "drag") || !attempt("press " + from)) return;
        if (verb == "drag") attempt("move " + to);
        attempt("release");
    }

    void dragSlowly() {
        const Clip& scene = rehearsal_.room.scene();
        attempt("press " +
                somewhere([&](const Clip& clip) { return clip.armed() && clip.shown() && !scene.holds(clip); }));
        attempt("move " + somewhere([](const Clip&) { return true; }));
        attempt("wait " + frames(30));
        attempt("release");
    }

    void meddle() {
        const auto control = [](const Clip& clip) { return clip.armed() && clip.shown(); };
        const auto nothing = [](const Clip&) { return false; };
        switch (below(10)) {
            case 0:  // a tap on a control
                attempt("press " + somewhere(control));
                attempt("release");
                break;
            case 1:  // a held press, which may outlast whatever is playing
                attempt("press " + somewhere(below(2) == 0 ? std::function<bool(const Clip&)>(control) : nothing));
                attempt("wait " + frames(40));
                attempt("release");
                break;
            case 2:
                dragSlowly();
                break;
            case 3:  // stepping back, or a press that is left down
                attempt(below(3) == 0 ? "press " + somewhere(control) : "press closebtn");
                if (below(4) != 0) attempt("release");
                break;
            case 4:
                attempt("wait " + frames(20));
                break;
            case 5:
            case 6:
                attempt("wait");
                [[fallthrough]];
            default:
                hurryOn();
                // What that has started may lock the room a moment later, with a slot in the air.
                if (below(3) == 0) dragSlowly();
        }
    }

    Rehearsal rehearsal_;
    std::vector<std::string> gestures_;
    std::size_t next_ = 0;
    std::mt19937 dice_;
    std::string history_;
    bool down_ = false;
};

}  // namespace

std::optional<std::string> playAtRandom(int level, unsigned seed) {
    return RandomPlayer(level, seed).run();
}

}  // namespace latchwick
