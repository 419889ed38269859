#pragma once

#include <filesystem>

#include "platform/painter.hpp"
#include "stage/stage.hpp"

namespace latchwick {

/// Writes what a stage shows as PNG files.
class Snapshots {
public:
    /// Makes the folder if need be. Throws std::runtime_error.
    void save(const Stage& stage, const std::filesystem::path& path);

private:
    Painter painter_{1200, 720};
};

}  // namespace latchwick
