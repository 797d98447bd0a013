/*
 * Drives the battle pass button on the home screen from five services that a game may not have
 * bound. Construct looks them up, and OnCreated reads them once to choose the header and the two
 * bars. From then on, bus signals turn the button to its finished look or hide it. Visibility and
 * the claim count are worked out separately, each time they are asked for, so they don't depend on
 * what OnCreated showed.
 */
#include "home/home_window/battle_pass_event_button_view.h"

#include "contracts/progression/battle_pass.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/button.h"
#include "engine/gui/slider.h"
#include "engine/scene/component_registry.h"
#include "progression/battle_pass/battle_pass_window.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

void HomeWindowBattlePassButton::Load(const TemplateAttributes& attributes) {
    HomeWindowEventButtonView::Load(attributes);
    _seasonBarPath = attributes.String("seasonBar");
    _stageBarPath = attributes.String("stageBar");
}

void HomeWindowBattlePassButton::Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                                           FrameScheduler& scheduler, SignalBus& bus, Container& container) {
    HomeWindowEventButtonView::Construct(windows, levels, realTime, scheduler);
    _bus = &bus;
    // Any of these five lookups may come back empty, so HasBattlePass has to be checked before one
    // is used.
    _battlePass = container.TryResolveShared<IBattlePassHandler>();
    _completion = container.TryResolveShared<IBattlePassCompletionHandler>();
    _variations = container.TryResolveShared<IBattlePassVariationsHandler>();
    _progress = container.TryResolveShared<IBattlePassProgressHandler>();
    _configs = container.TryResolveShared<IBattlePassConfigsProvider>();
}

// The services count as all or nothing: with one missing the pass is treated as absent, so a
// single check lets a method use any of the five.
bool HomeWindowBattlePassButton::HasBattlePass() const {
    return _battlePass && _completion && _variations && _progress && _configs;
}

void HomeWindowBattlePassButton::SetBars(float season, float stage) {
    // An empty path means the template has no such bar, and that value is dropped.
    if (!_seasonBarPath.empty()) Require<Slider>(Object(), _seasonBarPath).SetValue(season);
    if (!_stageBarPath.empty()) Require<Slider>(Object(), _stageBarPath).SetValue(stage);
}

void HomeWindowBattlePassButton::ShowFinished() {
    SetHeader("Finished");
    SetBars(0.0f, 0.0f);
}

void HomeWindowBattlePassButton::OnCreated() {
    HomeWindowEventButtonView::OnCreated();
    if (!HasBattlePass()) return;
    // Both callbacks hold a bare this, which is why their connections go into _signals for
    // OnDestroyed to clear.
    _signals.Add(_bus->Subscribe<BattlePassFinishedSignal>([this](const auto&) { ShowFinished(); }));
    _signals.Add(_bus->Subscribe<BattlePassCompletedSignal>([this](const auto&) { SetButtonShown(false); }));

    // A season that finished before this button subscribed sends it no signal, so the state is
    // also read here.
    if (_completion->IsBattlePassFinished()) {
        ShowFinished();
        return;
    }
    SetBars(_progress->CalculateBattlePassProgress(), _battlePass->CalculateCurrentStageProgress());
    const auto saved = _battlePass->SavedInfo();
    // A pass that is no longer available but is still active in the save shows a full season bar,
    // replacing the value set just above; the stage bar keeps its real progress.
    if (!_battlePass->IsBattlePassAvailable() && saved->IsBattlePassActive) {
        SetHeader("LIVE");
        SetBars(1.0f, _battlePass->CalculateCurrentStageProgress());
        return;
    }
    const auto& config = _configs->Config();
    // With CurrentStageIndex 7 and 30 entries in Info the header reads "7/30"; without a config it
    // reads "7/0".
    SetHeader(std::to_string(saved->CurrentStageIndex) + "/" + std::to_string(config ? config->Info.size() : 0));
}

void HomeWindowBattlePassButton::OnDestroyed() {
    _signals.Clear();
    HomeWindowEventButtonView::OnDestroyed();
}

// The result also tells HomeWindow whether the feature is open: false puts this button on the list
// handed to the unlock notices.
Task<bool> HomeWindowBattlePassButton::ShowButtonIfNecessary() {
    const bool available = HasBattlePass() && _battlePass->IsBattlePassAvailable();
    SetButtonShown(available);
    EnableLockStateArtifacts(false);
    if (available) ButtonOf().SetInteractable(true);
    co_return available;
}

void HomeWindowBattlePassButton::UpdateCounterView() {
    if (!HasBattlePass() || !_battlePass->IsBattlePassAvailable()) return;
    // Counts variations, not rewards: one variation with three unclaimed rewards adds 1. When the
    // pass is unavailable the early return leaves the counter as it was.
    ShowCounter(static_cast<int>(_variations->GetAllVariationsWithUnclaimedRewards().size()));
}

void HomeWindowBattlePassButton::OpenWindowButton() { Detach(_windows->CreateWindow<BattlePassWindow>()); }

}  // namespace plumerin
