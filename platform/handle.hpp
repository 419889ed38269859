#pragma once

#include <memory>

namespace latchwick {

template <auto destroy>
struct Destroyer {
    void operator()(auto* handle) const { destroy(handle); }
};

/// Owns what a C library made, and gives it back through that library's own function.
template <class T, auto destroy>
using Handle = std::unique_ptr<T, Destroyer<destroy>>;

}  // namespace latchwick
