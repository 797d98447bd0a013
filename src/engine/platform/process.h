// Facts about the running program that only the operating system knows.
#pragma once

#include "engine/audio/audio_device.h"

#include <filesystem>
#include <string_view>

namespace plumerin {

// The folder of the running executable; the packed assets sit beside it.
std::filesystem::path ExecutableFolder();
// The version the build was made as, "0.1.0".
std::string_view ApplicationVersion();
// Silent when the environment asks for no sound output (SDL_AUDIODRIVER=dummy), else the default device.
AudioOutput AudioOutputFromEnvironment();

}  // namespace plumerin
