/*
 * Runs the strip of carried items: picking up, dragging, dropping and using up. A slot becomes
 * known when it is first asked for, which records its home and wires its drag events. A pickup
 * sets the item's taken flag, and arm() reads that flag whenever the item's clip is shown again.
 */
#include "engine/inventory.hpp"

#include <algorithm>

#include "engine/room.hpp"

namespace latchwick {
namespace {

constexpr std::string_view pickupSound = "snd2";

}  // namespace

Clip& Inventory::clip(Slot slot) {
    if (const auto known = pockets_.find(slot); known != pockets_.end()) return *known->second.slot;
    Clip& fresh = strip_[numbered(room_.form().slotFamily, slot.number)];
    // Home is wherever the slot lies at this moment, so the first request must come before
    // anything moves it.
    pockets_.emplace(slot, Pocket{&fresh, fresh.position()});
    fresh.hide();
    fresh.setHandCursor(true);
    fresh.on(Event::press, [this, slot] { mpress(slot); });
    fresh.on(Event::release, [this, slot] { mless(slot); });
    fresh.on(Event::cancel, [this, slot] { goHome(slot); });
    return fresh;
}

void Inventory::mpress(Slot slot) {
    clip(slot).raise();
    clip(slot).startDrag();
}

void Inventory::mless(Slot slot) {
    // Every rule sees the drop while the slot still lies where it was let go; only then does it go
    // home, whether or not a rule took it.
    for (const auto& rule : dropRules_) rule(slot);
    goHome(slot);
}

void Inventory::goHome(Slot slot) {
    clip(slot).setPosition(pockets_.at(slot).home);
}

void Inventory::count(Slot slot, std::function<void(int carried)> shown) {
    // Makes the slot known before it is counted.
    clip(slot);
    counts_.insert_or_assign(slot, Count{0, std::move(shown)});
}

int Inventory::deliver(Slot slot) {
    Count& counted = counts_.at(slot);
    counted.change(-1);
    // The slot stays usable while units remain: of two carried, the first delivery returns 1 and
    // the second uses the slot up. A slot not registered with count() makes at() throw.
    if (counted.carried == 0) useUp(slot);
    return counted.carried;
}

bool Inventory::allHome() const {
    // Exact comparison works because goHome() assigns the very position recorded as home.
    return std::ranges::all_of(pockets_,
                               [](const auto& entry) { return entry.second.slot->position() == entry.second.home; });
}

void Inventory::arm(Clip& itemClip, const Item& item) {
    if (room_.isSet(room_.takenFlag(item))) {
        itemClip.hide();
    } else {
        armClick(itemClip, [this, &itemClip, item] { pickup(itemClip, item); });
    }
}

void Inventory::pickup(Clip& itemClip, const Item& item) {
    // Taking the click off first keeps the item from being picked up, and counted, twice.
    itemClip.off(Event::click);
    itemClip.hide();
    room_.set(room_.takenFlag(item));
    clip(item.slot).show();
    if (const auto counted = counts_.find(item.slot); counted != counts_.end()) counted->second.change(+1);
    for (const Slot examined : item.combine) useUp(examined);
    if (!item.quiet) strip_.stage().audio().play(pickupSound, 1);
}

}  // namespace latchwick
