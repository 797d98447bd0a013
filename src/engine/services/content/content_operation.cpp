/*
 * Moves an operation from running to succeeded or failed, telling progress handlers and waiters.
 * Both endings go through Finish, which acts only on the first; releasing is separate and leaves
 * the status alone.
 */
#include "engine/services/content/content_operation.h"

namespace plumerin {

float ContentDownloadStatus::Percent() const {
    if (TotalBytes > 0) return static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes);
    return IsDone ? 1.0f : 0.0f;
}

Task<void> ContentOperation::Wait(CancellationToken token) const {
    if (IsDone()) return CompletedTask();
    return _done.AsTask(std::move(token));
}

void ContentOperation::Release() {
    if (_released) return;
    _released = true;
    // The flag is set and the callback taken out before it runs, so a nested Release returns at
    // once instead of running it again.
    if (auto release = std::exchange(_onRelease, nullptr)) release();
}

void ContentOperation::ReportDownloaded(std::int64_t bytes) {
    if (IsDone() || bytes == _downloadedBytes) return;
    _downloadedBytes = bytes;
    _progress.Raise();
}

void ContentOperation::Succeed() {
    _downloadedBytes = _totalBytes;
    Finish(ContentStatus::Succeeded);
}

void ContentOperation::Fail(std::string error) {
    _error = std::move(error);
    Finish(ContentStatus::Failed);
}

void ContentOperation::Finish(ContentStatus status) {
    if (IsDone()) return;
    // The status changes first, so handlers and waiters already read the final one.
    _status = status;
    _progress.Raise();
    _done.TrySetResult();
}

std::shared_ptr<ContentOperation> CompletedContentOperation(std::string name, std::string error) {
    auto operation = std::make_shared<ContentOperation>(std::move(name));
    if (error.empty())
        operation->Succeed();
    else
        operation->Fail(std::move(error));
    return operation;
}

}  // namespace plumerin
