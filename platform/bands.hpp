#pragma once

#include <functional>

#include "stage/geometry.hpp"

namespace latchwick {

/// Works on a large area in bands of whole rows, side by side on the machine's cores; a small one in one go. Each
/// band is handed to `work` once, and all are done when this returns.
void inBands(const Rect& area, const std::function<void(const Rect& band)>& work);

}  // namespace latchwick
