#pragma once

#include <filesystem>
#include <memory>

#include "stage/audio.hpp"

namespace latchwick {

/// Opens the sound device, or says on standard error that there is none and returns `Silence`.
///
/// An effect is NAME.wav in `soundsFolder`, read when it is first played; volumes above 2 count as 2. A loop is
/// NAME.ogg, streamed, and takes the place of the loop before it. A sound that cannot be played is reported once.
/// Only one of these may be open at a time.
std::unique_ptr<Audio> openAudio(const std::filesystem::path& soundsFolder);

}  // namespace latchwick
