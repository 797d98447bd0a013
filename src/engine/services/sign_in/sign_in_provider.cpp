/*
 * Hands out one user id and keeps it in a file. Sign-in asks CurrentUserId first and draws a new
 * id only when that finds none, so a missing, unreadable or malformed file is replaced by a new
 * id.
 */
#include "engine/services/sign_in/sign_in_provider.h"

#include "engine/base/text.h"
#include "engine/platform/file_system.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {
namespace {

bool IsUserId(std::string_view text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::optional<std::string> LocalSignInProvider::CurrentUserId() const {
    const auto text = ReadFile(_folder / FileName);
    if (!text) return std::nullopt;
    // Sign-in writes a newline after the id; untrimmed, the text would be 33 characters long and
    // fail IsUserId.
    const auto id = TrimAscii(text.Value());
    if (!IsUserId(id)) return std::nullopt;
    return std::string(id);
}

Task<std::string> LocalSignInProvider::SignInAnonymously(CancellationToken token) {
    token.ThrowIfCancelled();
    if (auto known = CurrentUserId()) co_return *known;
    const auto id = Format("{0:x16}{1:x16}", _random->NextUInt64(), _random->NextUInt64());
    if (const auto created = CreateDirectories(_folder); !created) throw std::runtime_error(created.Error());
    // The id is returned only once it is stored, so no caller gets one that the next launch would
    // not know.
    if (const auto written = WriteFileAtomically(_folder / FileName, id + "\n"); !written)
        throw std::runtime_error(written.Error());
    co_return id;
}

}  // namespace plumerin
