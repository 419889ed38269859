/*
 * Plays the whole game through its stage: once with the first level won, saved to a file and found
 * there by a second game, and once from a folder whose first level and tile are damaged.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/toml_store.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/play/player.hpp"

namespace latchwick {
namespace {

using testing::HasSubstr;

TEST(Game, EscapeFromTheFirstRoomIsPaidAndFoundAtTheNextStart) {
    const ScratchFolder folder;
    FakeDevice device;
    {
        // This store and its game end with the block, so the total below is read through a new
        // store on the same file.
        TomlStore store(folder / "room1.toml", device.log);
        HeadlessGame run(device, GAME_DIR, store);
        run.thumb.settle();
        run.thumb.tap("play_btnm");
        EXPECT_TRUE(run.thumb.sees("S1.picture.tile"));
        run.thumb.tap("S1");
        ASSERT_NE(run.game.room(), nullptr);
        Player(run.stage, *run.game.room()).run(readScript(SOURCE_DIR "/levels/level01/solution.play"));
        EXPECT_EQ(run.game.room(), nullptr);
        EXPECT_EQ(run.game.shell().currentLabel(), "level");
    }
    TomlStore store(folder / "room1.toml", device.log);
    HeadlessGame next(device, GAME_DIR, store);
    next.toChooser();
    EXPECT_EQ(next.stage.root()["level.totalcoins"].text(), "120");
    // Both runs write to this one log, so neither may have complained.
    EXPECT_EQ(device.log.str(), "");
}

TEST(Game, DamagedRoomAndTileAreEachSaidOnceAndCanBeLeft) {
    const ScratchFolder folder;
    std::filesystem::create_symlink(GAME_DIR "/shell", folder / "shell");
    folder.write("levels/Level1", "garbled");
    folder.write("levels/Level1.tile", "garbled");

    FakeDevice device;
    HeadlessGame run(device, folder.path());
    run.toChooser();
    run.thumb.tap("S1");
    EXPECT_TRUE(run.thumb.sees("LoaderAnim"));
    run.toChooser();
    EXPECT_TRUE(run.thumb.sees("S1"));
    EXPECT_THAT(device.log.str(), testing::AllOf(HasSubstr("levels/Level1:"), HasSubstr("levels/Level1.tile:")));
    // Still two lines after the second visit to the chooser: the tile's damage is not reported
    // again.
    EXPECT_EQ(std::ranges::count(device.log.str(), '\n'), 2);
}

}  // namespace
}  // namespace latchwick
