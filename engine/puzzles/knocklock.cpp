#include "engine/puzzles/knocklock.hpp"

#include <algorithm>
#include <utility>

namespace latchwick {
namespace {

/// Lives in the door as long as the main view is shown: the progress starts again on each visit.
class Knocks {
public:
    Knocks(Room& room, Clip& door, KnockLock lock) : room_(room), door_(door), lock_(std::move(lock)) {
        for (int number = 1; number <= buttons(); ++number)
            armPushButton(button(number), [this, number] { clickFun4(number); });
    }

private:
    int buttons() const { return std::ranges::max(lock_.sequence); }
    Clip& button(int number) const { return door_[numbered("s", number)]; }

    /// A press off the sequence neither counts nor starts it again.
    void clickFun4(int number) {
        if (number != lock_.sequence.at(static_cast<std::size_t>(cont - 1))) return;
        ++cont;
        if (cont <= 3) door_.stage().trace(std::to_string(cont));
        if (cont > std::ssize(lock_.sequence)) clickFun41();
    }

    void clickFun41() {
        for (int number = 1; number <= buttons(); ++number) {
            for (const Event event : {Event::click, Event::press, Event::release, Event::cancel})
                button(number).off(event);
        }
        if (room_.isSet(lock_.guard)) door_.gotoAndPlay(2);
    }

    Room& room_;
    Clip& door_;
    KnockLock lock_;
    int cont = 1;  ///< the step of the sequence that is expected next
};

}  // namespace

void knocklock(Room& room, const KnockLock& lock) {
    const std::string door = room.form().exitDoor;
    for (int number = 1; number <= std::ranges::max(lock.sequence); ++number)
        room.require(mainview, door + '.' + numbered("s", number));
    room.onCreate(mainview, door, [&room, lock](Clip& clip) { clip.own<Knocks>(room, clip, lock); });
}

}  // namespace latchwick
