/*
 * Gives the debug pages their controls: buttons, switches, fields and dropdowns that call straight
 * into the game's services. `DebugControlsView` sets the common course: at the first enabling a
 * page fills its controls from the services, and at each enabling it connects its handlers, which
 * `_controls` holds. Handlers read fields and dropdowns at the moment of the click, so no typed
 * value is kept in the page. Completing a coloring location is the exception to the page's
 * lifetime: it runs as a free coroutine that can outlast the page.
 */
#include "home/debug_panel/debug_views.h"

#include "coloring/config/coloring_config.h"
#include "coloring/flow/coloring_signals.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/scene/colorable_location.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/spending/coins_spending.h"
#include "contracts/ads/ad_handlers.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/level_flow.h"
#include "contracts/progression/battle_pass.h"
#include "core/configs/remote/remote_config_suffix_handler.h"
#include "core/haptics/vibrations_player.h"
#include "core/sounds/saveable_setting_state_handler.h"
#include "core/sounds/sounds_player.h"
#include "core/time/real_time_provider.h"
#include "core/tools/account_deletion.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/leagues/tournament_service.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/button.h"
#include "engine/gui/dropdown.h"
#include "engine/gui/input_field.h"
#include "engine/gui/toggle.h"
#include "engine/scene/component_registry.h"
#include "level/data/level_data_handler.h"
#include "progression/battle_pass/battle_pass_window.h"
#include "ui/windows/ui_blocker.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>
#include <charconv>

