/*
 * Reads, writes, renames and cleans up files for the game, with failures returned as Result values
 * that name the path. Whole-file writes go to a temporary file beside the target, are flushed, and
 * then renamed over it, so a reader meets the old bytes or the new ones. Two shared states, each
 * behind a mutex, steer the functions: the stopped folders, under which writes are dropped, and
 * the fault injector, which makes chosen steps fail. InstanceLock keeps a second copy out of the
 * data folder, and its Acquire clears the temporaries left by an earlier run.
 */
#include "engine/platform/file_system.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace plumerin {
namespace {

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// The error number comes in as an argument, so errno is read before the string work here can
// change it.
Failure SystemFailure(std::string_view action, const std::filesystem::path& path, int error) {
    return Failure{std::string(action) + " " + Quoted(path) + ": " + std::generic_category().message(error)};
}

// Closes on scope exit; the descriptor can be taken over by whoever keeps it.
class Descriptor {
public:
    // Accepts the -1 of a failed open; the destructor then closes nothing.
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    int Get() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }
    // Closes now, so that a failing close is seen; returns the error, or 0.
    int Close() {
        // Release comes first, so the destructor cannot close the same number again after the
        // system has given it to another file.
        const int result = ::close(Release());
        return result == 0 ? 0 : errno;
    }

private:
    int _descriptor;
};

struct FaultSeam {
    // Lets calls skip the mutex while no injector is set. The injector itself is read only under
    // the lock, so the flag needs no stronger ordering.
    std::atomic<bool> On{false};
    std::mutex Lock;
    FileFaultInjector Injector;
};

FaultSeam& Seam() {
    static FaultSeam seam;
    return seam;
}

// True, with errno set as a failing disk sets it, when a test has this step fail.
bool Fails(FileOperation operation, const std::filesystem::path& path) {
    auto& seam = Seam();
    if (!seam.On.load(std::memory_order_relaxed)) return false;
    const std::scoped_lock lock(seam.Lock);
    // The injector runs with the lock held, so it must not call SetFileFaultInjector or a function
    // that comes back to Fails.
    if (!seam.Injector || !seam.Injector(operation, path)) return false;
    // Callers read errno after a true result just as they do after a failed system call.
    errno = EIO;
    return true;
}

// Returns 0 or the error number. The injector is asked once per call, not once per chunk.
int WriteAll(int descriptor, std::string_view bytes, const std::filesystem::path& path) {
    if (Fails(FileOperation::Write, path)) return errno;
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // A write may take fewer bytes than offered; the rest goes into the next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A new file's mode follows the file it replaces, so a rewrite never changes who may read it.
mode_t ModeFor(const std::filesystem::path& path) {
    // The mask drops the file type and keeps the permission, set-id and sticky bits. A file that
    // does not exist yet gets 0644.
    struct stat old{};
    return ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
}

// Writes, checks and flushes the temporary; returns the failure with the target's name.
Result<> FillTemporary(Descriptor& file, const std::filesystem::path& path, std::string_view bytes) {
    // mkostemp creates the file as 0600, so without this step each rewrite would shut out other
    // readers.
    if (::fchmod(file.Get(), ModeFor(path)) != 0) return SystemFailure("could not set the mode of", path, errno);
    if (const int error = WriteAll(file.Get(), bytes, path)) return SystemFailure("could not write", path, error);
    // The bytes must be on disk before the rename; otherwise a power cut could leave the new name
    // on an incomplete file.
    if (Fails(FileOperation::Flush, path) || ::fsync(file.Get()) != 0)
        return SystemFailure("could not flush to disk", path, errno);
    // Some file systems report a failed write only at close, so this result counts as well.
    if (const int error = file.Close()) return SystemFailure("could not finish writing", path, error);
    return {};
}

// Flushes the folder that holds `file`, so that its rename lasts; a failure names the file.
Result<> SyncFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() < 0) return SystemFailure("could not open the folder of", file, errno);
    // Some file systems cannot flush a folder and say so with EINVAL; the rename is as safe as they allow.
    if ((Fails(FileOperation::Flush, folder) || ::fsync(descriptor.Get()) != 0) && errno != EINVAL)
        return SystemFailure("could not flush the folder of", file, errno);
    return {};
}

// The folders whose writes are dropped, absolute and normal; the background worker writes too.
struct StoppedFolders {
    std::mutex Lock;
    std::vector<std::filesystem::path> Folders;
};

