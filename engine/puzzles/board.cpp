/*
 * Gives puzzle boards their common life: the pieces are dressed from a list of faces, a win is
 * recorded in the room, and the board is shut down as its box opens. A win is recorded either by
 * open() or, if the player leaves first, by the hook that the constructor registers. On a gliding
 * board, move() and jump() both end in truefun(), which tests the goal and opens the box after a
 * pause.
 */
#include "engine/puzzles/board.hpp"

#include <algorithm>

namespace latchwick {
namespace {

constexpr std::chrono::milliseconds glideTime{500};

}  // namespace

Board::Board(Room& room, Clip& box, BoardBox setup, const std::string& family, const Faces& start, Faces goal,
             std::string_view boardClip)
    : room_(room), box_(box), mc_(box[boardClip]), setup_(std::move(setup)), goal_(std::move(goal)) {
    for (const int face : room.isSet(setup_.solved) ? goal_ : start) {
        pieces_.push_back(&mc_[numbered(family, static_cast<int>(pieces_.size()) + 1)]);
        pieces_.back()->gotoAndStop(face);
    }
    // open() plays the box from frame 2, so the board is dead from the first frame of the opening.
    // The end frame covers a box that is put there directly.
    for (const int frame : {2, setup_.end}) box.addFrameScript(frame, [this] { close(); });
    room.beforeLeaving([this] {
        if (won() && room_.allSet(setup_.needs)) complete();
    });
}

bool Board::showsGoal() const {
    // The lengths must match too, so a goal with more or fewer faces than there are pieces is
    // never shown.
    return std::ranges::equal(pieces_, goal_, {}, &Clip::currentFrame);
}

bool Board::open() {
    if (!room_.allSet(setup_.needs)) return false;
    complete();
    box_.gotoAndPlay(2);
    return true;
}

void Board::complete() {
    room_.set(setup_.solved);
    for (const Slot slot : setup_.usesUp) room_.inventory().useUp(slot);
}

void Board::close() {
    mc_.cancelPending();
    mc_.setInputEnabled(false);
    settle();
}

GlidingBoard::GlidingBoard(Room& room, Clip& box, const BoardBox& setup, const Faces& start, const Faces& goal,
                           int copies, Duration pause)
    : Board(room, box, setup, "a", start, goal), cover_(box["hide_mc1"]), pause_(pause) {
    for (int number = 1; number <= copies; ++number) copies_.push_back(&mc()[numbered("t", number)]);
    cover_.setSolid(true);
    // The copies must be listed before this call, which hides them. The qualified name shows that
    // no override of a derived class can run during construction.
    GlidingBoard::settle();
}

void GlidingBoard::settle() {
    cover_.hide();
    for (Clip* copy : copies_) copy->hide();
    for (Clip* tile : pieces()) tile->show();
}

void GlidingBoard::move(const std::vector<Glide>& glides) {
    cover_.show();
    // The list must not be empty or longer than the copies: the last glide alone calls truefun(),
    // which lifts the cover, and at() throws when a copy is lacking.
    for (std::size_t i = 0; i < glides.size(); ++i) {
        Clip& from = piece(glides[i].from);
        Clip& copy = *copies_.at(i);
        const Point destination = piece(glides[i].to).position();
        const bool last = i + 1 == glides.size();
        from.hide();
        copy.show();
        copy.gotoAndStop(from.currentFrame());
        copy.setPosition(from.position());
        if (!last) copy.raise();
        copy.tween(Property::x, destination.x, glideTime);
        copy.tween(Property::y, destination.y, glideTime, last ? [this] { truefun(); } : Action{});
    }
    // The tiles change only after every copy has taken its face. For a swap of faces 3 and 4
    // between tiles 1 and 2, changing tile 2 any earlier would give the second copy a 3 and lose
    // the 4.
    for (std::size_t i = 0; i < glides.size(); ++i) piece(glides[i].to).gotoAndStop(copies_[i]->currentFrame());
}

void GlidingBoard::jump(const std::vector<Glide>& glides) {
    std::vector<int> faces;
    faces.reserve(glides.size());
    for (const Glide& glide : glides) faces.push_back(piece(glide.from).currentFrame());
    for (std::size_t i = 0; i < glides.size(); ++i) piece(glides[i].to).gotoAndStop(faces[i]);
    truefun();
}

void GlidingBoard::truefun() {
    settle();
    if (!showsGoal()) return;
    mc().stage().trace("successsssssssssssss");
    waiting_ = true;
    mc().after(pause_, [this] {
        if (!open()) cover_.show();
    });
}

void skipbutton(Room& room, View view, const std::string& button, const std::string& box, Flag solved) {
    room.require(view, button);
    const Rule& skip = Rule::make(room, view).unless(solved).play(box).set(solved);
    room.onEntry(view, [&room, &skip, button] { armPushButton(room.scene()[button], [&skip] { skip.run(); }); });
}

}  // namespace latchwick
