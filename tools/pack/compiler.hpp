#pragma once

#include <filesystem>

#include "stage/package.hpp"
#include "tools/pack/source.hpp"

namespace latchwick::pack {

/// Turns every view of the source into a tree of clips, and bakes their layers. Throws SourceError.
Package compile(const Source& source, const std::filesystem::path& cache = {});

}  // namespace latchwick::pack
