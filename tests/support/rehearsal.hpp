#pragma once

#include <filesystem>
#include <string>

#include "levels/levels.hpp"
#include "tools/play/player.hpp"

namespace latchwick {

/// "level07", as the sources' folders are named.
inline std::string levelFolder(int level) {
    return numbered(level < 10 ? "level0" : "level", level);
}

inline Script solutionOf(int level) {
    return readScript(std::filesystem::path(SOURCE_DIR) / "levels" / levelFolder(level) / "solution.play");
}

/// One room from its real package, without the shell. Link `levels` and `play`.
struct Rehearsal {
    explicit Rehearsal(int level) : room(loadLevel(stage.root(), GAME_DIR, level)) {}

    void play(const std::string& script) { player.run(parseScript(script)); }

    Silence silence;
    Stage stage{silence};
    Room& room;
    Player player{stage, room};
};

}  // namespace latchwick
