#include "platform/bands.hpp"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace latchwick {

void inBands(const Rect& area, const std::function<void(const Rect& band)>& work) {
    // Below about this many pixels a band costs less to draw than a thread to start.
    constexpr float bandArea = 160'000;
    static const int cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
    const int bands = std::clamp(static_cast<int>(area.width * area.height / bandArea), 1, cores);
    const auto band = [&](int number) {
        const auto edge = [&](int at) {
            return std::round(area.y + area.height * static_cast<float>(at) / static_cast<float>(bands));
        };
        work({area.x, edge(number), area.width, edge(number + 1) - edge(number)});
    };
    std::vector<std::jthread> helpers;
    for (int number = 1; number < bands; ++number) helpers.emplace_back(band, number);
    band(0);
}

}  // namespace latchwick
