// What must hold of every room. A new room is covered by being there.

#include <gtest/gtest.h>

#include <set>

#include "tests/levels/random_player.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/rehearsal.hpp"
#include "tests/support/seeds.hpp"

namespace latchwick {
namespace {

// Runs four checks on each level that `levelNumbers` lists: its solution played through the whole
// game, random play, file sizes and sound files. During the solution run, `collectFaults` walks
// the clips on show before each line and asks `faultOf` whether a finger could use every armed
// one. The faults gather in a set and are reported together at the end.
constexpr float fingertip = 56;
constexpr float stripTop = 418;
// Slack for float positions: it keeps the probes just inside a control's edges and lets a size a
// hair under the limit pass.
constexpr float rounding = 0.05F;

/// What is wrong with this control for a finger, if anything.
std::string faultOf(const Clip& control, const Room& room) {
    const Rect area = control.bounds();
    const Rect inner = area.grown(-rounding);
    if (std::min(area.width, area.height) < fingertip - rounding) return "is smaller than a fingertip";
    if (inner.x < 0 || inner.y < 0 || inner.right() > stageRect.right() || inner.bottom() > stageRect.bottom())
        return "is not on the stage";
    // Only the scene's controls must keep clear of the strip; the strip's own belong there.
    if (room.scene().holds(control) && inner.bottom() > stripTop) return "lies under the strip";

    // Nine by nine probes, edges included: on a control 60 wide they lie about 7.5 apart, so a
    // cover narrower than that can slip between them.
    constexpr int steps = 8;
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            const Clip* top = control.stage().hitTest({inner.x + inner.width * static_cast<float>(column) / steps,
                                                       inner.y + inner.height * static_cast<float>(row) / steps});
            // A hit on a clip inside the control counts as the control itself.
            if (!top || !control.holds(*top)) return "is covered by " + (top ? top->name() : "the edge of its window");
        }
    }
    return "";
}

// A clip that is hidden or takes no input is skipped with all it holds. The text includes the
// place, so a control that moves is listed once for each faulty place.
void collectFaults(const Clip& clip, const Room& room, std::set<std::string>& faults) {
    if (!clip.shown() || !clip.inputEnabled()) return;
    if (const std::string fault = clip.armed() ? faultOf(clip, room) : ""; !fault.empty()) {
        const Rect area = clip.bounds();
        std::ostringstream text;
        text << room.view().label() << ": " << clip.name() << " (" << area.x << ',' << area.y << ' ' << area.width
             << 'x' << area.height << ") " << fault;
        faults.insert(text.str());
    }
    for (const auto& child : clip.children()) collectFaults(*child, room, faults);
}

void collectSounds(const Node& node, std::set<std::string>& sounds) {
    for (const SoundCue& cue : node.sounds) sounds.insert(cue.sound);
    for (const Node& child : node.children) collectSounds(child, sounds);
}

std::filesystem::path packageOf(int level) {
    return numbered(GAME_DIR "/levels/Level", level);
}

class EveryRoom : public testing::TestWithParam<int> {};

TEST_P(EveryRoom, IsFinishedFromItsTileByFingersThatNothingHinders) {
    // The settings are filled in before the game is built on the device.
    FakeDevice device;
    device.settings.operatingSystem = "Android";
    HeadlessGame run(device, GAME_DIR);
    Player player(run.stage, run.enterLevel(GetParam()));
    ASSERT_TRUE(run.thumb.sees("banner"));
    const double before = device.store.number("coinPoint");

    // The host holds the room, and the shell's controls over it.
    std::set<std::string> faults;
    for (const ScriptLine& line : solutionOf(GetParam())) {
        // The room is asked for anew before each line, since there may be none.
        if (const Room* room = run.game.room()) collectFaults(run.stage.root()["host"], *room, faults);
        player.run(line);
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    EXPECT_TRUE(player.ended());
    EXPECT_EQ(device.store.number("coinPoint"), before + 20);
}

TEST_P(EveryRoom, HasNoDeadEnd) {
    // The first failing seed ends the test and is named, so that its run can be repeated.
    for (unsigned seed = 1; seed <= seedCount(20); ++seed) {
        if (const auto failure = playAtRandom(GetParam(), seed)) FAIL() << "# seed " << seed << ": " << *failure;
    }
}

TEST_P(EveryRoom, FitsItsBudget) {
    EXPECT_LE(std::filesystem::file_size(packageOf(GetParam())), 1'500'000U);
    EXPECT_LE(std::filesystem::file_size(numbered(GAME_DIR "/walkthroughs/Level", GetParam()) + ".webm"), 1'200'000U);
}

TEST_P(EveryRoom, PlaysOnlySoundsThatExist) {
    const auto package = loadPackage(packageOf(GetParam()));
    std::set<std::string> sounds;
    for (const Node& view : package->views) collectSounds(view, sounds);
    for (const std::string& sound : sounds)
        EXPECT_TRUE(std::filesystem::exists(GAME_DIR "/sounds/" + sound + ".wav")) << sound;
}

// GoogleTest accepts only letters, digits and underscores in these names, and no two alike, so
// `levelFolder` must keep to that.
INSTANTIATE_TEST_SUITE_P(, EveryRoom, testing::ValuesIn(levelNumbers()),
                         [](const auto& test) { return levelFolder(test.param); });

}  // namespace
}  // namespace latchwick
