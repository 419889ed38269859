/*
 * Drives the shell through the events a device sends it and checks three results: when the music
 * loop sounds, how long a mute lasts, and what the back key does. Each test taps clips by name or
 * calls the shell's event methods directly, then reads the loops in the fake audio, the exit flag
 * and the clips.
 */
#include "tests/shell/shell_test.hpp"

namespace latchwick {
namespace {

using Device = ShellTest;

TEST_F(Device, MusicPlaysInALevelAloneAndNeverOverItself) {
    launchToChooser();
    shell->deActivate();
    shell->activate();
    EXPECT_TRUE(audio.loops.empty());
    EXPECT_TRUE(application.maySleep);

    tap("S1");
    EXPECT_THAT(audio.loops, testing::ElementsAre(testing::Pair(testing::_, "bgSound")));
    shell->userIdele();
    EXPECT_TRUE(audio.loops.empty());
    shell->userActive();
    EXPECT_EQ(audio.loops.size(), 1);
    shell->deActivate();
    EXPECT_TRUE(audio.loops.empty());
    // Two wake-up events in a row must still leave one loop, not two on top of each other.
    shell->activate();
    shell->userActive();
    EXPECT_EQ(audio.loops.size(), 1);

    tap("Menu_bt");
    tap("menubt");
    EXPECT_TRUE(audio.loops.empty());
}

TEST_F(Device, MuteLastsForTheRun) {
    launchToLevel1();
    tap("Menu_bt");
    tap("mute_mc");
    EXPECT_TRUE(audio.loops.empty());
    tap("levelSelect");
    tap("S1");
    shell->activate();
    EXPECT_TRUE(audio.loops.empty());
    EXPECT_EQ(clip("mute_mc").currentFrame(), 2);

    tap("Menu_bt");
    tap("mute_mc");
    EXPECT_EQ(audio.loops.size(), 1);
    tap("mute_mc");
    tap("closebt");
    EXPECT_FALSE(sees("optionPanel"));
    // The sound was muted again just above, yet a new shell starts with music, although it gets
    // the same storage.
    launchToLevel1();
    EXPECT_EQ(audio.loops.size(), 1);
}

TEST_F(Device, BackKeyAsksOnTheTitleAlone) {
    launch();
    thumb().settle();
    shell->handleKeys();
    EXPECT_EQ(clip("gamesClose_mc").position(), (Point{400, 260}));
    tap("no_btn");
    EXPECT_FALSE(sees("gamesClose_mc"));
    EXPECT_FALSE(application.exited);
    shell->handleKeys();
    tap("yes_btn");
    EXPECT_TRUE(application.exited);

    // Away from the title the same key exits at once, without asking.
    application.exited = false;
    launchToChooser();
    shell->handleKeys();
    EXPECT_TRUE(application.exited);
}

}  // namespace
}  // namespace latchwick
