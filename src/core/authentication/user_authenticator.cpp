/*
 * Obtains an anonymous user id and keeps it for those who ask for the authentication info. The
 * command runs the authenticator under a time limit, and the installer builds the authenticator
 * from a sign-in provider and a reachability test.
 */
#include "core/authentication/user_authenticator.h"

#include "core/saves/base_save_wrapper.h"
#include "core/tools/string_log.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/di/container.h"
#include "engine/platform/network.h"

#include <exception>

namespace plumerin {

Task<void> FirebaseUserAuthenticator::Authenticate(CancellationToken token) {
    // An id the provider already has ends the call before the network test, so a known user is
    // identified offline too.
    _currentUser = _signIn->CurrentUserId();
    if (_currentUser) {
        _info = UserAuthInfo{*_currentUser};
        co_return;
    }
    // Without a link no sign-in is tried and _info keeps what it held, "not sign in" if nobody has
    // signed in yet.
    if (!_reachable()) co_return;
    try {
        // The provider answers on the main thread, so the id changes here.
        const auto id = co_await _signIn->SignInAnonymously(token);
        _currentUser = id;
        _info = UserAuthInfo{id};
        LogInfo(Format("User signed in successfully: {0})", id));
    } catch (const OperationCancelled&) {
        LogError(StringLog::ToRed("SignInAnonymouslyAsync was canceled."));
    } catch (const std::exception& error) {
        LogError(StringLog::ToRed(std::string("SignInAnonymouslyAsync encountered an error: ") + error.what()));
    }
}

Task<void> AuthenticateUserCommand::Execute() {
    // Milliseconds become seconds: the default 4000 gives 4.0, and dividing by 1000.0 keeps 1500
    // as 1.5 instead of cutting it to 1.
    auto limit = _scheduler.CancelAfter(_timeoutInMilliseconds / 1000.0);
    co_await _authenticator.Authenticate(limit.Token());
}

void UserAuthenticationInstaller::InstallBindings(Container& container) {
    container.Bind<SignInProvider>()
        .FromMethod([](Container& owner) {
            const auto& data = owner.Resolve<PersistentDataFolder>();
            return std::make_shared<LocalSignInProvider>(data.Path / "Services", owner.ResolveShared<Random>());
        })
        .AsSingle();
    container.Bind<IUserAuthenticator>()
        .FromMethod([](Container& owner) {
            // The binding is optional; the lambda below carries its own NetworkAccess, a default
            // one when none is bound.
            const auto bound = owner.TryResolveShared<NetworkAccess>();
            const auto network = bound ? *bound : NetworkAccess{};
            return std::make_shared<FirebaseUserAuthenticator>(owner.ResolveShared<SignInProvider>(),
                                                               [network] { return network.Reachable(); });
        })
        .AsSingle();
}

}  // namespace plumerin
