#include "economy/ads/no_internet_notifier.h"

#include "core/time/internet_availability_provider.h"

#include "ui/windows/window_fixture.h"

namespace plumerin {
namespace {

struct SetInternet final : IInternetAvailabilityProvider {
    Task<bool> IsInternetAvailable() override { co_return Online; }
    bool Online = true;
};

int OpenNotices(UIHandler& handler) {
    std::shared_ptr<NoInternetWindow> found;
    return handler.WindowExists(found) ? 1 : 0;
}

// Online nothing opens; offline the task ends once the notice is open and still on screen, and a second call
// leaves the open one as it is.
TEST_F(WindowTest, TheNoInternetNoticeOpensOnlyOfflineAndOnce) {
    SetInternet internet;
    NoInternetNotifier notifier(Handler(), internet);
    auto online = notifier.ShowNoInternetWindowIfNecessary();
    ASSERT_TRUE(online.IsDone());
    EXPECT_EQ(OpenNotices(Handler()), 0);

    internet.Online = false;
    auto offline = notifier.ShowNoInternetWindowIfNecessary();
    EXPECT_FALSE(offline.IsDone()) << "the notice is still opening";
    Frames(0.5f);
    ASSERT_TRUE(offline.IsDone());
    auto again = notifier.ShowNoInternetWindowIfNecessary();
    Frames(0.5f);
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(OpenNotices(Handler()), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"WillAppear(NoInternetWindow)", "Opened(NoInternetWindow)",
                                                 "Focused(NoInternetWindow)"}));
}

}  // namespace
}  // namespace plumerin
