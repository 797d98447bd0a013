#include "engine/platform/process.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace plumerin {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}

std::filesystem::path PackedAssetsFolder() {
    const auto folder = ExecutableFolder();
    std::error_code error;
    if (std::filesystem::is_directory(folder / "assets", error)) return folder / "assets";
    return (folder / ".." / "share" / "plumerin" / "assets").lexically_normal();
}

std::string_view ApplicationVersion() { return PLUMERIN_VERSION; }

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the allocator raising it after each large block freed, which is what would
    // send the next decoded page to the heap.
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

AudioOutput AudioOutputFromEnvironment() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::string_view(driver) == "dummy" ? AudioOutput::Silent : AudioOutput::Default;
}

}  // namespace plumerin
