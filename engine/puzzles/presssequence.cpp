/*
 * Opens a box when its numbered buttons are clicked in ascending order. The success rule is made
 * once, while each entry to the view gives the box a new set of handlers with its own count, so
 * progress starts again at button 1 on every visit.
 */
#include "engine/puzzles/presssequence.hpp"

namespace latchwick {
namespace {

class Buttons {
public:
    Buttons(Room& room, Clip& box, const PressSequence& lock, const Rule& success)
        : room_(room), box_(box), lock_(lock), success_(success) {
        for (int number = 1; number <= lock.buttons; ++number) {
            armPushButton(button(number), [this, number] { clickFun7(number); });
        }
    }

private:
    Clip& button(int number) { return box_[numbered("N", number)]; }

    /// A wrong press never counts as the first of a new run, even on the first button.
    void clickFun7(int number) {
        const bool live = !lock_.needs || room_.isSet(*lock_.needs);
        // With a length of 3, clicks on 1, 2, 3 take the count to 4 and open the lock, while 1, 2,
        // 1 puts it back to 1. Until the needed flag is set every click leaves it at 1, so nothing
        // can be dialled in advance.
        cont = number == cont && live ? cont + 1 : 1;
        if (cont <= lock_.length) return;
        for (int each = 1; each <= lock_.buttons; ++each) button(each).off(Event::click);
        success_.run();
    }

    Room& room_;
    Clip& box_;
    PressSequence lock_;
    const Rule& success_;
    int cont = 1;  ///< the button that is expected next
};

}  // namespace

void presssequence(Room& room, View view, const std::string& box, const PressSequence& lock) {
    for (int number = 1; number <= lock.buttons; ++number) room.require(view, numbered(box + ".N", number));
    Rule& success = Rule::make(room, view).play(box);
    if (lock.usesUp) success.useUp(*lock.usesUp);
    success.set(lock.solved);
    room.onEntry(view, [&room, &success, box, lock] {
        Clip& clip = room.scene()[box];
        clip.own<Buttons>(room, clip, lock, success);
    });
}

}  // namespace latchwick
