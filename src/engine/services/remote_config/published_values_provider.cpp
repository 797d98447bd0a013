/*
 * Reads a folder of JSON files into a map of key to text, and separately lays such a map over
 * another provider's answer. Reading is all or nothing: the first file that fails ends it, and the
 * values gathered so far are dropped.
 */
#include "engine/services/remote_config/published_values_provider.h"

#include "engine/base/record.h"
#include "engine/platform/file_system.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace plumerin {
namespace {

Result<std::vector<std::filesystem::path>> JsonFilesIn(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error_code forms report a listing failure through `error` instead of throwing. Such a
    // failure also ends the loop, so the check after it is what tells a partial list from a
    // complete one.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".json" && IsFile(it->path())) files.push_back(it->path());
    }
    if (error) return Failure{folder.string() + ": cannot list the folder: " + error.message()};
    // Sorted, so that the same file is named first whatever order the file system lists them in.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

Result<RemoteConfigValues> ReadPublishedValuesFolder(const std::filesystem::path& folder) {
    auto files = JsonFilesIn(folder);
    if (!files) return Failure{files.Error()};
    RemoteConfigValues values;
    for (const auto& file : files.Value()) {
        auto text = ReadFile(file);
        if (!text) return Failure{text.Error()};
        auto value = FromJson<PublishedValue>(text.Value());
        if (value.IsError()) return Failure{file.string() + " is not JSON: " + value.Error()};
        // The key is the file name without its last extension: "Shop.json" gives "Shop". A file
        // holding JSON null is a value, not an error, and is published as the text "null".
        values.insert_or_assign(file.stem().string(), value.IsNull() ? std::string("null") : value.Get().Text);
    }
    return values;
}

Task<Result<RemoteConfigValues>> OverlaidRemoteConfigProvider::Fetch(RemoteConfigValues defaults,
                                                                     std::chrono::milliseconds timeout) {
    auto fetched = co_await _inner->Fetch(std::move(defaults), timeout);
    if (!fetched) co_return fetched;
    auto values = std::move(fetched).Value();
    // Laid on after the fetch so that these values win: {a:1, b:2} under {b:3, c:4} gives {a:1,
    // b:3, c:4}.
    for (const auto& [key, text] : _values) values.insert_or_assign(key, text);
    co_return values;
}

}  // namespace plumerin
