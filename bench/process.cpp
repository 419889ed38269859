// The real executable, watched from outside.

#include "tests/app/process.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <thread>

#include "tests/support/headless_game.hpp"
#include "tests/support/scratch_folder.hpp"

// Last, because Xlib's macros take common words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace latchwick {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string gameCommand(const ScratchFolder& data) {
    // Points the game's data at the scratch folder, away from the player's own, and drops the
    // trace that it prints. Error output still shows. The quotes let the paths contain spaces, but
    // not a single quote.
    return "env XDG_DATA_HOME='" + data.path().string() + "' '" GAME_DIR "/latchwick' >/dev/null";
}

/// The display is black where no window has been drawn.
void awaitScreen(bool lit) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    // Looks at one pixel, the middle of an 800 by 480 screen, about every millisecond for up to 10
    // seconds. If the display cannot be opened, the loop does not run and the function throws at
    // once.
    for (const auto end = Clock::now() + 10s; display && Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        XImage* middle =
            XGetImage(display.get(), XDefaultRootWindow(display.get()), 400, 240, 1, 1, AllPlanes, ZPixmap);
        // Only the low 24 bits, the colour, are compared; the bits above them may hold anything.
        const bool black = (XGetPixel(middle, 0, 0) & 0xFFFFFFU) == 0;
        XDestroyImage(middle);
        // Returns when the pixel is as asked: with `lit` true and a coloured pixel, `black` is
        // false and the two differ.
        if (black != lit) return;
    }
    throw std::runtime_error("the display does not change");
}

void startToTitle(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const ScratchFolder data;
        // The window of the previous iteration must be gone first, or the wait for a lit screen
        // would succeed at once and time nothing.
        awaitScreen(false);
        const auto start = Clock::now();
        const Process game(gameCommand(data));
        awaitScreen(true);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(startToTitle)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Reads the processor time that the process uses during ten seconds of sleep. Half a second used
// gives 5 percent; several busy threads can give more than 100.
double percentOfACore(const Process& process) {
    constexpr auto span = 10s;
    clockid_t clock{};
    clock_getcpuclockid(process.pid(), &clock);
    const auto used = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return std::chrono::duration<double>(std::chrono::seconds(time.tv_sec) +
                                             std::chrono::nanoseconds(time.tv_nsec));
    };
    const auto before = used();
    std::this_thread::sleep_for(span);
    return 100 * ((used() - before) / span);
}

void atRest(benchmark::State& state) {
    const ScratchFolder data;
    const Process game(gameCommand(data));
    FakeDevice device;
    HeadlessGame twin(device, GAME_DIR);  // says where the controls are
    const auto tap = [&](const char* name) {
        twin.thumb.settle();
        // The point is read once the twin has settled and before it is tapped itself, since the
        // tap may take the control off the stage. The real game then gets the same click, which
        // keeps the two on the same screen.
        const Point point = twin.thumb.pointOf(name);
        twin.thumb.tap(name);
        // Stage coordinates go to xdotool unchanged but for rounding, so the window must lie at
        // the display's top left corner, at one pixel to the stage unit.
        Process("xdotool mousemove " + std::to_string(std::lround(point.x)) + ' ' +
                std::to_string(std::lround(point.y)) + " click 1")
            .wait();
        // Gives the real game time to change screens, so that the measurement after it finds the
        // new one at rest.
        std::this_thread::sleep_for(2s);
    };
    for ([[maybe_unused]] auto iteration : state) {
        std::this_thread::sleep_for(2s);
        tap("play_btnm");
        state.counters["chooser_percent"] = percentOfACore(game);
        tap("S1");
        state.counters["room_percent"] = percentOfACore(game);
    }
}
BENCHMARK(atRest)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace latchwick
