#pragma once

#include <cstdlib>
#include <string>

namespace latchwick {

/// How many runs a random player makes: LATCHWICK_SEEDS, where that is set.
inline unsigned seedCount(unsigned usual) {
    const char* wanted = std::getenv("LATCHWICK_SEEDS");
    return wanted != nullptr ? static_cast<unsigned>(std::stoul(wanted)) : usual;
}

}  // namespace latchwick
