/*
 * Saves games through a TomlStore and reads them back from a real file, under damage, a file size
 * limit and sudden death. The tests write with one store and usually read with a second one, so
 * what they compare has been through the disk. Failures show in the shared log, where the number
 * of lines matters as much as the text. A new game has 100 coins, so 100 after a load means either
 * a fresh start or an older save that survived.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <random>
#include <thread>

#include "platform/toml_store.hpp"
#include "shell/saved_game.hpp"
#include "tests/support/scratch_folder.hpp"

namespace latchwick {
namespace {

using testing::HasSubstr;

class StoreTest : public testing::Test {
protected:
    // A new store is opened for each call, so the result comes from the file and not from values
    // that another store still holds.
    SavedGame load() { return SavedGame::read(TomlStore(file, log), log); }

    static void save(Store& store, const SavedGame& game) {
        game.putBalanceGroup(store);
        game.putProgressGroup(store);
        // Both groups are put before the one flush, which is what brings them to the file.
        store.flush();
    }

    long linesLogged() const { return std::ranges::count(log.str(), '\n'); }

    ScratchFolder folder;
    std::filesystem::path file = folder / "room1.toml";
    std::ostringstream log;
};

TEST_F(StoreTest, KeepsAGameInFlatTomlAndSkipsIdleWrites) {
    file = folder / "not/yet/room1.toml";
    TomlStore store(file, log);
    SavedGame game;
    game.coinPoint = 120;
    game.levelopen[7] = true;
    save(store, game);
    EXPECT_THAT(folder.read("not/yet/room1.toml"),
                testing::AllOf(HasSubstr("\ncoinPoint = 120\n"), HasSubstr("\nlevelopen_7 = true\n")));

    const SavedGame back = load();
    EXPECT_EQ(back.coinPoint, 120);
    EXPECT_EQ(back.levelopen.values, game.levelopen.values);
    // NaN is not equal even to itself, so this field needs a test of its own.
    EXPECT_TRUE(std::isnan(back.lastFbShare));
    EXPECT_EQ(log.str(), "");

    std::filesystem::create_hard_link(file, folder / "same");  // a write would part the two
    save(store, game);
    EXPECT_TRUE(std::filesystem::equivalent(file, folder / "same"));
}

TEST_F(StoreTest, ValuesOfOtherTypesCostOnlyTheirOwnKey) {
    folder.write("room1.toml", "coinPoint = 5.0\ngiftDay = 'monday'\nlevelopen_2 = [true]\nlevelopen_3 = true\n");
    const SavedGame game = load();
    // A floating-point 5.0 is accepted as a number; the text in giftDay and the array in
    // levelopen_2 fall back to their defaults.
    EXPECT_EQ(game.coinPoint, 5);
    EXPECT_EQ(game.giftDay, 1);
    EXPECT_FALSE(game.levelopen[2]);
    EXPECT_TRUE(game.levelopen[3]);
    EXPECT_EQ(linesLogged(), 1);
}

TEST_F(StoreTest, EachDamagedFileIsKeptAndTheGameStartsAfresh) {
    std::string deepKey;
    for (int depth = 0; depth < 60'000; ++depth) deepKey += "a.";
    // The second entry gives its length, since a plain literal would end at the null byte. The
    // last one is split in two so that the c is not read as part of the hexadecimal escape.
    const std::vector<std::string> damaged{
        "coinPoint = 900\nlevelopen_2 = tr",
        std::string("\0\xff\n\x01", 4),
        "a = " + std::string(100'000, '['),
        deepKey + "a = 1",
        std::string(1'000'000, '\n'),
        // Found by fuzzing: these took the parser to places that it holds to be unreachable.
        "d=1978-05-27T07:\uFEFE00Z",
        "x=[1,{a=2},[},[",
        "[[\xad"
        "c]]",
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        log.str("");
        folder.write("room1.toml", damaged[i]);
        TomlStore store(file, log);
        // Reading from the damaged file gives a new game, and saving it must leave a sound file in
        // place for the load that follows.
        save(store, SavedGame::read(store, log));
        EXPECT_EQ(load().coinPoint, 100);
        EXPECT_EQ(linesLogged(), 1) << log.str();
        // The first copy has no number and the next ones count from 2, so no copy replaces an
        // earlier one. Comparing inside EXPECT_TRUE keeps a megabyte of text out of a failure
        // message.
        EXPECT_TRUE(folder.read("room1.toml.damaged" + (i == 0 ? "" : std::to_string(i + 1))) == damaged[i]) << i;
    }
}

TEST_F(StoreTest, FullDiskIsSaidOnceAndSpoilsNothing) {
    TomlStore store(file, log);
    SavedGame game;
    save(store, game);

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, so the process may raise it again afterwards. The saved game
    // must be longer than 1000 bytes for the limit to be felt.
    const rlimit tight{.rlim_cur = 1000, .rlim_max = usual.rlim_max};
    // Going over the limit raises this signal, which would end the process by default. When it is
    // ignored, the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    game.coinPoint = 120;
    save(store, game);
    save(store, game);
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(load().coinPoint, 100);
    EXPECT_THAT(log.str(), HasSubstr("cannot save the game to " + file.string()));
    EXPECT_EQ(linesLogged(), 1);
    // The store still holds the 120 that it could not write, so a flush alone saves it once there
    // is room.
    store.flush();
    EXPECT_EQ(load().coinPoint, 120);
}

TEST_F(StoreTest, FolderThatCannotBeMadeIsSaidOnce) {
    folder.write("file", "");
    // A plain file stands where a folder is needed, so the path cannot be created.
    TomlStore store(folder / "file/latchwick/room1.toml", log);
    save(store, {});
    save(store, {});
    EXPECT_EQ(linesLogged(), 1) << log.str();
}

TEST_F(StoreTest, KillInMidSaveLeavesAWholeGame) {
    // The first key of the file and one of the last move together, so a torn file shows.
    const auto advance = [](SavedGame& game) { game.mycoinvar = game.Index = ++game.coinPoint; };
    SavedGame game;
    advance(game);
    TomlStore first(file, log);
    save(first, game);

    std::mt19937 engine(1);
    for (int round = 0; round < 300; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(::pipe(started.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TomlStore store(file, log);
            // The child closes its ends only after its store is open. The parent's read then
            // returns 0, so the random delay starts when the child is ready to save.
            for (const int end : started) ::close(end);
            for (const double last = game.coinPoint + 10'000; game.coinPoint < last; save(store, game)) advance(game);
            ::_exit(0);
        }
        ::close(started[1]);
        char nothing = 0;
        EXPECT_EQ(::read(started[0], &nothing, 1), 0);
        ::close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(engine() % 8000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // The next child goes on from what was found on the disk, so the number of coins may stay
        // the same but must never fall.
        const double before = std::exchange(game, load()).coinPoint;
        ASSERT_EQ(log.str(), "");
        ASSERT_GE(game.coinPoint, before);
        ASSERT_EQ(game.Index, game.coinPoint);
        ASSERT_EQ(game.mycoinvar, game.coinPoint);
    }
    // The save before the loop has 101 coins, so a higher number proves that some child finished a
    // save before it was killed.
    EXPECT_GT(game.coinPoint, 101) << "no save was ever reached";
}

}  // namespace
}  // namespace latchwick
