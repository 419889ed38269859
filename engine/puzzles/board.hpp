#pragma once

#include "engine/clips.hpp"

namespace latchwick {

/// The frame that each piece of a board shows, in the order of their numbers.
using Faces = std::vector<int>;

/// The box round a board: a holder that the puzzle opens.
struct BoardBox {
    Flags needs;  ///< without these clues a won board opens nothing
    Flag solved;
    Items items;
    int end = 15;
    Slots usesUp;  ///< hidden when the board is won
};

/// What every kind of board has: numbered pieces in the box's child `mc`, and the box's life. A board lasts as long as
/// its view is shown, but a win outlasts it, even if the box had no time to open. An opened board is dead.
class Board {
public:
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    virtual ~Board() = default;

    /// Declares the box, and puts a fresh `Kind` into it each time it is created.
    template <class Kind, class Rules>
    static void declare(Room& room, View view, const std::string& name, const BoardBox& box, const Rules& rules) {
        holder(room, view, name, {.end = box.end, .items = box.items, .open = {box.solved}});
        room.onCreate(view, name, [&room, box, rules](Clip& clip) { clip.own<Kind>(room, clip, box, rules); });
    }

protected:
    /// The pieces show `start`, or `goal` in a box that is already solved.
    Board(Room& room, Clip& box, BoardBox setup, const std::string& family, const Faces& start, Faces goal,
          std::string_view boardClip = "mc");

    /// Whether the box would open if the player only waited.
    virtual bool won() const = 0;
    /// Ends any move at once, leaving only the pieces on show.
    virtual void settle() {}

    /// Opens the box, unless a clue is missing.
    bool open();

    Room& room() const { return room_; }
    const BoardBox& setup() const { return setup_; }
    Clip& box() const { return box_; }
    /// It owns the board's timers, so that the opening can drop them. `mc` unless the kind names another.
    Clip& mc() const { return mc_; }
    Clip& piece(int number) const { return *pieces_.at(static_cast<std::size_t>(number - 1)); }
    const std::vector<Clip*>& pieces() const { return pieces_; }
    bool showsGoal() const;

private:
    /// What a win does to the room, whether or not the box has time to open.
    void complete();
    void close();

    Room& room_;
    Clip& box_;
    Clip& mc_;
    BoardBox setup_;
    Faces goal_;
    std::vector<Clip*> pieces_;
};

/// A board of tiles `a1` upward whose faces change at once, while copies `t1` upward glide over it under the cover
/// `hide_mc1`. It opens a moment after a move has left every tile on its goal.
class GlidingBoard : public Board {
protected:
    struct Glide {
        int from;
        int to;
    };

    GlidingBoard(Room& room, Clip& box, const BoardBox& setup, const Faces& start, const Faces& goal, int copies,
                 Duration pause);

    /// Sends the face of each tile `from` to the tile `to`. Earlier copies are drawn over the last.
    void move(const std::vector<Glide>& glides);
    /// The same move without copies, cover or glide: the faces change and the goal is tested at once.
    void jump(const std::vector<Glide>& glides);

private:
    bool won() const override { return waiting_ || showsGoal(); }
    void settle() override;
    void truefun();

    Clip& cover_;
    std::vector<Clip*> copies_;
    Duration pause_;
    bool waiting_ = false;
};

/// A push button beside a board that opens its box without the puzzle, and without its clue.
void skipbutton(Room& room, View view, const std::string& button, const std::string& box, Flag solved);

}  // namespace latchwick
