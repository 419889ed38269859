/*
 * Opens a box once every light is lit. The frames of the clips are the only record of what is on:
 * each press puts one switch on frame 2, reads all the switches back and works out every light
 * from them. A press never turns a switch off, so after one too many only the reset button gives a
 * new start within the visit.
 */
#include "engine/puzzles/switchgrid.hpp"

#include <algorithm>

namespace latchwick {
namespace {

/// Lives in the box as long as its view is shown: the switches and lights start off on each visit.
class SwitchBoard {
public:
    SwitchBoard(Room& room, Clip& box, const BoardBox& setup, const SwitchGrid& rules)
        : room_(room), box_(box), setup_(setup), rules_(rules) {
        armPushButton(box["ref"], [this] { refun(); });
        // An opened box takes no press, so nothing left on it can play the opening again.
        for (const int frame : {2, setup.end}) box.addFrameScript(frame, [this] { disarm(); });
        if (room.isSet(setup.solved)) return;
        for (int number = 1; number <= rules.switches; ++number)
            turn(number).on(Event::click, [this, number] { clickFun4(number); });
    }

private:
    Clip& turn(int number) const { return box_[numbered("s", number)]; }
    Clip& light(int number) const { return box_[numbered("l", number)]; }

    std::vector<bool> on() const {
        std::vector<bool> shown;
        for (int number = 1; number <= rules_.switches; ++number) shown.push_back(turn(number).currentFrame() == 2);
        return shown;
    }

    void clickFun4(int number) {
        turn(number).gotoAndStop(2);
        const std::vector<bool> switches = on();
        const auto& traced = rules_.lines.at(static_cast<std::size_t>(rules_.tracedLine - 1));
        box_.stage().trace(std::to_string(SwitchGrid::count(switches, traced)));
        const std::vector<bool> lit = rules_.lit(switches);
        for (int each = 1; each <= std::ssize(lit); ++each)
            light(each).gotoAndStop(lit.at(static_cast<std::size_t>(each - 1)) ? 2 : 1);
        // The lights are already up to date here, even if a needed flag is missing. A later press
        // tests again, and it may be on a switch that is already on.
        if (!std::ranges::all_of(lit, std::identity{}) || !room_.allSet(setup_.needs)) return;
        // Done at once instead of waiting for the script on frame 2, so that a further press
        // cannot start the opening twice.
        disarm();
        box_.gotoAndPlay(2);
        room_.set(setup_.solved);
        for (const Slot slot : setup_.usesUp) room_.inventory().useUp(slot);
    }

    void refun() {
        for (int number = 1; number <= rules_.switches; ++number) turn(number).gotoAndStop(1);
        // Only the length of the result matters here: it is the highest light number that the
        // lines name.
        for (int number = 1; number <= std::ssize(rules_.lit(on())); ++number) light(number).gotoAndStop(1);
    }

    /// The open frames may no longer draw the switches at all.
    void disarm() {
        for (int number = 1; number <= rules_.switches; ++number) {
            if (Clip* gone = box_.find(numbered("s", number))) gone->off(Event::click);
        }
    }

    Room& room_;
    Clip& box_;
    BoardBox setup_;
    SwitchGrid rules_;
};

}  // namespace

// Switch numbers start at 1 and the vector at 0. A number beyond the vector makes `at` throw.
int SwitchGrid::count(const std::vector<bool>& on, const Line& line) {
    return static_cast<int>(std::ranges::count_if(
        line.switches, [&on](int number) { return on.at(static_cast<std::size_t>(number - 1)); }));
}

// The result grows to the highest light number named. Lines that light 3 and then 1 give three
// entries of which the second stays false, so a number left out by all lines would keep the box
// shut. A light named by two lines follows the later one.
std::vector<bool> SwitchGrid::lit(const std::vector<bool>& on) const {
    std::vector<bool> lights;
    for (const Line& line : lines) {
        for (const int number : line.lights) {
            if (std::ssize(lights) < number) lights.resize(static_cast<std::size_t>(number), false);
            // The count must match exactly: for switches 1, 2 and 3 with a need of 2, the light
            // comes on with the second switch and goes out with the third.
            lights.at(static_cast<std::size_t>(number - 1)) = count(on, line) == line.needs;
        }
    }
    return lights;
}

void switchgrid(Room& room, View view, const std::string& name, const BoardBox& box, const SwitchGrid& rules) {
    holder(room, view, name, {.end = box.end, .items = box.items, .open = {box.solved}});
    const std::string inBox = name + '.';
    for (int number = 1; number <= rules.switches; ++number) room.require(view, inBox + numbered("s", number), 2);
    room.require(view, inBox + "ref");
    room.onCreate(view, name, [&room, box, rules](Clip& clip) { clip.own<SwitchBoard>(room, clip, box, rules); });
}

}  // namespace latchwick
