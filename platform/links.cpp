/*
 * Decides whether a link may be opened, and hands an accepted one to the launcher. A link without
 * a scheme is first made an absolute file link with its path percent-encoded; the check takes the
 * scheme off again, decodes a file's path and looks for it on disk. Asking and opening share one
 * test, which returns the reason for a refusal or nothing.
 */
#include "platform/links.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ostream>
#include <string_view>

#include "platform/files.hpp"

namespace latchwick {
namespace {

namespace fs = std::filesystem;

constexpr int hexadecimal = 16;

/// In lower case; empty for a plain path.
std::string schemeOf(std::string_view link) {
    // A colon counts only before the first slash: "HTTP:x" gives "http", while "art/a:b" is a
    // plain path.
    const std::size_t end = link.find_first_of(":/");
    if (end == std::string_view::npos || link[end] != ':') return {};
    std::string scheme(link.substr(0, end));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

std::string percentEncoded(std::string_view path) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    constexpr std::string_view plain = "/-._~";
    std::string encoded;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || plain.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // The high and low halves of the byte pick one digit each: a space, 32, gives 2 and 0,
            // so "%20".
            encoded += {'%', digits[byte / hexadecimal], digits[byte % hexadecimal]};
        }
    }
    return encoded;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both characters after the percent sign must be hexadecimal digits, or the sign is copied
        // as it stands: "%2F" becomes a slash, but in "%2x" the parse stops at the x and the text
        // stays.
        const bool escape = text.size() >= 3 && text[0] == '%' &&
                            std::from_chars(&text[1], text.data() + 3, byte, hexadecimal).ptr == text.data() + 3;
        decoded += escape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escape ? 3 : 1);
    }
    return decoded;
}

/// `address` is what follows "file://".
bool namesLocalFile(std::string_view address) {
    constexpr std::string_view thisMachine = "localhost";
    if (address.starts_with(thisMachine)) address.remove_prefix(thisMachine.size());
    // The query and fragment are cut off before decoding, so an encoded question mark stays part
    // of the file's name. Any host other than localhost leaves a path that does not begin with a
    // slash, which is refused below.
    const std::string path = percentDecoded(address.substr(0, address.find_first_of("?#")));
    std::error_code ignored;
    // A zero byte would end the path early in the system call, so that another file would be
    // looked up.
    return path.starts_with('/') && path.find('\0') == std::string::npos && fs::is_regular_file(path, ignored);
}

std::optional<std::string> objectionTo(std::string_view link) {
    if (link.empty()) return "none is set in settings.toml";
    const std::string scheme = schemeOf(link);
    if (scheme != "http" && scheme != "https" && scheme != "file") return "only http, https and file links are opened";

    constexpr std::string_view separator = "://";
    // Lower-casing kept the scheme's length, so its size also fits the link as written.
    const std::string_view rest = link.substr(scheme.size());
    const bool control = std::ranges::any_of(link, [](unsigned char c) { return std::iscntrl(c) != 0; });
    if (control || !rest.starts_with(separator) || rest == separator) return "it is malformed";
    if (scheme == "file" && !namesLocalFile(rest.substr(separator.size()))) return "there is no such file";
    return std::nullopt;
}

}  // namespace

std::string resolveLink(const std::string& link, const fs::path& folder) {
    if (link.empty() || !schemeOf(link).empty()) return link;
    // Joining an absolute link to the folder yields the link alone, so only relative ones are
    // resolved against it.
    return "file://" + percentEncoded(fs::absolute(folder / link).string());
}

bool CheckedBrowser::canOpen(const std::string& link) const {
    return !objectionTo(link);
}

void CheckedBrowser::open(const std::string& link) {
    std::optional<std::string> fault = objectionTo(link);
    // The launcher runs only when the check found no fault, and its own failure goes to the same
    // log line.
    if (!fault) fault = launch_(link);
    if (fault) log_ << "latchwick: cannot open the link \"" << printable(link) << "\": " << *fault << '\n';
}

}  // namespace latchwick