namespace plumerin {
namespace {

// The names of an enumeration in the order of their values.
template <class E>
std::vector<std::string> NamesByValue() {
    // Sorted by number so that the dropdown's order follows the values; option 0 is then the
    // lowest one, not the first declared.
    auto values = std::vector(EnumValues<E>().begin(), EnumValues<E>().end());
    std::ranges::sort(values, {}, [](E value) { return static_cast<int>(value); });
    std::vector<std::string> names;
    names.reserve(values.size());
    for (const auto value : values) names.push_back(EnumName(value));
    return names;
}

// Goes by the option's text rather than its index, so the list may be in any order or hold only
// some of the names. Empty both when the index is outside the list, such as 3 with three options,
// and when the text names no value of the enumeration.
template <class E>
std::optional<E> ChosenEnum(const Dropdown& choice) {
    const auto& options = choice.Options();
    if (choice.Value() < 0 || choice.Value() >= static_cast<int>(options.size())) return std::nullopt;
    return ParseEnum<E>(options[static_cast<std::size_t>(choice.Value())]);
}

}  // namespace

// Accepts a whole decimal integer and nothing else: " +12 " gives 12 and "-3" gives -3, while
// "12a", an empty text and 2147483648, one above the range of a 32-bit int, give nothing.
std::optional<int> ParseDebugInteger(std::string_view text) {
    std::string digits(TrimAscii(text));
    // `std::from_chars` does not accept a leading plus, so it is removed first.
    if (digits.starts_with('+')) digits.erase(0, 1);
    int value = 0;
    const char* end = digits.c_str() + digits.size();
    const auto [stop, error] = std::from_chars(digits.c_str(), end, value);
    // A stop before the end means trailing characters, which `std::from_chars` itself does not
    // report as an error.
    if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void DebugControlsView::OnEnabled() {
    DebugView::OnEnabled();
    // `std::exchange` sets the flag and returns the old one, so the filling runs at the first
    // enabling only and what the user has changed since is kept. It comes before the binding so
    // that setting a starting value does not run the page's own handlers.
    if (!std::exchange(_seenActive, true)) OnFirstActive();
    BindControls();
}

// The connection is handed to `_controls` along with those of the other helpers, so a page needs
// no connection field of its own.
void DebugControlsView::OnClick(std::string_view button, std::function<void()> action) {
    _controls.Add(Require<Button>(Object(), button).Clicked.Connect(std::move(action)));
}

void DebugControlsView::OnSwitch(std::string_view toggle, std::function<void(bool)> action) {
    _controls.Add(Switch(toggle).Changed.Connect(std::move(action)));
}

void DebugControlsView::OnChoice(std::string_view dropdown, std::function<void(int)> action) {
    _controls.Add(Choice(dropdown).Changed.Connect(std::move(action)));
}

Toggle& DebugControlsView::Switch(std::string_view path) const { return Require<Toggle>(Object(), path); }
InputField& DebugControlsView::Field(std::string_view path) const { return Require<InputField>(Object(), path); }
Dropdown& DebugControlsView::Choice(std::string_view path) const { return Require<Dropdown>(Object(), path); }

// Starts from the applier's value and not from the button, which may no longer exist.
void DebugButtonVisibilityDebugView::OnFirstActive() { Switch("Row/Toggle").SetOn(_visibility->ValueToApply()); }

// The game carries no log console of its own, so the switch reaches the debug button alone.
void DebugButtonVisibilityDebugView::BindControls() {
    OnSwitch("Row/Toggle", [this](bool visible) { _visibility->SetValue(visible); });
}

// The quit switch is read inside each handler, so its state at the click counts, not its state
// when the page was bound.
void SavedAppInfoDebugView::BindControls() {
    OnClick("Buttons/DeletePrefs", [this] { DeleteAllPreferences(QuitAfter()); });
    OnClick("Buttons/ClearSaves", [this] { ClearPersistentSaves(QuitAfter()); });
    OnClick("Buttons/ResetAll", [this] { ResetAllSaves(QuitAfter()); });
}

bool SavedAppInfoDebugView::QuitAfter() const { return Switch("Quit/Toggle").IsOn(); }

void SavedAppInfoDebugView::Finish(bool quit) {
    if (quit) _deletion->TriggerApplicationQuitting();
}

// Deletes the preferences alone; the persistent saves are left to the other two buttons.
void SavedAppInfoDebugView::DeleteAllPreferences(bool quit) {
    _deletion->DeleteAllPreferences();
    Finish(quit);
}

// Without the quit the running game saves its records again as it goes on.
void SavedAppInfoDebugView::ClearPersistentSaves(bool quit) {
    if (quit) _deletion->StopWrites();
    // A failed clearing is only logged, and a requested quit still follows.
    if (auto cleared = _deletion->ClearPersistentSaves(); !cleared) LogError(cleared.Error());
    Finish(quit);
}

void SavedAppInfoDebugView::ResetAllSaves(bool quit) {
    // Stopped before anything is deleted, so that the game cannot write its records back between
    // the clearing and the quit. Without a quit the writes go on, since the game still needs them.
    if (quit) _deletion->StopWrites();
    _deletion->DeleteAllPreferences();
    if (auto cleared = _deletion->ClearPersistentSaves(); !cleared) LogError(cleared.Error());
    Finish(quit);
}

void SoundsAndVibrationsDebugView::Construct(SoundsAvailabilityHandler& sounds,
                                             VibrationsAvailabilityHandler& vibrations,
                                             IVibrationsPlayer& vibrationsPlayer, ISoundsPlayer& player) {
    _sounds = &sounds;
    _vibrations = &vibrations;
    _vibrationsPlayer = &vibrationsPlayer;
    _player = &player;
}

// Shows the stored settings, so the switches agree with the game before the first change is made.
void SoundsAndVibrationsDebugView::OnFirstActive() {
    Switch("Sound/Toggle").SetOn(_sounds->GetValue());
    Switch("Vibration/Toggle").SetOn(_vibrations->GetValue());
}

// The downloaded test sound is asked for as an MP3, as a server would name it; the game cooks every sound as Ogg
// Vorbis and carries no MP3 decoder, and the asset index finds the cooked clip by its stem.
void SoundsAndVibrationsDebugView::BindControls() {
    OnSwitch("Sound/Toggle", [this](bool on) { _sounds->SetValue(on); });
    OnSwitch("Vibration/Toggle", [this](bool on) { _vibrations->SetValue(on); });
    OnClick("Buttons/Heavy", [this] { _vibrationsPlayer->HeavyFeedback(); });
    // Playback is detached: the click returns without waiting for the sound and its result is not
    // looked at.
    OnClick("Buttons/Packed", [this] { Detach(_player->PlayShort(std::string(PackedSound))); });
    OnClick("Buttons/Downloaded", [this] { Detach(_player->PlayAudio(std::string(DownloadedSound), ".mp3", false)); });
}

void AdvertisementTestDebugView::Construct(IBannerAdsHandler& banner, IInterstitialAdsHandler& interstitial,
                                           IRewardedAdsHandler& rewarded) {
    _banner = &banner;
    _interstitial = &interstitial;
    _rewarded = &rewarded;
}

// The show buttons ask for a load and then for the show within the same click, without waiting in
// between, so what appears is up to the handler. The block button reaches the banner and the
// interstitial and leaves rewarded ads as they are.
void AdvertisementTestDebugView::BindControls() {
    OnClick("Buttons/Banner", [this] {
        _banner->LoadBannerAd();
        _banner->ShowBannerAd();
    });
    OnClick("Buttons/Interstitial", [this] {
        _interstitial->LoadInterstitialAd();
        _interstitial->TryShowInterstitialAd(0);
    });
    OnClick("Buttons2/Rewarded", [this] {
        _rewarded->LoadRewardedAd();
        Detach(_rewarded->ShowRewardedAd(0));
    });
    OnClick("Buttons2/Block", [this] {
        _banner->BlockBannerAd();
        _interstitial->BlockInterstitialAd();
    });
}

void InventoryDebugView::Construct(IInventoryController& inventory, ILivesDataHandler& lives) {
    _inventory = &inventory;
    _lives = &lives;
}

void InventoryDebugView::OnFirstActive() {
    auto& choice = Choice("Type");
    // The options must stand before an index is chosen, and `ChosenType` later turns the chosen
    // name back into a type.
    choice.SetOptions(NamesByValue<InventoryType>());
    choice.SetValue(0);
}

void InventoryDebugView::BindControls() {
    OnClick("Buttons/Add", [this] { Add(); });
    OnClick("Buttons/Reset", [this] { Reset(); });
    OnClick("Lives/AddLife", [this] { _lives->RefillLive(1); });
    // Unlimited lives are taken away as well as the count being reset, so that no unlimited time
    // is left over.
    OnClick("Lives/ResetLives", [this] {
        _lives->RemoveInfiniteLives();
        _lives->ResetLives();
    });
}

// Logs the outcome either way, so callers simply return when nothing comes back.
std::optional<InventoryType> InventoryDebugView::ChosenType() const {
    const auto type = ChosenEnum<InventoryType>(Choice("Type"));
    if (!type) {
        LogError("Invalid enum string.");
        return std::nullopt;
    }
    LogInfo("Parsed enum: " + EnumName(*type));
    return type;
}

// Unlimited lives are counted in minutes.
void InventoryDebugView::Add() {
    const auto type = ChosenType();
    if (!type) return;
    // Any integer that parses is passed on unchanged, zero and negative ones included; only text
    // that is no integer stops here.
    const auto amount = ParseDebugInteger(Field("Amount").Text());
    if (!amount) {
        LogInfo("Please enter an INT value.");
        return;
    }
    _inventory->IncreaseInventoryMember(*type, *amount);
}

void InventoryDebugView::Reset() {
    const auto type = ChosenType();
    if (!type) return;
    // Spends exactly what is held, so with 7 in stock it spends 7 through the usual spending path.
    _inventory->SpendInventoryMember(*type, _inventory->GetInventoryMemberCount(*type));
}

void BattlePassDebugView::BindControls() {
    OnClick("Buttons/Win", [this] { _battlePass->TryIncreaseResourceCount(); });
    OnClick("Buttons/Stage", [this] { CompleteStage(); });
    OnClick("Buttons/Open", [this] { Detach(_windows->CreateWindow<BattlePassWindow>()); });
}

void BattlePassDebugView::CompleteStage() {
    // The index is kept from before the loop, which ends as soon as the saved one differs from it.
    // With `Resources` 5 the loop makes at most six tries.
    const auto stage = _battlePass->SavedInfo()->CurrentStageIndex;
    const auto* config = _battlePass->GetConfigInfoForStage(stage);
    // No configuration for the current stage means there is nothing to complete.
    if (!config) return;
    // A stage needs at most its own levels; the bound keeps a season that has stopped counting from spinning.
    for (std::int32_t won = 0; won <= config->Resources && _battlePass->SavedInfo()->CurrentStageIndex == stage; ++won)
        _battlePass->TryIncreaseResourceCount();
}

void LeaguesDebugView::BindControls() {
    OnClick("Buttons/Report", [this] { _leagues->ReportScore(1); });
}

void LevelFlowDebugView::Construct(ILevelFlowController& flow, LevelDataHandler& levels) {
    _flow = &flow;
    _levels = &levels;
}

// Without a saved record the first level is assumed, since level indexes start at 1 here.
int LevelFlowDebugView::CurrentIndex() const {
    const auto* saved = _levels->SavedInfo();
    return saved ? saved->currentLevelIndex : 1;
}

// Written once; after that the field changes only through typing or the previous and next buttons.
void LevelFlowDebugView::OnFirstActive() { Field("Level").SetText(std::to_string(CurrentIndex())); }

void LevelFlowDebugView::BindControls() {
    OnClick("Signals/Fail", [this] { _flow->FireLevelFailingSignal(); });
    OnClick("Signals/Restart", [this] { _flow->FireLevelRestartingSignal(); });
    OnClick("Signals/Complete", [this] { _flow->FireLevelCompletingSignal(); });
    OnClick("Moves/Previous", [this] { Previous(); });
    OnClick("Moves/Move", [this] { MoveToTypedLevel(); });
    OnClick("Moves/Next", [this] { Next(); });
}

void LevelFlowDebugView::MoveToTypedLevel() {
    const auto index = ParseDebugInteger(Field("Level").Text());
    // Text that is no integer, or a level below 1, is ignored without a message and the current
    // level stays.
    if (!index || *index < 1) return;
    _levels->MoveToLevelWithIndex(*index);
}

// Counts from the saved level, not from the number in the field: at level 7 with 30 typed it moves
// to 6. At level 1 it stays at 1, though the move is still asked for.
void LevelFlowDebugView::Previous() {
    Field("Level").SetText(std::to_string(std::max(CurrentIndex() - 1, 1)));
    MoveToTypedLevel();
}

void LevelFlowDebugView::Next() {
    // Written to the field first, because `MoveToTypedLevel` reads its target from there; this
    // also keeps the display in step with the move.
    Field("Level").SetText(std::to_string(CurrentIndex() + 1));
    MoveToTypedLevel();
}

void LocationColoringCoinsDebugView::BindControls() {
    OnClick("Buttons/Reset", [this] { _coins->ResetLocationCoins(); });
    OnClick("Buttons/Add", [this] { Add(); });
}

void LocationColoringCoinsDebugView::Add() {
    // Text that is no integer adds nothing and gives no message.
    if (const auto amount = ParseDebugInteger(Field("Amount").Text())) _spending->AddCoins(*amount);
}

void LocationColoringDebugView::Construct(ILocationColoringCoinsSpendingHandler& spending,
                                          ILocationColoringProgressInfoHandler& progress,
                                          ICurrentColorableLocationInfoHandler& current,
                                          ColorableLocationsConfig& config, ColorableLocationViewProvider& views,
                                          UIBlocker& blocker, SignalBus& bus, FrameScheduler& scheduler) {
    _spending = &spending;
    _progress = &progress;
    _current = &current;
    _config = &config;
    _views = &views;
    _blocker = &blocker;
    _bus = &bus;
    _scheduler = &scheduler;
}

void LocationColoringDebugView::OnFirstActive() {
    // Placeholders are left out of the choice, so an index in the dropdown need not match the
    // index in the configuration; the jump therefore searches by ID.
    std::vector<std::string> ids;
    for (const auto& location : _config->Info.ColorableLocationConfigurations)
        if (!location.IsPlaceholder) ids.push_back(location.ID);
    auto& choice = Choice("Location");
    choice.SetOptions(std::move(ids));
    choice.SetValue(0);
    Switch("Speed/Toggle").SetOn(_spending->SavedInfo().DebugSpeedEnabled);
}

void LocationColoringDebugView::BindControls() {
    OnClick("Buttons/Jump", [this] { JumpToChosenLocation(); });
    OnClick("Buttons/Complete", [this] { CompleteCurrentLocation(); });
    OnSwitch("Speed/Toggle", [this](bool enabled) { SetDebugSpeed(enabled); });
}

void LocationColoringDebugView::SetDebugSpeed(bool enabled) {
    _spending->EnableColoringDebugSpeed(enabled);
    // The state is read back from the saved info, so the log shows what was stored and not merely
    // what was asked for.
    LogInfo("Using Debug Coloring Speed: " + std::string(BoolText(_spending->SavedInfo().DebugSpeedEnabled)));
}

// Brings progress to the point where the chosen location is next. With A, B and C configured,
// choosing C completes A and B and then makes C current; choosing A completes nothing. Progress
// already made in later locations is not taken back.
void LocationColoringDebugView::JumpToChosenLocation() {
    const auto& choice = Choice("Location");
    const auto& options = choice.Options();
    if (choice.Value() < 0 || choice.Value() >= static_cast<int>(options.size())) return;
    const auto id = options[static_cast<std::size_t>(choice.Value())];
    // Copied first: completing a location reads the list, which nothing here may change under the walk.
    std::vector<std::string> before;
    for (const auto& location : _config->Info.ColorableLocationConfigurations) {
        // Stops before the chosen location, which must itself stay open for coloring.
        if (location.ID == id) break;
        before.push_back(location.ID);
    }
    for (const auto& location : before) _progress->CompleteWholeLocation(location);
    // Set last, so the explicit choice has the final word after the completions.
    _current->SetColorableLocationExplicitly(id);
}

namespace {

// Gives the interface back when the run ends, also when the location or the scene goes first and ends its wait.
class UnblockOnExit {
public:
    explicit UnblockOnExit(Handle<UIBlocker> blocker) : _blocker(std::move(blocker)) {}
    // A copy would give the interface back a second time, and too early if it went first.
    UnblockOnExit(const UnblockOnExit&) = delete;
    UnblockOnExit& operator=(const UnblockOnExit&) = delete;
    ~UnblockOnExit() {
        // The blocker can be destroyed before the run ends, in which case there is nothing left to
        // give back.
        if (auto* blocker = _blocker.Get()) blocker->UnBlockUI();
    }

private:
    Handle<UIBlocker> _blocker;
};

// Lives apart from the page, which closes with the panel while the colouring goes on.
Task<void> CompleteCurrentLocationOverTheColouring(Handle<UIBlocker> blocker, SignalBus& bus, FrameScheduler& scheduler,
                                                   ColorableLocationViewProvider& views) {
    // Blocks before the signal is fired, so the user cannot act while the coloring starts.
    if (auto* held = blocker.Get()) held->BlockUI();
    // Made before the first wait, so that any way out from here on, a destroyed coroutine
    // included, runs the destructor. The bus, the scheduler and the views are held by reference
    // and have to outlive the run.
    const UnblockOnExit unblock(blocker);
    bus.Fire<StartCurrentColorableLocationEditionSignal>();
    // Dividing by 1000.0 turns milliseconds into seconds without integer truncation, so 1500 would
    // become 1.5.
    co_await scheduler.Delay(LocationColoringDebugView::CompletionDelayMilliseconds / 1000.0);
    // Looked up after the delay, because the signal starts the coloring that the view belongs to.
    // Without a view or a current location the run just ends and the interface comes back.
    auto* view = views.View();
    if (auto* location = view ? view->CurrentColorableLocation() : nullptr)
        co_await location->CompleteAllColorableObjects();
}

}  // namespace

void LocationColoringDebugView::CompleteCurrentLocation() {
    // Passes the services on instead of `this`, so nothing in the running task refers back to the
    // page.
    Detach(CompleteCurrentLocationOverTheColouring(Handle<UIBlocker>(_blocker), *_bus, *_scheduler, *_views));
}

void RemoteConfigDebugView::OnCreated() {
    DebugControlsView::OnCreated();
    auto& choice = Choice("Variant");
    // Matched by name, because this page does not fill the dropdown itself. A saved type that is
    // not among the options leaves the selection as it was.
    const auto saved = EnumName(_suffix->SavedInfo().RemoteConfigBuildConfigurationType);
    const auto& options = choice.Options();
    if (const auto it = std::ranges::find(options, saved); it != options.end())
        choice.SetValue(static_cast<int>(it - options.begin()));
}

void RemoteConfigDebugView::BindControls() {
    OnChoice("Variant", [this](int option) { Changed(option); });
}

// Ignores the index it is given and reads the dropdown again, so that `ChosenEnum` does the range
// check and the parsing in one place.
void RemoteConfigDebugView::Changed(int /*option*/) {
    const auto type = ChosenEnum<RemoteConfigBuildConfigurationTypes>(Choice("Variant"));
    if (!type) return;
    LogInfo(Format("Remote config type changed to {0}", EnumName(*type)));
    _suffix->SetRelevantConfigType(*type, true);
}

// Reads the saved setting, the same one that `EnableRealTime` is asked to change.
void TimeDebugView::OnFirstActive() { Switch("Row/Toggle").SetOn(_time->SavedInfo().UseRealTime); }

void TimeDebugView::BindControls() {
    OnSwitch("Row/Toggle", [this](bool on) { _time->EnableRealTime(on); });
}

// A page template can only name a class registered here, so a new page needs its line as well as
// its template. The shared base `DebugControlsView` is left out, as it is not a page of its own.
void RegisterDebugViewComponents(ComponentRegistry& registry) {
    registry.Register<DebugButtonVisibilityDebugView>("DebugButtonVisibilityDebugView");
    registry.Register<BattlePassDebugView>("BattlePassDebugView");
    registry.Register<SavedAppInfoDebugView>("SavedAppInfoDebugView");
    registry.Register<SoundsAndVibrationsDebugView>("SoundsAndVibrationsDebugView");
    registry.Register<AdvertisementTestDebugView>("AdvertisementTestDebugView");
    registry.Register<InventoryDebugView>("InventoryDebugView");
    registry.Register<LeaguesDebugView>("LeaguesDebugView");
    registry.Register<LevelFlowDebugView>("LevelFlowDebugView");
    registry.Register<LocationColoringCoinsDebugView>("LocationColoringCoinsDebugView");
    registry.Register<LocationColoringDebugView>("LocationColoringDebugView");
    registry.Register<RemoteConfigDebugView>("RemoteConfigDebugView");
    registry.Register<TimeDebugView>("TimeDebugView");
}

}  // namespace plumerin
