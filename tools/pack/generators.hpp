#pragma once

#include "tools/pack/element.hpp"

namespace latchwick::pack {

/// Writes out every lw:blocks, lw:scatter, lw:area and lw:repeat within `parent`.
void expandGenerators(Element& parent);

}  // namespace latchwick::pack
