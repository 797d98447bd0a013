// Small windows whose content is all in their templates: the invitation to switch notifications on, and a window
// that only logs the record it was opened with.
#pragma once

#include "ui/windows/ui_window.h"

#include <string>

namespace plumerin {

class EnableNotificationsWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<EnableNotificationsWindow>(); }
};

struct TestWindowWithParametersParameters {
    using InjectedByValue = void;
    std::string testParameter = "testParameter";
};

// For trying out windows opened with a record: it writes the record to the log between two rules.
class TestWindowWithParameters final : public UIWindowWithParams<TestWindowWithParametersParameters> {
public:
    TypeId WindowType() const override { return TypeId::Of<TestWindowWithParameters>(); }

protected:
    Task<void> OnWindowOpened() override;
};

}  // namespace plumerin
