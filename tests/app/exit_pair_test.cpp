// The graveyard's gate has two leaves, and each ends the night as it comes to rest. Both come to rest at once when the
// player walks back to the gate while they swing: the level ends twice in one step, and is paid once.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/headless_game.hpp"
#include "tests/support/rehearsal.hpp"
#include "tools/play/player.hpp"

namespace latchwick {
namespace {

constexpr int graveyard = 28;

TEST(ExitPair, BothLeavesRestingInOneEntryEndTheLevelOnce) {
    FakeDevice device;
    HeadlessGame run(device, GAME_DIR);
    Player player(run.stage, run.enterLevel(graveyard));
    const double before = device.store.number("coinPoint");

    // Both stones, the second let go as the first leaf is still swinging; the player turns to the shed at once.
    const Script solution = solutionOf(graveyard);
    const auto last = std::ranges::find(solution, "tap boun2", &ScriptLine::text);
    ASSERT_NE(last, solution.end());
    player.run(Script(solution.begin(), last + 1));
    player.run(parseScript(R"(tap closebtn
        press obj6
        move pumphit
        release
        press obj8
        move pumphit
        release
        tap click8
        expect view img11
        tap closebtn
        wait 60)"));

    EXPECT_EQ(run.game.room(), nullptr);
    EXPECT_EQ(run.game.shell().currentLabel(), "level");
    EXPECT_EQ(device.store.number("coinPoint"), before + 20);
}

}  // namespace
}  // namespace latchwick
