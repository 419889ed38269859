#pragma once

#include <toml++/toml.h>

#include <string_view>

namespace latchwick {

/// Parses text that nobody vouches for. Throws toml::parse_error.
toml::table parseToml(std::string_view text);

}  // namespace latchwick
