// Plays every script in the folders beside this file in its folder's room. A script whose first line is
// "# After: LINE" begins where the room's solution has just played that line for the first time.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/support/rehearsal.hpp"

namespace latchwick {
namespace {

struct Case {
    int level;
    std::filesystem::path script;
};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.script.string();
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const int level : levelNumbers()) {
        const auto folder = std::filesystem::path(SOURCE_DIR) / "tests" / "levels" / levelFolder(level);
        std::error_code noCases;
        for (const auto& file : std::filesystem::directory_iterator(folder, noCases)) cases.push_back({level, file});
    }
    std::ranges::sort(cases, {}, &Case::script);
    return cases;
}

class RoomCase : public testing::TestWithParam<Case> {};

TEST_P(RoomCase, Holds) {
    const auto& [level, script] = GetParam();
    Rehearsal rehearsal(level);

    constexpr std::string_view after = "# After: ";
    std::string heading;
    std::getline(std::ifstream(script), heading);
    if (heading.starts_with(after)) {
        const Script solution = solutionOf(level);
        const auto last = std::ranges::find(solution, heading.substr(after.size()), &ScriptLine::text);
        ASSERT_NE(last, solution.end()) << "the solution has no such line: " << heading;
        rehearsal.player.run(Script(solution.begin(), last + 1));
    }
    rehearsal.player.run(readScript(script));
}

INSTANTIATE_TEST_SUITE_P(, RoomCase, testing::ValuesIn(allCases()), [](const auto& test) {
    return levelFolder(test.param.level) + '_' + test.param.script.stem().string();
});

}  // namespace
}  // namespace latchwick
