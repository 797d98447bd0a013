#include "window_fixture.h"

namespace plumerin {
namespace {

// The notice opens through the window manager from the packed template and leaves by either of its ways out.
TEST_F(WindowTest, TheNoInternetNoticeClosesFromItsCrossAndFromItsOk) {
    for (const char* control : {"SafeArea/Popup/Frame/Close", "SafeArea/Body/Ok"}) {
        SCOPED_TRACE(control);
        journal.clear();
        auto opening = Handler().CreateWindow<NoInternetWindow>();
        Frames(0.5f);
        ASSERT_TRUE(opening.IsDone());
        const std::string path = "Windows/NoInternetWindow/" + std::string(control);
        Tap(path);
        Tap(path);
        Frames(0.5f);
        EXPECT_FALSE(Handler().WindowExists<NoInternetWindow>());
        EXPECT_TRUE(opening.Get()->HasClosed());
        EXPECT_EQ(journal, (std::vector<std::string>{"WillAppear(NoInternetWindow)", "Opened(NoInternetWindow)",
                                                     "Focused(NoInternetWindow)", "Closed(NoInternetWindow)"}))
            << "a second tap during the close joins it";
    }
}

}  // namespace
}  // namespace plumerin
