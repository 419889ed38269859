/*
 * Switches the stage's input, where there is a stage, and puts the level state back for a fresh
 * start.
 */
#include "engine/data.hpp"

namespace latchwick {

void Data::enablefalse() const {
    if (stageIns) stageIns->setInputEnabled(false);
}

void Data::enabletrue() const {
    if (stageIns) stageIns->setInputEnabled(true);
}

void Data::resets() {
    constexpr std::size_t clearedPuzzles = 15;
    currentlabel = "main1";
    // Shifting down and up again zeroes bits 0 to 14, members 1 to 15, and leaves members 16 to 30
    // as they were.
    puzzlesolved = puzzlesolved >> clearedPuzzles << clearedPuzzles;
    obj_taken.reset();
    obj_hit.reset();
    Clue_saw.reset();
    open.reset();
}

}  // namespace latchwick
