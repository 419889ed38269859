#include "platform/toml_text.hpp"

#include <algorithm>

namespace latchwick {

toml::table parseToml(std::string_view text) {
    // The library limits the nesting of values, but not of dotted keys, and it frees tables by recursion.
    constexpr int mostDots = 500;
    if (std::ranges::count(text, '.') > mostDots) throw toml::parse_error("too many dots", toml::source_position{1, 1});
    return toml::parse(text);
}

}  // namespace latchwick
