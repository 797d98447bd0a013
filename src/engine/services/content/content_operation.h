// One operation of the content system (a catalog, a load, a download, a scene), watched and awaited on the main
// thread: its status, its error, its bytes so far, and the release of what it holds.
#pragma once

#include "engine/async/completion_source.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plumerin {

PLUMERIN_ENUM(ContentStatus, std::uint8_t, Running, Succeeded, Failed)

struct ContentDownloadStatus {
    std::int64_t TotalBytes = 0;
    std::int64_t DownloadedBytes = 0;
    bool IsDone = false;

    // Downloaded over total; with no total, 1 once done and 0 before.
    float Percent() const;
};

class ContentOperation {
public:
    explicit ContentOperation(std::string name = {}) : _name(std::move(name)) {}
    ContentOperation(const ContentOperation&) = delete;
    ContentOperation& operator=(const ContentOperation&) = delete;

    // What the operation is about: a catalog's id, an asset name, a scene.
    const std::string& Name() const { return _name; }
    bool IsValid() const { return !_released; }
    bool IsDone() const { return _status != ContentStatus::Running; }
    ContentStatus Status() const { return _status; }
    const std::string& Error() const { return _error; }
    ContentDownloadStatus DownloadStatus() const { return {_totalBytes, _downloadedBytes, IsDone()}; }

    // Ends when the operation is done, failed or not (read Status); cancelled by the token.
    Task<void> Wait(CancellationToken token = {}) const;
    // Called on the main thread whenever the downloaded bytes change, and once when the operation ends.
    [[nodiscard]] ScopedConnection OnProgress(std::function<void()> handler) { return _progress.Connect(handler); }
    // Lets go of what the operation holds; it stays readable but invalid.
    void Release();
    void SetOnRelease(std::function<void()> release) { _onRelease = std::move(release); }

    // The producer's side.
    void SetTotalBytes(std::int64_t bytes) { _totalBytes = bytes; }
    void ReportDownloaded(std::int64_t bytes);
    void Succeed();
    void Fail(std::string error);

private:
    void Finish(ContentStatus status);

    std::string _name;
    ContentStatus _status = ContentStatus::Running;
    std::string _error;
    std::int64_t _totalBytes = 0;
    std::int64_t _downloadedBytes = 0;
    bool _released = false;
    std::function<void()> _onRelease;
    CompletionSource<void> _done;
    Event<> _progress;
};

// An operation that has already ended, for answers that need no work.
std::shared_ptr<ContentOperation> CompletedContentOperation(std::string name, std::string error = {});

}  // namespace plumerin
