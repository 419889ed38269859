#pragma once

#include <array>
#include <cstddef>

namespace latchwick {

inline constexpr int levelCount = 50;

/// A table indexed by level number, from 1.
template <class T>
struct PerLevel {
    std::array<T, levelCount> values{};

    T& operator[](int level) { return values.at(static_cast<std::size_t>(level - 1)); }
    const T& operator[](int level) const { return values.at(static_cast<std::size_t>(level - 1)); }
};

}  // namespace latchwick
