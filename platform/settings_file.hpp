#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "shell/settings.hpp"

namespace latchwick {

/// The defaults, overridden key by key by the settings.toml in `gameFolder` and then by the one in `dataFolder`. Either
/// may be absent. A bad line is reported with its file and number, and changes nothing. A link that is a plain path
/// becomes a file link, counted from `gameFolder`.
Settings readSettings(const std::filesystem::path& gameFolder, const std::filesystem::path& dataFolder,
                      const std::string& realOperatingSystem, std::ostream& log);

}  // namespace latchwick
