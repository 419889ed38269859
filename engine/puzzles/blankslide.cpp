/*
 * Runs a board on which a clicked token glides into an empty node beside it. The clips never
 * change nodes for good: a click starts two crossing glides, and when they end both clips go back
 * to their homes and swap frames instead. The frames are therefore the whole state of the puzzle,
 * and they stay as they were before the move until it ends. Between click and end, moving_ names
 * the two nodes. A short pause after the swap, the faces are compared with the goal and the box
 * may open.
 */
#include "engine/puzzles/blankslide.hpp"

namespace latchwick {
namespace {

constexpr std::chrono::milliseconds slideTime{500};
constexpr std::chrono::milliseconds pauseBeforeCheck{100};

class SlideBoard final : public Board {
public:
    SlideBoard(Room& room, Clip& box, const BoardBox& setup, const BlankSlide& rules)
        : Board(room, box, setup, "q", rules.start, rules.goal, "m1zm75"), rules_(rules) {
        for (int node = 1; node <= std::ssize(pieces()); ++node) {
            homes_.push_back(piece(node).position());
            armClick(piece(node), [this, node] { funz75(node); });
        }
    }

private:
    /// Also while the winning move is still under way.
    bool won() const override {
        if (!moving_) return showsGoal();
        // The frames still show the board before the move, so the move is played out on a copy. A
        // player who leaves in the middle of the winning glide has won all the same.
        Faces after = faces();
        rules_.slide(after, moving_->first);
        return after == rules_.goal;
    }

    Faces faces() const {
        Faces shown;
        for (const Clip* node : pieces()) shown.push_back(node->currentFrame());
        return shown;
    }

    Point home(int node) const { return homes_.at(static_cast<std::size_t>(node - 1)); }

    void funz75(int clicked) {
        const std::optional<int> empty = rules_.emptyNeighbour(faces(), clicked);
        if (!empty) {
            for (Clip* node : pieces()) node->setGlow(false);
            return;
        }
        Clip& token = piece(clicked);
        token.setGlow(Glow::yellow);
        token.raise();
        mc().stage().trace("t1=" + std::to_string(piece(*empty).currentFrame()));
        mc().stage().trace("t2=" + std::to_string(token.currentFrame()));
        // Input stays off until the glide ends, so that no second click can overwrite moving_.
        mc().setInputEnabled(false);
        moving_ = {clicked, *empty};
        glide(*empty, home(clicked), false);
        glide(clicked, home(*empty), true);
    }

    void glide(int node, Point to, bool last) {
        piece(node).tween(Property::x, to.x, slideTime);
        // Only one of the four tweens of a move carries the callback, so the end is handled once.
        piece(node).tween(Property::y, to.y, slideTime, last ? [this] { tweenEndFun75(); } : Action{});
    }

    void tweenEndFun75() {
        if (!moving_) return;
        // Copied out before settle(), which clears moving_.
        const auto [clicked, empty] = *moving_;
        settle();
        const int token = piece(clicked).currentFrame();
        piece(clicked).gotoAndStop(piece(empty).currentFrame());
        piece(empty).gotoAndStop(token);
        mc().setInputEnabled(true);
        mc().after(pauseBeforeCheck, [this] { checkFunz75(); });
    }

    void checkFunz75() {
        if (!showsGoal() || !room().allSet(setup().needs)) return;
        // Input is on again by now, so the clicks are taken off to keep the solved board from
        // being changed while it opens.
        for (Clip* node : pieces()) node->off(Event::click);
        mc().stage().trace("succes----------------");
        open();
    }

    /// A move cut short leaves every token where it stood.
    void settle() override {
        moving_.reset();
        for (int node = 1; node <= std::ssize(pieces()); ++node) {
            piece(node).setPosition(home(node));
            piece(node).setGlow(false);
        }
    }

    BlankSlide rules_;
    std::vector<Point> homes_;
    std::optional<std::pair<int, int>> moving_;  ///< the clicked node and the empty one
};

}  // namespace

std::optional<int> BlankSlide::emptyNeighbour(const Faces& faces, int node) const {
    const auto faceOf = [&faces](int number) { return faces.at(static_cast<std::size_t>(number - 1)); };
    if (faceOf(node) == blank) return std::nullopt;
    // Only the node's own list is read, so a link can run one way: if node 1 lists 2 but node 2
    // does not list 1, a token can slide from 1 to 2 and not back.
    for (const int neighbour : cArrz75.at(static_cast<std::size_t>(node - 1))) {
        if (faceOf(neighbour) == blank) return neighbour;
    }
    return std::nullopt;
}

bool BlankSlide::slide(Faces& faces, int node) const {
    const std::optional<int> empty = emptyNeighbour(faces, node);
    if (!empty) return false;
    // Nodes count from 1 and faces from 0. With faces {4, 9} and 9 as the blank, sliding node 1
    // gives {9, 4}.
    std::swap(faces.at(static_cast<std::size_t>(node - 1)), faces.at(static_cast<std::size_t>(*empty - 1)));
    return true;
}

void blankslide(Room& room, View view, const std::string& name, const BoardBox& box, const BlankSlide& rules) {
    Board::declare<SlideBoard>(room, view, name, box, rules);
}

}  // namespace latchwick
