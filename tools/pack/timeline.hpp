#pragma once

#include "stage/package.hpp"
#include "tools/pack/element.hpp"

namespace latchwick::pack {

/// The length of a named element's own timeline.
int readFrames(const Element& element);

/// These read lw:on, lw:keys and lw:sound against a timeline of `frames`.
std::vector<FrameRange> readPresence(const Element& element, int frames);
std::vector<Keyframe> readKeys(const Element& element, int frames);
std::vector<SoundCue> readSounds(const Element& element, int frames);

}  // namespace latchwick::pack
