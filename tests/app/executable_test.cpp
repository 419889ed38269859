#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "tests/app/process.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/play/player.hpp"

namespace latchwick {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

std::string quote(const std::filesystem::path& path) {
    return '\'' + path.string() + '\'';
}

void xdotool(const std::string& arguments) {
    if (Process("xdotool " + arguments + " >/dev/null").wait() != 0) throw std::runtime_error("xdotool " + arguments);
}

/// Plays a game without a window and the real one side by side: the first says where to press, and how long to wait.
class TwinHand final : public Hand {
public:
    TwinHand(Stage& twin, const Process& real) : Hand(twin), real_(real) {}

    void press(Point point) override {
        awaitRest();
        Hand::press(point);
        xdotool(moveTo(point) + " mousedown 1");
    }
    void move(Point point) override {
        Hand::move(point);
        xdotool(moveTo(point));
    }
    void release(Point point) override {
        Hand::release(point);
        xdotool(moveTo(point) + " mouseup 1");
    }
    void waitOneFrame() override {
        Hand::waitOneFrame();
        std::this_thread::sleep_for(frameTime(1));
    }

    void tap(std::string_view name) {
        Thumb(stage()).settle();
        const Point point = Thumb(stage()).pointOf(name);
        press(point);
        release(point);
    }

    /// A busy machine may hold the real game back for any time. It has caught up when it sleeps through several frames.
    void awaitRest() const {
        for (int attempt = 0; attempt < 400; ++attempt) {
            const std::string wakings = real_.status("voluntary_ctxt_switches");
            std::this_thread::sleep_for(frameTime(2));
            xdotool("getmouselocation");  // once this is answered, the game is not just waiting for the display
            std::this_thread::sleep_for(frameTime(1));
            if (real_.status("State").starts_with('Z')) throw std::runtime_error("the game has ended");
            if (real_.status("State").starts_with('S') && real_.status("voluntary_ctxt_switches") == wakings) return;
        }
        throw std::runtime_error("the game never goes to sleep");
    }

private:
    static std::string moveTo(Point point) {
        return "mousemove " + std::to_string(std::lround(point.x)) + ' ' + std::to_string(std::lround(point.y));
    }

    const Process& real_;
};

class Executable : public testing::Test {
protected:
    /// The command line that starts the game in `gameFolder`, with a data folder of its own.
    std::string command(const std::string& environment, const std::filesystem::path& gameFolder = GAME_DIR) const {
        return "env -C / -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " + environment +
               " SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + quote(folder.path()) + ' ' + quote(gameFolder / "latchwick") +
               " 2>" + quote(folder / "errors");
    }

    void expectRefusal(const std::string& commandLine, const std::string& reason) const {
        EXPECT_EQ(Process(commandLine).wait(), 1);
        const std::string errors = folder.read("errors");
        EXPECT_THAT(errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    ScratchFolder folder;
};

TEST_F(Executable, IsPlayedFromTheTitleToTheReward) {
    Process real(command("SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0"));
    // The first save comes just before the title.
    for (int attempt = 0; attempt < 600 && folder.read("latchwick/room1.toml").empty(); ++attempt) {
        std::this_thread::sleep_for(100ms);
    }

    FakeDevice device;
    HeadlessGame twin(device, GAME_DIR);
    TwinHand hand(twin.stage, real);
    hand.tap("play_btnm");
    hand.tap("S1");
    ASSERT_NE(twin.game.room(), nullptr);
    Player(hand, *twin.game.room()).run(readScript(SOURCE_DIR "/levels/level01/solution.play"));
    hand.awaitRest();

    EXPECT_THAT(folder.read("latchwick/room1.toml"), HasSubstr("\ncoinPoint = 120\n")) << folder.read("errors");
    EXPECT_EQ(real.end(SIGTERM), 0);
}

TEST_F(Executable, RefusesInOneLineWithoutADisplay) {
    expectRefusal("timeout 60 " + command("-u DISPLAY SDL_KMSDRM_DEVICE_INDEX=99"), "no display");
}

TEST_F(Executable, RefusesInOneLineWithoutItsPackage) {
    std::filesystem::copy(GAME_DIR "/latchwick", folder.path());
    expectRefusal(command("", folder.path()), (folder / "shell").string());
}

}  // namespace
}  // namespace latchwick
