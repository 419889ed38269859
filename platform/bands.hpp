#pragma once

#include <cstddef>
#include <functional>

#include "stage/geometry.hpp"

namespace latchwick {

/// Works on a large area in bands of whole rows, side by side on the machine's cores; a small one in one go. Each
/// band is handed to `work` once, and all are done when this returns.
void inBands(const Rect& area, const std::function<void(const Rect& band)>& work);

/// Hands each of `count` jobs to `work`, on as many cores as there are jobs, up to the machine's.
void inParallel(std::size_t count, const std::function<void(std::size_t job)>& work);

}  // namespace latchwick
