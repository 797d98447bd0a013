// Files on disk: atomic writes that never leave half a file, reads, folders, the data folder and its lock.
#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

// Writes a sibling temporary file, checks every write, flushes it to disk, renames it over `path` and flushes the
// folder. On failure the old file stays as it was, the temporary is gone, and the error names the file.
Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// A read that fails is tried again twice before the failure is given back, so one bad moment of the disk does not
// cost a record.
Result<std::string> ReadFile(const std::filesystem::path& path);
// Refuses a relative folder, whose place would depend on the working folder.
Result<> CreateDirectories(const std::filesystem::path& folder);
// Deletes the oldest files of `folder` whose names start with `prefix` until at most `keep` of them are left; the
// names sort by age when they carry a fixed-width time stamp after the prefix.
void KeepNewestFiles(const std::filesystem::path& folder, std::string_view prefix, std::size_t keep);
// The same, giving back each folder it had to create, from the root down, for the caller to report.
Result<std::vector<std::filesystem::path>> CreateMissingDirectories(const std::filesystem::path& folder);
// True for a regular file (or a link to one); false for anything else, missing or unreadable.
bool IsFile(const std::filesystem::path& path);
// Renames a damaged file to "<name><suffix>", or "<name><suffix>.2" and on when taken, so nothing is overwritten.
Result<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string_view suffix);
// Adds to the end of a log-like file, creating it; each call writes whole or reports the failure.
Result<> AppendToFile(const std::filesystem::path& path, std::string_view bytes);
// Bytes in the file, 0 when there is none.
std::uintmax_t FileSizeOrZero(const std::filesystem::path& path);
// Renames `from` over `to`, replacing it.
Result<> ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The steps of the file access above that can fail on a real disk.
enum class FileOperation { Open, Write, Flush, Rename, Read };
std::string_view NameOf(FileOperation operation);
// Asked before each step with the file it touches; true makes that step fail as an input/output error would.
using FileFaultInjector = std::function<bool(FileOperation, const std::filesystem::path&)>;
// For tests of what a failing disk does to the game: from now on every step of every function above asks
// `injector`, from whichever thread it runs on. An empty one turns it off, as it is in play, where each step pays
// one relaxed load for the seam.
void SetFileFaultInjector(FileFaultInjector injector);

// Deletes the temporary files that writes cut short by a crash or a kill left anywhere under `folder`. Only safe
// while no other process writes there: the instance lock calls it once it holds the folder.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

// From now on every write above inside `folder` or below it is dropped and reports success: the saves, the
// preferences, the journals and the caches all write through these functions, so a folder being emptied for good
// gets nothing back from a save at focus loss or at shutdown. Setting a file aside there fails. It lasts for the rest
// of the process, and a folder given by a relative path is taken from the working folder.
void StopWritesUnder(const std::filesystem::path& folder);
bool AreWritesStopped(const std::filesystem::path& path);

// The explicit folder when given (made absolute), else $XDG_DATA_HOME/plumerin, else ~/.local/share/plumerin.
Result<std::filesystem::path> ResolveDataFolder(const std::filesystem::path& explicitFolder = {});
// The same from given environment values, an empty one meaning unset; relative values are ignored.
Result<std::filesystem::path> ResolveDataFolder(const std::filesystem::path& explicitFolder,
                                                std::string_view xdgDataHome, std::string_view home);

// The user's home folder ($HOME), or empty when that is unset or relative.
std::filesystem::path UserHomeFolder();

// Holds an exclusive lock on the data folder's lock file, so that one running game at a time uses the folder.
class InstanceLock {
public:
    static constexpr std::string_view FileName = "instance.lock";

    // Creates the folder if needed; fails with a clear error while another instance holds it.
    static Result<InstanceLock> Acquire(const std::filesystem::path& dataFolder);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    const std::filesystem::path& Folder() const { return _folder; }

private:
    InstanceLock(int descriptor, std::filesystem::path folder);
    void Release();

    int _descriptor = -1;
    std::filesystem::path _folder;
};

}  // namespace plumerin
