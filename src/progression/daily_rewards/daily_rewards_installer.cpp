#include "progression/daily_rewards/daily_rewards_installer.h"

#include "core/configs/settings_asset.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"
#include "engine/scene/component_registry.h"
#include "progression/daily_rewards/daily_rewards_handler.h"
#include "progression/daily_rewards/daily_rewards_window.h"

namespace plumerin {

void RegisterDailyRewardsComponents(ComponentRegistry& registry) {
    registry.Register<DailyRewardsWindow>("DailyRewardsWindow");
    registry.Register<FreeDailyRewardsView>("FreeDailyRewardsView");
    registry.Register<PaidDailyRewardsView>("PaidDailyRewardsView");
    registry.Register<FreeDailyRewardPickView>("FreeDailyRewardPickView");
    registry.Register<PaidDailyRewardPickView>("PaidDailyRewardPickView");
    registry.Register<DailyRewardItemCountdownView>("DailyRewardItemCountdownView");
    registry.Register<DailyRewardsCollectionProgressView>("DailyRewardsCollectionProgressView");
    registry.Register<DailyRewardProgressItemView>("DailyRewardProgressItemView");
    registry.Register<DailyRewardsClaimProcessingController>("DailyRewardsClaimProcessingController");
    registry.Register<CoinRewardClaimProcessor>("CoinRewardClaimProcessor");
    registry.Register<InfiniteLivesRewardClaimProcessor>("InfiniteLivesRewardClaimProcessor");
    registry.Register<WindowOpenWithPulseAnimator>("WindowOpenWithPulseAnimator");
}

std::int32_t DailyRewardsContentUnlockNotifier::DetermineUnlockLevelIndex() const {
    return _settings->DailyRewardsUnlockLevel;
}

void DailyRewardsInstaller::InstallBindings(Container& container) {
    auto& bus = container.Resolve<SignalBus>();
    bus.Declare<FreeDailyRewardClaimedSignal>();
    bus.Declare<PaidDailyRewardClaimedSignal>();
    BindSettingsAsset<DailyRewardsSettings>(container, "DailyRewardsSettings");
    container.Bind<DailyRewardsAvailabilityProvider>().To<DailyRewardsAvailabilityProvider>().AsSingle();
    container.Bind<IDailyRewardsHandler, DailyRewardsHandler>().To<DailyRewardsHandler>().AsSingle().NonLazy();
    container.Bind<IFreeDailyRewardsInfoProvider, IPaidDailyRewardsInfoProvider, DailyRewardsInfoProvider>()
        .To<DailyRewardsInfoProvider>()
        .AsSingle();
    container.Bind<IContentUnlockNotifier, DailyRewardsContentUnlockNotifier>()
        .To<DailyRewardsContentUnlockNotifier>()
        .AsSingle();
}

}  // namespace plumerin
