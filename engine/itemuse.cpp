/*
 * Turns slots, targets and flags into rules that run when a slot is let go. The functions that
 * declare drops build their Rule objects once and hand the inventory a handler that keeps
 * references or pointers to them, so the rules must last as long as the handlers. Every handler
 * hears every drop, which is why each tests the view itself before it looks at a target. Where
 * several rules compete for one drop, they form a chain that is tried in the order given.
 */
#include "engine/itemuse.hpp"

#include <algorithm>

namespace latchwick {
namespace {

void onDropOver(Room& room, View view, const std::string& target, const std::function<void(Slot)>& rule) {
    room.require(view, target);
    room.inventory().onDrop([&room, view, target, rule](Slot slot) {
        // The view is tested first, so the target is looked up in the scene only while its own
        // view is on show.
        if (room.view() == view && room.inventory().clip(slot).bounds().overlaps(room.scene()[target].bounds()))
            rule(slot);
    });
}

bool among(const Slots& slots, Slot slot) {
    return std::ranges::count(slots, slot) > 0;
}

}  // namespace

Rule& droprule(Room& room, View view, const Slots& slots, const std::string& target) {
    Rule& rule = Rule::make(room, view);
    // The handler holds the rule itself, not a copy, so the steps a caller chains on after the
    // return take effect too.
    onDropOver(room, view, target, [&rule, slots](Slot slot) {
        if (among(slots, slot)) rule.run(slot);
    });
    return rule;
}

Rule& anydrop(Room& room, View view) {
    Rule& rule = Rule::make(room, view);
    room.inventory().onDrop([&room, &rule, view](Slot slot) {
        if (room.view() == view) rule.run(slot);
    });
    return rule;
}

Rule& multisocket(Room& room, View view, const std::string& zone, const std::vector<Socket>& sockets) {
    Rule& completion = Rule::make(room, view);
    std::vector<std::pair<Slots, const Rule*>> chain;
    for (const Socket& socket : sockets) {
        // A filled socket refuses, so the drop falls through to the next one in the chain that
        // takes the slot.
        Rule& fill = Rule::make(room, view).unless(socket.filled);
        for (const Flag need : socket.needs) fill.needs(need);
        if (socket.motion) {
            movesOnce(room, view, socket.clip, *socket.motion, socket.filled);
            fill.play(socket.clip, socket.motion->from);
        } else {
            shownBy(room, view, socket.clip, socket.filled);
            fill.show(socket.clip);
        }
        chain.emplace_back(socket.takes, &fill.useUp().set(socket.filled));
        // The completion rule is tried after each fill, and these needs make it refuse until every
        // socket's flag is set.
        completion.needs(socket.filled);
    }

    onDropOver(room, view, zone, [chain, &completion](Slot slot) {
        for (const auto& [takes, fill] : chain) {
            if (among(takes, slot) && fill->run(slot)) {
                completion.run();
                return;
            }
        }
    });
    return completion;
}

void multiuse(Room& room, View view, Slot slot, const std::vector<Use>& uses) {
    Flags served;
    std::vector<std::pair<std::string, const Rule*>> chain;
    for (const Use& use : uses) {
        if (use.motion) movesOnce(room, view, use.target, *use.motion, use.served);
        served.push_back(use.served);
    }
    // A second loop, because each rule's whenAll() must be given the full list of flags. With
    // three targets, the slot is kept after the first two are served and goes with the third.
    for (const Use& use : uses) {
        const Rule& serve = Rule::make(room, view)
                                .unless(use.served)
                                .play(use.target, use.motion ? use.motion->from : 2)
                                .set(use.served)
                                .whenAll(served)
                                .useUp();
        chain.emplace_back(use.target, &serve);
    }
    room.inventory().onDrop([&room, view, slot, chain](Slot dropped) {
        if (dropped != slot || room.view() != view) return;
        const Rect released = room.inventory().clip(slot).bounds();
        for (const auto& [target, serve] : chain) {
            if (released.overlaps(room.scene()[target].bounds())) {
                serve->run(slot);
                return;
            }
        }
    });
}

void gatesocket(Room& room, View view, const std::string& clip, const std::vector<Part>& parts, const Gate& gate) {
    Flags allIn;
    for (const Part& part : parts) {
        droprule(room, view, {part.slot}, clip).play(clip).useUp().set(part.in);
        allIn.push_back(part.in);
    }
    room.require(view, clip, gate.at + 1);
    room.onCreate(view, clip, [&room, at = gate.at, allIn](Clip& target) {
        // The clip halts at the gate and reads the flags there. With a gate at 10 and one of two
        // parts in, it rests on 10; the drop of the second part plays it again, and this time it
        // goes on from 11.
        target.addFrameScript(at, [&room, &target, at, allIn] {
            target.stop();
            if (room.allSet(allIn)) target.gotoAndPlay(at + 1);
        });
    });
    twoframeholder(room, view, clip, {.end = gate.end, .items = gate.items, .open = allIn});
}

void stagedtarget(Room& room, View view, const std::string& target, const std::vector<Advance>& steps) {
    std::vector<Rest> rests;
    std::vector<std::pair<Slots, const Rule*>> chain;
    int from = 2;
    std::optional<Flag> before;
    for (const Advance& step : steps) {
        rests.push_back({step.rest, step.reached});
        Rule& advance = Rule::make(room, view).unless(step.reached);
        // Each step needs the flag of the step before it, which keeps the steps in order. With
        // rests at 10 and 20, the first step plays from frame 2 and the second from frame 11.
        if (before) advance.needs(*before);
        advance.play(target, from).set(step.reached);
        // This has to come before useUp(), since it holds back what is chained after it.
        if (!step.sharedWith.empty()) advance.whenAll(step.sharedWith);
        advance.useUp();
        chain.emplace_back(step.takes, &advance);
        before = step.reached;
        from = step.rest + 1;
    }
    stopclip(room, view, target, rests);
    // One drop moves the target one step, even where later steps take the same slots.
    onDropOver(room, view, target, [chain](Slot slot) {
        for (const auto& [takes, advance] : chain) {
            if (among(takes, slot) && advance->run(slot)) return;
        }
    });
}

}  // namespace latchwick
