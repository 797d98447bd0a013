// The start-up window: the game's logo, a progress bar that start-up moves step by step, and a loading tip.
#pragma once

#include "ui/windows/ui_window.h"

#include <cstdint>

namespace plumerin {

class Random;
struct TipsSettingRepository;

struct UpdateLoadingProgressRequest {
    using InjectedByValue = void;
    std::uint8_t Progress = 0;
};

class LoadingProgressWindow final : public UIWindowWithParams<UpdateLoadingProgressRequest> {
public:
    TypeId WindowType() const override { return TypeId::Of<LoadingProgressWindow>(); }
    void Construct(TipsSettingRepository& tips, Random& random);

    void UpdateLoading(std::uint8_t percentage);
    // Ends when the bar has caught up with the last percentage set.
    Task<void> IsActive();

protected:
    Task<void> OnWindowOpened() override;

private:
    TipsSettingRepository* _tips = nullptr;
    Random* _random = nullptr;
};

}  // namespace plumerin
