/*
 * Runs a game of pairs. A click turns a card over in two half turns, after which it is either
 * remembered as the first of a pair or compared with the remembered one. Matched cards are
 * disarmed and collected, a miss turns the others face down, and the board opens once every card
 * is collected.
 */
#include "engine/puzzles/memorypairs.hpp"

#include <set>

namespace latchwick {
namespace {

constexpr std::chrono::milliseconds halfTurn{500};
// Must stay below `halfTurn`. The room is already unlocked during this pause, and a card clicked
// then shows its face 500 ms later, after reset() has run; with a longer pause reset() could turn
// that new card down.
constexpr std::chrono::milliseconds pauseAfterMiss{100};
constexpr std::chrono::milliseconds pauseBeforeOpening{500};

// With 3 pairs this gives 1, 2, 3, 1, 2, 3, and frame 4 is the face-down side.
Faces allOpen(MemoryPairs rules) {
    Faces faces;
    for (int card = 1; card <= 2 * rules.pairs; ++card) faces.push_back(rules.face(card));
    return faces;
}

class MemoryBoard final : public Board {
public:
    MemoryBoard(Room& room, Clip& box, const BoardBox& setup, MemoryPairs rules)
        : Board(room, box, setup, "N", Faces(allOpen(rules).size(), rules.faceDown()), allOpen(rules)), rules_(rules) {
        for (int card = 1; card <= cards(); ++card) armClick(piece(card), [this, card] { tweenrot(card); });
    }

private:
    int cards() const { return 2 * rules_.pairs; }
    bool won() const override { return std::ssize(matched_) == cards(); }

    // The frame changes while the card is squeezed to no width, which hides the swap. The room
    // stays locked until tweenrot1().
    void tweenrot(int card) {
        room().lock();
        piece(card).tween(Property::scaleX, 0, halfTurn, [this, card] {
            piece(card).gotoAndStop(rules_.face(card));
            piece(card).tween(Property::scaleX, 1, halfTurn, [this, card] { tweenrot1(card); });
        });
    }

    void tweenrot1(int card) {
        room().unlock();
        if (!firstCard_) {
            firstCard_ = card;
            piece(card).setGlow(true);
            return;
        }
        const int first = *firstCard_;
        firstCard_.reset();
        piece(first).setGlow(false);
        // A second click on the first card is a miss too, since a card never matches itself.
        if (!rules_.match(first, card)) return mc().after(pauseAfterMiss, [this] { reset(); });

        for (const int each : {first, card}) {
            matched_.insert(each);
            piece(each).off(Event::click);
        }
        if (!won()) return;
        mc().after(pauseBeforeOpening, [this] {
            open();
            mc().stage().trace("successs");
        });
    }

    void reset() {
        for (int card = 1; card <= cards(); ++card) {
            if (!matched_.contains(card)) piece(card).gotoAndStop(rules_.faceDown());
        }
    }

    MemoryPairs rules_;
    std::set<int> matched_;
    std::optional<int> firstCard_;
};

}  // namespace

void memorypairs(Room& room, View view, const std::string& name, const BoardBox& box, MemoryPairs rules) {
    room.require(view, name + ".mc.N1", rules.faceDown());
    Board::declare<MemoryBoard>(room, view, name, box, rules);
}

}  // namespace latchwick
