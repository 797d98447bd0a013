// Facts about the running program that only the operating system knows.
#pragma once

#include "engine/audio/audio_device.h"

#include <filesystem>
#include <string_view>

namespace plumerin {

// The folder of the running executable.
std::filesystem::path ExecutableFolder();
// The game's cooked assets: `assets/` beside the executable in a build folder, or `../share/plumerin/assets/` from
// the `bin/` of an installed prefix.
std::filesystem::path PackedAssetsFolder();
// The version the build was made as, "0.1.0".
std::string_view ApplicationVersion();
// Has the allocator give every block of a megabyte or more its own mapping, returned to the system when freed.
// Loading decodes pictures and sounds into buffers of many megabytes that live a moment; from the shared heap
// they would leave holes that the process keeps resident for the rest of the run.
void ReturnLargeBlocksWhenFreed();
// Silent when the environment asks for no sound output (SDL_AUDIODRIVER=dummy), else the default device.
AudioOutput AudioOutputFromEnvironment();

}  // namespace plumerin
