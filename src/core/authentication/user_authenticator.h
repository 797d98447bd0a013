// Anonymous sign-in: the id handed to analytics, crash reports and attribution, or "not sign in".
#pragma once

#include "core/installers/auto_inject_installer.h"
#include "engine/async/scheduler.h"
#include "engine/di/command.h"
#include "engine/services/sign_in/sign_in_provider.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plumerin {

struct UserAuthInfo {
    std::string UserID = "not sign in";
};

class IUserAuthenticator {
public:
    virtual ~IUserAuthenticator() = default;
    virtual const UserAuthInfo& GetUserAuthInfo() const = 0;
    // Never fails: cancellation and errors are logged and the id stays as it was.
    virtual Task<void> Authenticate(CancellationToken token = {}) = 0;
};

class FirebaseUserAuthenticator final : public IUserAuthenticator {
public:
    // `reachable` tells whether the device has any network link.
    FirebaseUserAuthenticator(std::shared_ptr<SignInProvider> signIn, std::function<bool()> reachable)
        : _signIn(std::move(signIn)), _reachable(std::move(reachable)) {}

    const UserAuthInfo& GetUserAuthInfo() const override { return _info; }
    Task<void> Authenticate(CancellationToken token = {}) override;

private:
    std::shared_ptr<SignInProvider> _signIn;
    std::function<bool()> _reachable;
    std::optional<std::string> _currentUser;
    UserAuthInfo _info;
};

// Waits for the sign-in at most the given time, so start-up goes on without answers.
class AuthenticateUserCommand final : public Command {
public:
    AuthenticateUserCommand(IUserAuthenticator& authenticator, FrameScheduler& scheduler,
                            int timeoutInMilliseconds = 4000)
        : _authenticator(authenticator), _scheduler(scheduler), _timeoutInMilliseconds(timeoutInMilliseconds) {}

protected:
    Task<void> Execute() override;

private:
    IUserAuthenticator& _authenticator;
    FrameScheduler& _scheduler;
    int _timeoutInMilliseconds;
};

class UserAuthenticationInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::High; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
