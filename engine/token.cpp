/*
 * Lets one inventory slot travel between the strip and clips in the scene. A drop uses the slot up
 * and records where the token lies; a tap on the receiver's child gives the slot back and turns
 * the record round. Because scenes are created afresh, the handlers and looks of the receivers are
 * set up again from those flags. Once `frozen` is set, taps no longer return the token.
 */
#include "engine/token.hpp"

#include "engine/itemuse.hpp"

namespace latchwick {
namespace {

/// The first receiver under the released token takes it.
void onLaying(Room& room, View view, const Token& token, const std::vector<Receiver>& receivers,
              const std::function<void(const Receiver&)>& lay) {
    for (const Receiver& receiver : receivers) room.require(view, receiver.clip + '.' + receiver.child);
    room.inventory().onDrop([&room, view, token, receivers, lay](Slot dropped) {
        if (dropped != token.slot || room.view() != view) return;
        // The bounds are read while the slot is still shown where it was released, before `useUp`
        // hides it.
        const Rect released = room.inventory().clip(token.slot).bounds();
        for (const Receiver& receiver : receivers) {
            // The order of the list decides when the token touches two receivers at once: the
            // earlier one gets it, and the return keeps the later one from taking it too.
            if (released.overlaps(room.scene()[receiver.clip].bounds())) {
                room.inventory().useUp(token.slot);
                room.set(receiver.lies);
                // `lies` and `back` are kept opposite: laying sets the first and clears the
                // second, and `takeBack` does the reverse. Before the first laying neither is set.
                // `held` is not cleared by either, so it stays as a record of the visit.
                room.clear(receiver.back);
                lay(receiver);
                return;
            }
        }
    });
}

void takeBack(Room& room, const Token& token, const Receiver& receiver) {
    room.inventory().giveBack(token.slot);
    room.set(receiver.back);
    room.clear(receiver.lies);
}

}  // namespace

void movabletoken(Room& room, View view, const Token& token, const std::vector<Receiver>& receivers) {
    room.inventory().clip(token.slot);
    onLaying(room, view, token, receivers, [&room](const Receiver& receiver) {
        room.scene()[receiver.clip + '.' + receiver.child].show();
        room.set(receiver.held);
    });
    for (const Receiver& receiver : receivers) {
        room.onCreate(view, receiver.clip, [&room, token, receiver](Clip& clip) {
            Clip& child = clip[receiver.child];
            child.setVisible(room.isSet(receiver.lies) && !room.isSet(receiver.back));
            armClick(child, [&room, &child, token, receiver] {
                // Asked at the tap rather than at set-up, so a lock that freezes the token while
                // this view is open takes effect at once.
                if (room.isSet(token.frozen)) return;
                child.hide();
                takeBack(room, token, receiver);
            });
        });
    }
}

void movabletoken(Room& room, View view, const Token& token, const std::vector<Receiver>& receivers, int rest) {
    room.inventory().clip(token.slot);
    onLaying(room, view, token, receivers,
             [&room](const Receiver& receiver) { room.scene()[receiver.clip].gotoAndPlay(2); });
    for (const Receiver& receiver : receivers) {
        room.require(view, receiver.clip, rest);
        room.onCreate(view, receiver.clip, [&room, token, receiver, rest](Clip& clip) {
            // `held` is set only when the clip arrives at `rest`, not at the drop, and the child
            // can be tapped from then on. A token already frozen by then leaves the child without
            // a handler.
            clip.addFrameScript(rest, [&room, &clip, token, receiver] {
                clip.stop();
                room.set(receiver.held);
                if (room.isSet(token.frozen)) return;
                armClick(clip[receiver.child], [&room, &clip, token, receiver] {
                    takeBack(room, token, receiver);
                    clip.gotoAndStop(1);
                });
            });
        });
        // Runs for whichever view is entered, so copies of the receiver elsewhere are restored
        // too; `find` passes over scenes that have none. A receiver that has never had the token
        // is left as it is.
        room.onAnyEntry([&room, receiver, rest] {
            Clip* clip = room.scene().find(receiver.clip);
            if (!clip) return;
            if (room.isSet(receiver.lies)) {
                clip->gotoAndStop(rest);
            } else if (room.isSet(receiver.back)) {
                clip->gotoAndStop(1);
            }
        });
    }
}

void returningtoken(Room& room, const Token& token, const std::vector<Station>& stations) {
    Flags had;
    for (const Station& station : stations) had.push_back(station.had);
    room.inventory().onDrop([&room, token, had](Slot dropped) {
        // `had` is only read here, never set. With stations A and B, a token laid on A has one
        // flag of two and can return; once B has it too, both are set and the token is frozen.
        if (dropped == token.slot && room.allSet(had)) room.set(token.frozen);
    });
    for (const Station& station : stations) {
        room.require(station.view, station.clip + '.' + station.child);
        atFrame(room, station.view, station.clip, station.rest, [&room, token, station, had](Clip& clip) {
            Clip* child = clip.find(station.child);
            if (!child) return;
            // This station has already returned its token, so a second tap after coming back must
            // not give the slot out again.
            if (room.isSet(station.back)) {
                child->hide();
                return;
            }
            armClick(*child, [&room, child, token, station, had] {
                // The drop that gave the last station its token may have been heard before that station took it.
                if (room.allSet(had)) room.set(token.frozen);
                if (room.isSet(token.frozen)) return;
                child->hide();
                room.inventory().giveBack(token.slot);
                room.set(station.back);
            });
        });
    }
}

}  // namespace latchwick
