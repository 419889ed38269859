#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace latchwick {

/// The contents of a saved game or of settings; nothing when there is no such file. Throws std::runtime_error, with
/// the reason, when it cannot be read or is far larger than those ever are.
std::optional<std::string> readSmallFile(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be. Whenever the process or the power dies, the file is the old one or
/// the new one, whole. Throws std::system_error.
void replaceDurably(const std::filesystem::path& path, std::string_view contents);

/// Text from outside, made fit for a one-line message.
std::string printable(std::string_view text);

}  // namespace latchwick
