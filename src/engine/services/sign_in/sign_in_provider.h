// Anonymous sign-in: an id for this installation that stays the same from launch to launch.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/random.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace plumerin {

class SignInProvider {
public:
    virtual ~SignInProvider() = default;
    // The user signed in at an earlier launch, if any; asks nobody.
    virtual std::optional<std::string> CurrentUserId() const = 0;
    // Signs in and hands back the user's id; throws when it cannot, OperationCancelled when the token fires first.
    virtual Task<std::string> SignInAnonymously(CancellationToken token) = 0;
};

// Keeps the id in a file of the data folder: 32 hexadecimal digits drawn from the game's random source when the
// installation first signs in.
class LocalSignInProvider final : public SignInProvider {
public:
    static constexpr const char* FileName = "anonymous_user_id";

    LocalSignInProvider(std::filesystem::path folder, std::shared_ptr<Random> random)
        : _folder(std::move(folder)), _random(std::move(random)) {}

    std::optional<std::string> CurrentUserId() const override;
    Task<std::string> SignInAnonymously(CancellationToken token) override;

private:
    std::filesystem::path _folder;
    std::shared_ptr<Random> _random;
};

}  // namespace plumerin
