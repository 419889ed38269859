/*
 * Spreads work over threads. An area is cut into horizontal bands, the bands become numbered jobs,
 * and the calling thread and its helpers take numbers from one shared counter until none are left.
 */
#include "platform/bands.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace latchwick {

namespace {

int cores() {
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    static const int count = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
    return count;
}

}  // namespace

void inBands(const Rect& area, const std::function<void(const Rect& band)>& work) {
    // Below about this many pixels a band costs less to draw than a thread to start.
    constexpr float bandArea = 160'000;
    const int bands = std::clamp(static_cast<int>(area.width * area.height / bandArea), 1, cores());
    // Neighbours round the same shared edge, so bands neither gap nor overlap: height 100 from 0
    // in three bands gives 0, 33, 67, 100.
    const auto edge = [&](std::size_t at) {
        return std::round(area.y + area.height * static_cast<float>(at) / static_cast<float>(bands));
    };
    inParallel(static_cast<std::size_t>(bands), [&](std::size_t band) {
        work({area.x, edge(band), area.width, edge(band + 1) - edge(band)});
    });
}

void inParallel(std::size_t count, const std::function<void(std::size_t job)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeJobs = [&] {
        for (std::size_t job = next++; job < count; job = next++) work(job);
    };
    // Declared after the counter and takeJobs, so the threads are joined before what they use is
    // destroyed.
    std::vector<std::jthread> helpers;
    for (std::size_t helper = 1; helper < std::min(count, static_cast<std::size_t>(cores())); ++helper)
        helpers.emplace_back(takeJobs);
    takeJobs();
}

}  // namespace latchwick
