#include "platform/toml_text.hpp"

#include <algorithm>
#include <string>

namespace latchwick {
namespace {

[[noreturn]] void refuse(const char* reason) {
    throw toml::parse_error(reason, toml::source_position{1, 1});
}

/// toml++ 3.3 runs into undefined behaviour on many letters beyond ASCII wherever it looks for white space. They are
/// safe in comments and one-line strings, and those are the only places where a question mark passes in their stead.
void refuseStrayLetters(std::string_view text) {
    std::string masked(text);
    std::ranges::replace_if(
        masked, [](unsigned char c) { return c > '\x7f'; }, '?');
    if (masked == text) return;
    if (text.find(R"(""")") != std::string_view::npos) refuse("a text of several lines");
    static_cast<void>(toml::parse(masked));
}

}  // namespace

toml::table parseToml(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

    // The library limits the nesting of values, but not of dotted keys, and it frees tables by recursion.
    constexpr int mostDots = 500;
    if (std::ranges::count(text, '.') > mostDots) refuse("too many dots");
    refuseStrayLetters(text);
    return toml::parse(text);
}

}  // namespace latchwick
