/*
 * Drives FirebaseUserAuthenticator with a sign-in service that stays pending and with one that
 * keeps its id in a folder, and checks the user id reported afterwards. Connectivity is a callback
 * and time is a scheduler ticked by hand, so no real network or clock is involved. Authenticate
 * runs first, then GetUserAuthInfo shows its outcome.
 */
#include "core/authentication/user_authenticator.h"

#include "engine/platform/temp_folder.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

// A sign-in service that answers only when told to.
class PendingSignIn final : public SignInProvider {
public:
    std::optional<std::string> CurrentUserId() const override { return Known; }
    Task<std::string> SignInAnonymously(CancellationToken token) override {
        // The count rises before the wait, so an attempt shows even when no answer comes. The
        // token goes into the wait, which lets a cancelled limit end it.
        ++Attempts;
        co_return co_await Answer.Wait(token);
    }
    std::optional<std::string> Known;
    CompletionSource<std::string> Answer;
    int Attempts = 0;
};

TEST(UserAuthentication, OfflineOrSlowSignInLeavesThePlaceholderWithinTheLimit) {
    testing::LogCapture log;
    FrameScheduler scheduler;
    auto signIn = std::make_shared<PendingSignIn>();
    bool online = false;
    // The flag is captured by reference, so setting it later changes what this same authenticator
    // sees.
    FirebaseUserAuthenticator authenticator(signIn, [&] { return online; });

    auto offline = authenticator.Authenticate();
    EXPECT_TRUE(offline.IsDone()) << "offline: nothing is attempted";
    EXPECT_EQ(signIn->Attempts, 0);
    EXPECT_EQ(authenticator.GetUserAuthInfo().UserID, "not sign in");

    online = true;
    auto limit = scheduler.CancelAfter(3.5);
    auto slow = authenticator.Authenticate(limit.Token());
    // At 60 ticks a second the 3.5 second limit falls near tick 210. The cap of 300 ticks is 5
    // seconds, so a task that never ends fails the test instead of hanging it.
    for (int frame = 0; frame < 300 && !slow.IsDone(); ++frame) scheduler.Tick(1.0 / 60);
    EXPECT_TRUE(slow.IsDone());
    // Get would rethrow an error held by the task, so the cancellation must have been absorbed
    // inside Authenticate.
    EXPECT_NO_THROW(slow.Get());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SignInAnonymouslyAsync was canceled."));
    EXPECT_EQ(authenticator.GetUserAuthInfo().UserID, "not sign in");
    signIn->Answer.TrySetResult("late");
    EXPECT_EQ(authenticator.GetUserAuthInfo().UserID, "not sign in") << "a late answer changes nothing this run";
}

TEST(UserAuthentication, TheLocalIdIsMadeOnceAndFoundWithoutAskingAtTheNextLaunch) {
    testing::LogCapture log;
    TempFolder data;
    auto random = std::make_shared<Random>(9);
    std::string first;
    {
        FirebaseUserAuthenticator authenticator(std::make_shared<LocalSignInProvider>(data.Path(), random),
                                                [] { return true; });
        auto done = authenticator.Authenticate();
        ASSERT_TRUE(done.IsDone());
        first = authenticator.GetUserAuthInfo().UserID;
        EXPECT_EQ(first.size(), 32u);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "User signed in successfully: " + first + ")"));
    }
    testing::LogCapture second;
    // The new provider shares just the folder and the random source with the first, and the
    // callback says offline, so an equal id has to come from the folder.
    FirebaseUserAuthenticator again(std::make_shared<LocalSignInProvider>(data.Path(), random), [] { return false; });
    auto done = again.Authenticate();
    EXPECT_EQ(again.GetUserAuthInfo().UserID, first) << "found even offline, with no request";
    EXPECT_FALSE(second.Contains(LogLevel::Info, "signed in"));
}

}  // namespace
}  // namespace plumerin
