#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

#include "shell/services.hpp"

namespace latchwick {

/// Turns a plain path, counted from `folder`, into a file link. Anything else stays as it is.
std::string resolveLink(const std::string& link, const std::filesystem::path& folder);

/// Lets only http, https and file links through to the system's browser.
class CheckedBrowser final : public Browser {
public:
    /// Opens a link, and gives the reason if it cannot.
    using Launcher = std::function<std::optional<std::string>(const std::string& link)>;

    CheckedBrowser(Launcher launch, std::ostream& log) : launch_(std::move(launch)), log_(log) {}

    bool canOpen(const std::string& link) const override;
    void open(const std::string& link) override;

private:
    Launcher launch_;
    std::ostream& log_;
};

}  // namespace latchwick
