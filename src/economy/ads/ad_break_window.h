// The notice that an ad break is about to show its interstitial; the ad break opens and closes it itself.
#pragma once

#include "ui/windows/ui_window.h"

namespace plumerin {

// No behaviour of its own and no way out: it stays for the ad break's linger time and is closed by the ad break.
class AdBreakWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<AdBreakWindow>(); }
};

}  // namespace plumerin
