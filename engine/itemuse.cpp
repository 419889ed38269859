#include "engine/itemuse.hpp"

#include <algorithm>

namespace latchwick {
namespace {

void onDropOver(Room& room, View view, const std::string& target, const std::function<void(Slot)>& rule) {
    room.require(view, target);
    room.inventory().onDrop([&room, view, target, rule](Slot slot) {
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
    onDropOver(room, view, target, [&rule, slots](Slot slot) {
        if (among(slots, slot)) rule.run(slot);
    });
    return rule;
}

Rule& multisocket(Room& room, View view, const std::string& zone, const std::vector<Socket>& sockets) {
    Rule& completion = Rule::make(room, view);
    std::vector<std::pair<Slots, const Rule*>> chain;
    for (const Socket& socket : sockets) {
        Rule& fill = Rule::make(room, view).unless(socket.filled);
        if (socket.motion) {
            movesOnce(room, view, socket.clip, *socket.motion, socket.filled);
            fill.play(socket.clip, socket.motion->from);
        } else {
            shownBy(room, view, socket.clip, socket.filled);
            fill.show(socket.clip);
        }
        chain.emplace_back(socket.takes, &fill.useUp().set(socket.filled));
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

}  // namespace latchwick
