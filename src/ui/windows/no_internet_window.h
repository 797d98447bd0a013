// The notice that what the player asked for needs an internet connection; its picture, text and ways out are all
// in its template.
#pragma once

#include "ui/windows/ui_window.h"

namespace plumerin {

class NoInternetWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<NoInternetWindow>(); }
};

}  // namespace plumerin
