#pragma once

#include <memory>
#include <stdexcept>

#include "engine/room.hpp"
#include "tools/play/script.hpp"

namespace latchwick {

/// A line that did not hold: "SCRIPT:LINE: what was expected, what was found".
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a player's gestures and waits reach the stage. This one is instant; a recording slows it down to be watched.
class Hand {
public:
    explicit Hand(Stage& stage) : stage_(stage) {}
    virtual ~Hand() = default;

    virtual void press(Point point) { stage_.press(point); }
    virtual void move(Point point) { stage_.move(point); }
    virtual void release(Point point) { stage_.release(point); }
    virtual void waitOneFrame() { stage_.advance(frameTime(1)); }

    Stage& stage() const { return stage_; }

private:
    Stage& stage_;
};

/// Plays a script in a room. A name only finds a point; the events then go through the stage's hit test.
class Player {
public:
    Player(Stage& stage, Room& room);
    Player(Hand& hand, Room& room);

    /// These throw PlayError.
    void run(const Script& script);
    void run(const ScriptLine& line);

    bool ended() const { return *ended_; }

private:
    Player(Stage& stage, Hand* hand, Room& room);

    void perform(const command::Tap& tap);
    void perform(const command::Drag& drag);
    void perform(const command::Press& press);
    void perform(const command::Move& move);
    void perform(const command::Release& release);
    void perform(const command::Wait& wait);
    void perform(const command::ExpectView& expected);
    void perform(const command::ExpectFlag& expected);
    void perform(const command::ExpectShown& expected);
    void perform(const command::ExpectFrame& expected);
    void perform(const command::ExpectUnlocked& expected);
    void perform(const command::ExpectEnded& expected) const;

    Room& room() const;
    Clip* firstShown(const std::vector<std::string>& names) const;
    Point pointToPress(const Place& place) const;
    Point pointToReach(const Place& place) const;

    Hand instant_;
    Hand& hand_;
    std::weak_ptr<Room> room_;  ///< a host unloads the room when it ends
    std::shared_ptr<bool> ended_;
    Point pointer_;
};

}  // namespace latchwick
