// The whole game in the real window, driven by a clock of our own, with the real saved game on the disk.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

#include "platform/painter.hpp"
#include "platform/toml_store.hpp"
#include "platform/window.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/rehearsal.hpp"
#include "tests/support/scratch_folder.hpp"

namespace latchwick {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double mebibyte = 1 << 20;

/// In milliseconds.
class Samples {
public:
    void addSince(Clock::time_point start) {
        values_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    // Picks a measured value without interpolating, by its rank in the sorted list: of 200
    // samples, percent 99 gives index 199 * 99 / 100 = 197, and percent 100 gives the last. It
    // sorts in place, so the order of arrival is lost. Without samples, at() throws.
    double percentile(std::size_t percent) {
        std::ranges::sort(values_);
        return values_.at((values_.size() - 1) * percent / 100);
    }

private:
    std::vector<double> values_;
};

/// The stage's own size, and a phone's screen on its side.
const std::array<std::pair<int, int>, 2> windowSizes{{{800, 480}, {2400, 1080}}};

struct WindowedGame {
    explicit WindowedGame(std::pair<int, int> size = windowSizes[0]) : window("Latchwick benchmark", size) {}

    // Every frame of the benchmarks goes through here, so that `mostDecoded` holds the peak of the
    // decoded bytes and not just their final amount.
    void show() {
        window.show(run.stage);
        mostDecoded = std::max(mostDecoded, window.painter().decodedBytes());
    }

    /// The window decodes ahead while the player looks; this is a very quick player.
    void think() {
        show();
        // Ends after 200 ms, or sooner once prepareAhead() reports nothing more to do. Each step
        // of work is followed by a frame, as in a running window.
        for (const auto end = Clock::now() + 200ms; Clock::now() < end && window.painter().prepareAhead();) show();
    }

    // The order of these members matters: the store lies in the folder, the run uses the device
    // and the store, and destruction goes the other way.
    ScratchFolder folder;
    TomlStore store{folder / "room1.toml", std::cerr};
    FakeDevice device;
    HeadlessGame run{device, GAME_DIR, store};
    Window window;
    std::size_t mostDecoded = 0;
};

/// Times each event and each frame until it is on the screen.
class TimedHand final : public Hand {
public:
    explicit TimedHand(WindowedGame& game) : Hand(game.run.stage), game_(game) {}

    void press(Point point) override {
        // The pause comes before the press and outside any timing, so decoding ahead does not
        // count towards the samples.
        game_.think();
        at_ = point;
        Hand::press(point);
        game_.show();
    }
    void move(Point point) override {
        constexpr int steps = 20;
        for (int step = 1; step <= steps; ++step) {
            // Splits the drag into 20 equal steps from the point of the press, each timed with its
            // own frame. From x = 100 to x = 300 the hand stops at 110, 120 and so on, and the
            // last share is exactly 1, so it ends on the target.
            const float share = static_cast<float>(step) / steps;
            const auto start = Clock::now();
            Hand::move({std::lerp(at_.x, point.x, share), std::lerp(at_.y, point.y, share)});
            game_.show();
            drags.addSince(start);
        }
    }
    void release(Point point) override {
        // Taken before the release, which may itself change the view. Only releases that do so are
        // counted, as the many others would pull the percentiles down.
        const View before = game_.run.game.room()->view();
        const auto start = Clock::now();
        Hand::release(point);
        game_.show();
        if (game_.run.game.room()->view() != before) viewChanges.addSince(start);
    }
    void waitOneFrame() override {
        const auto start = Clock::now();
        Hand::waitOneFrame();
        game_.show();
        // Frames that pass with no room loaded are left out of the samples.
        if (game_.run.game.room()) openings.addSince(start);
    }

    Samples viewChanges, drags, openings;

private:
    WindowedGame& game_;
    Point at_;
};

void tileToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // A new game and window for each iteration, so that no picture decoded in an earlier one
        // shortens the time. Only the span handed to SetIterationTime() counts, not this setup.
        WindowedGame game;
        const auto level = static_cast<int>(state.range());
        // Opens the level in the saved state, so that its tile can be entered without playing the
        // levels before it.
        game.run.game.shell().saved().levelopen[level] = true;
        game.run.toChooser();
        const std::string tile = game.run.thumb.turnTo(level);
        // Lets the chooser finish its decoding ahead before the clock starts; what is timed is the
        // touch and the frame after it.
        game.think();
        const auto start = Clock::now();
        game.run.thumb.touch(tile);
        game.show();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(tileToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond)->Apply([](auto* each) {
    for (const int level : levelNumbers()) each->Arg(level);
});

void playingEveryRoom(benchmark::State& state) {
    // The benchmark's argument is an index into `windowSizes`: 0 for the stage's own size, 1 for
    // the phone.
    WindowedGame game(windowSizes.at(state.range()));
    TimedHand hand(game);
    for ([[maybe_unused]] auto iteration : state) {
        // One hand plays all the rooms, so the percentiles below are taken over the samples of
        // every level together.
        for (const int level : levelNumbers()) Player(hand, game.run.enterLevel(level)).run(solutionOf(level));
    }
    state.counters["view_p99_ms"] = hand.viewChanges.percentile(99);
    state.counters["view_worst_ms"] = hand.viewChanges.percentile(100);
    state.counters["drag_p99_ms"] = hand.drags.percentile(99);
    state.counters["opening_p99_ms"] = hand.openings.percentile(99);
    state.counters["decoded_MiB"] = static_cast<double>(game.mostDecoded) / mebibyte;
}
BENCHMARK(playingEveryRoom)->Iterations(1)->Unit(benchmark::kSecond)->ArgName("phone")->Arg(0)->Arg(1);

void twoHundredLoads(benchmark::State& state) {
    WindowedGame game;
    const std::vector<int> levels = levelNumbers();
    // Loads rooms in rotation, then measures the heap with the chooser showing, so that both
    // measurements are taken in the same state. With 12 levels, load 13 would open `levels[1]`
    // again.
    const auto heapAfter = [&](std::size_t loads) {
        for (std::size_t load = 0; load < loads; ++load) {
            game.run.enterLevel(levels[load % levels.size()]);
            game.show();
        }
        game.run.toChooser();
        game.show();
        // The recorded trace grows with every load and would otherwise be taken for a leak.
        game.device.trace.str("");
        const auto heap = mallinfo2();
        // Bytes in use from the ordinary heap, plus those in blocks that malloc mapped separately,
        // where large buffers go.
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    // Two full rounds first, so that whatever is kept after a level's first load is already in the
    // baseline. The counter then shows only what 200 further loads add.
    const double warm = heapAfter(2 * levels.size());
    for ([[maybe_unused]] auto iteration : state) state.counters["heap_growth_bytes"] = heapAfter(200) - warm;
}
BENCHMARK(twoHundredLoads)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace latchwick