StoppedFolders& Stopped() {
    static StoppedFolders stopped;
    return stopped;
}

// Works on the text of the path and resolves no symbolic links, so it also serves paths that do
// not exist yet.
std::filesystem::path Normal(const std::filesystem::path& path) {
    std::error_code error;
    auto normal = std::filesystem::absolute(path, error).lexically_normal();
    if (error) normal = path.lexically_normal();
    // "data/" names the folder "data".
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

// A write in progress is ".<name>.XXXXXX" beside the file it replaces, the X's filled in by mkostemp.
constexpr std::string_view TemporarySuffix = ".XXXXXX";

std::string TemporaryPatternFor(const std::filesystem::path& path) {
    return "." + path.filename().string() + std::string(TemporarySuffix);
}

bool IsTemporaryName(std::string_view name) {
    const auto tail = TemporarySuffix.size();
    // The shortest match has 9 characters: the dot, one character of name and the 7 of the suffix.
    // In ".save.json.a1B2c3" the seventh from the end is the dot, and six letters or digits
    // follow.
    if (name.size() < tail + 2 || name.front() != '.' || name[name.size() - tail] != '.') return false;
    return std::ranges::all_of(name.substr(name.size() - tail + 1),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

void StopWritesUnder(const std::filesystem::path& folder) {
    auto& stopped = Stopped();
    const std::scoped_lock lock(stopped.Lock);
    // Folders are only ever added, so a stop lasts until the process ends.
    stopped.Folders.push_back(Normal(folder));
}

bool AreWritesStopped(const std::filesystem::path& path) {
    auto& stopped = Stopped();
    const std::scoped_lock lock(stopped.Lock);
    if (stopped.Folders.empty()) return false;
    const auto normal = Normal(path);
    return std::ranges::any_of(stopped.Folders, [&](const std::filesystem::path& folder) {
        // Compares whole path parts. Against "/d/save", "/d/save/a" gives "a" and the folder
        // itself gives ".", so both are stopped; "/d/saves" gives "../saves" and is not.
        const auto relative = normal.lexically_relative(folder);
        return !relative.empty() && *relative.begin() != "..";
    });
}

Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // A dropped write counts as success, so callers need no case for a stopped folder.
    if (AreWritesStopped(path)) return {};
    // A bare file name has an empty parent, which could not be opened for the folder flush.
    const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    // Placed in the target's folder because rename cannot move a file between file systems.
    // mkostemp writes the real name into this string, and the rename and unlink below use it.
    std::string temporary = (folder / TemporaryPatternFor(path)).string();
    Descriptor file(Fails(FileOperation::Open, path) ? -1 : ::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) return SystemFailure("could not create a temporary file for", path, errno);
    auto written = FillTemporary(file, path, bytes);
    // Runs only after the temporary is filled, flushed and closed; a failure up to here leaves the
    // target as it was.
    if (written && (Fails(FileOperation::Rename, path) || ::rename(temporary.c_str(), path.c_str()) != 0))
        written = SystemFailure("could not replace", path, errno);
    if (!written) {
        ::unlink(temporary.c_str());
        return written;
    }
    // A failure here comes after the rename, so the target already holds the new bytes.
    return SyncFolder(folder, path);
}

namespace {

Result<std::string> ReadFileOnce(const std::filesystem::path& path) {
    Descriptor file(Fails(FileOperation::Open, path) ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return SystemFailure("could not open", path, errno);
    std::string bytes;
    std::vector<char> buffer(std::size_t{64} * 1024);
    // Reads until read returns 0 instead of trusting a size asked beforehand, so a file that grows
    // meanwhile is still read to its end.
    while (true) {
        const auto count = Fails(FileOperation::Read, path) ? -1 : ::read(file.Get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return SystemFailure("could not read", path, errno);
        if (count == 0) return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

}  // namespace

Result<std::string> ReadFile(const std::filesystem::path& path) {
    auto bytes = ReadFileOnce(path);
    // Up to three attempts in all. A path that is no regular file, such as a missing one, fails
    // after the first.
    for (int retry = 0; retry < 2 && !bytes && IsFile(path); ++retry) bytes = ReadFileOnce(path);
    return bytes;
}

std::string_view NameOf(FileOperation operation) {
    switch (operation) {
        case FileOperation::Open:
            return "open";
        case FileOperation::Write:
            return "write";
        case FileOperation::Flush:
            return "flush";
        case FileOperation::Rename:
            return "rename";
        case FileOperation::Read:
            return "read";
    }
    return "?";
}

void SetFileFaultInjector(FileFaultInjector injector) {
    auto& seam = Seam();
    const std::scoped_lock lock(seam.Lock);
    seam.Injector = std::move(injector);
    // Set under the same lock as the injector; an empty injector switches the check off again.
    seam.On.store(static_cast<bool>(seam.Injector), std::memory_order_relaxed);
}

Result<> CreateDirectories(const std::filesystem::path& folder) {
    // A relative folder would depend on the current directory of the process.
    if (!folder.is_absolute()) return Failure{"refusing to create the relative folder " + Quoted(folder)};
    if (AreWritesStopped(folder)) return {};
    std::error_code error;
    // Folders that already exist are no error.
    std::filesystem::create_directories(folder, error);
    if (error) return Failure{"could not create the folder " + Quoted(folder) + ": " + error.message()};
    return {};
}

void KeepNewestFiles(const std::filesystem::path& folder, std::string_view prefix, std::size_t keep) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
    if (files.size() <= keep) return;
    // Newest means last in path order, so the names must sort by age, as those with a fixed-width
    // date do. With five files and keep at 3, the first two go.
    std::ranges::sort(files);
    for (std::size_t i = 0; i + keep < files.size(); ++i) std::filesystem::remove(files[i], error);
}

// Returns the folders it made, outermost first; the list is empty when all existed or writes are
// stopped.
Result<std::vector<std::filesystem::path>> CreateMissingDirectories(const std::filesystem::path& folder) {
    if (!folder.is_absolute()) return Failure{"refusing to create the relative folder " + Quoted(folder)};
    std::vector<std::filesystem::path> created;
    if (AreWritesStopped(folder)) return created;
    std::filesystem::path step;
    for (const auto& part : folder.lexically_normal()) {
        step /= part;
        // A trailing slash shows up as an empty last part, which names no folder.
        if (part.empty() || std::filesystem::is_directory(step)) continue;
        std::error_code error;
        // Asks again after a failure, because another process may have made the folder since the
        // check above.
        if (!std::filesystem::create_directory(step, error) && !std::filesystem::is_directory(step))
            return Failure{"could not create the folder " + Quoted(step) + ": " +
                           (error ? error.message() : "a file has that name")};
        created.push_back(step);
    }
    return created;
}

bool IsFile(const std::filesystem::path& path) {
    // With the error code nothing is thrown, and a path that cannot be examined counts as no file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

Result<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string_view suffix) {
    // Unlike a dropped write this is a failure, since the caller would otherwise get a path where
    // nothing was moved.
    if (AreWritesStopped(path)) return Failure{"could not set aside " + Quoted(path) + ": its folder takes no writes"};
    auto aside = path.string() + std::string(suffix);
    // Looks at the link itself, so a dangling symbolic link also counts as a taken name. With the
    // suffix ".bad" the names tried are "save.bad", "save.bad.2", "save.bad.3" and so on.
    for (int attempt = 2; std::filesystem::symlink_status(aside).type() != std::filesystem::file_type::not_found;
         ++attempt)
        aside = path.string() + std::string(suffix) + "." + std::to_string(attempt);
    if (Fails(FileOperation::Rename, path) || ::rename(path.c_str(), aside.c_str()) != 0)
        return SystemFailure("could not set aside", path, errno);
    return std::filesystem::path(aside);
}

// Adds to the file in place, without the temporary or the flush to disk, so a failure can leave
// part of the bytes appended.
Result<> AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    if (AreWritesStopped(path)) return {};
    Descriptor file(
        Fails(FileOperation::Open, path) ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (file.Get() < 0) return SystemFailure("could not open", path, errno);
    if (const int error = WriteAll(file.Get(), bytes, path)) return SystemFailure("could not write", path, error);
    if (const int error = file.Close()) return SystemFailure("could not close", path, error);
    return {};
}

std::uintmax_t FileSizeOrZero(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

Result<> ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Only the destination is checked against the stopped folders.
    if (AreWritesStopped(to)) return {};
    if (Fails(FileOperation::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0)
        return SystemFailure("could not rename", from, errno);
    return {};
}

Result<std::filesystem::path> ResolveDataFolder(const std::filesystem::path& explicitFolder) {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // The view points into the environment itself; an unset variable reads as empty.
        return std::string_view(value ? value : "");
    };
    return ResolveDataFolder(explicitFolder, variable("XDG_DATA_HOME"), variable("HOME"));
}

Result<std::filesystem::path> ResolveDataFolder(const std::filesystem::path& explicitFolder,
                                                std::string_view xdgDataHome, std::string_view home) {
    // An explicit folder wins, then XDG_DATA_HOME, then HOME: "/home/u" gives
    // "/home/u/.local/share/plumerin". The folder is only named here, not created.
    if (!explicitFolder.empty()) {
        std::error_code error;
        auto folder = std::filesystem::absolute(explicitFolder, error).lexically_normal();
        if (error || !folder.is_absolute())
            return Failure{"could not make the data folder " + Quoted(explicitFolder) + " absolute"};
        return folder;
    }
    // The base directory rules ignore relative values.
    if (const std::filesystem::path xdg(xdgDataHome); xdg.is_absolute()) return (xdg / "plumerin").lexically_normal();
    if (const std::filesystem::path user(home); user.is_absolute())
        return (user / ".local" / "share" / "plumerin").lexically_normal();
    return Failure{"no data folder: neither XDG_DATA_HOME nor HOME is an absolute path, and none was given"};
}

std::filesystem::path UserHomeFolder() {
    const char* home = std::getenv("HOME");
    const std::filesystem::path folder(home ? home : "");
    // An empty path tells the caller that HOME is unset or relative.
    return folder.is_absolute() ? folder : std::filesystem::path();
}

// Call it only while holding the folder's lock, since a temporary of a running write looks just
// the same.
void RemoveUnfinishedWrites(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!entry->is_regular_file(error) || !IsTemporaryName(entry->path().filename().string())) continue;
        // A file that cannot be removed is passed over and the walk goes on.
        std::error_code removed;
        if (std::filesystem::remove(entry->path(), removed))
            LogInfo("Removed the unfinished write " + Quoted(entry->path()));
    }
}

Result<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataFolder) {
    if (auto created = CreateDirectories(dataFolder); !created) return Failure{created.Error()};
    const auto path = dataFolder / FileName;
    // Opened without O_TRUNC, because the lock is not yet ours and the text may be another copy's
    // process id. O_CLOEXEC matters too: a started program that inherited the descriptor would
    // hold the lock after the game ended.
    int opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder the game may not write to still plays: a lock taken through a read-only descriptor keeps a second
    // copy out, and every save that fails is logged and leaves its old file.
    if (opened < 0 && (errno == EROFS || errno == EACCES)) {
        opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (opened >= 0) LogWarning("The data folder " + Quoted(dataFolder) + " is read-only; nothing is saved");
    }
    Descriptor file(opened);
    if (file.Get() < 0) return SystemFailure("could not open the lock file", path, errno);
    // LOCK_NB fails at once instead of waiting for the other copy. The system drops the lock when
    // its holder dies, so a leftover file blocks nobody.
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return Failure{"the data folder " + Quoted(dataFolder) + " is in use by another running copy of the game"};
        return SystemFailure("could not lock", path, errno);
    }
    // The holder's process id, for whoever looks at the file; the lock, not the text, is what counts.
    const auto pid = std::to_string(::getpid()) + "\n";
    // On a read-only descriptor ftruncate fails and the write is skipped; the lock holds either
    // way.
    if (::ftruncate(file.Get(), 0) == 0) static_cast<void>(WriteAll(file.Get(), pid, path));
    // No other copy writes here now, so a temporary file is what a copy that died in mid-write left behind.
    RemoveUnfinishedWrites(dataFolder);
    // Release passes the open descriptor on; on the earlier returns, Descriptor closes it and with
    // it drops the lock.
    return InstanceLock(file.Release(), dataFolder);
}

InstanceLock::InstanceLock(int descriptor, std::filesystem::path folder)
    : _descriptor(descriptor), _folder(std::move(folder)) {}

// The source is left with -1, so its destructor does not drop the lock that moved here.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _folder(std::move(other._folder)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    // Without this check a self-move would release the lock it is meant to keep.
    if (this != &other) {
        Release();
        _descriptor = std::exchange(other._descriptor, -1);
        _folder = std::move(other._folder);
    }
    return *this;
}

InstanceLock::~InstanceLock() { Release(); }

// Closing the descriptor drops the lock.
void InstanceLock::Release() {
    // Resetting to -1 makes a second Release do nothing.
    if (_descriptor >= 0) ::close(std::exchange(_descriptor, -1));
}

}  // namespace plumerin
