/*
 * Draws the lives window from the current lives data and handles its purchase, its reminder offer
 * and its closing. SetupView picks the state and EnableView applies it; both run on opening and
 * again on each lives update, so the actions change the data through the lives service and leave
 * the redraw to that update. CloseWindow may put the offer in the way, while InnerClose skips it.
 * The action at the end opens the window from the home sequence.
 */
#include "home/lives/lives_window.h"

#include "core/notifications/notifications_manager.h"
#include "economy/lives/lives_config.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/component_registry.h"
#include "home/top_panel/top_panel_config.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {
namespace {

// The window's parts are looked up by these strings, so a node renamed or moved in the layout has
// to be changed here too. Timer and Buy lie under Refill and disappear with it.
constexpr std::string_view ViewsArea = "SafeArea/Popup/Frame";
constexpr std::string_view Header = "SafeArea/Popup/Frame/Title";
constexpr std::string_view LivesRow = "SafeArea/Popup/Frame/Content/Lives";
constexpr std::string_view Views = "SafeArea/Popup/Frame/Content/Views";
constexpr std::string_view Refill = "SafeArea/Popup/Frame/Content/Refill";
constexpr std::string_view RefillTimer = "SafeArea/Popup/Frame/Content/Refill/Timer";
constexpr std::string_view Buy = "SafeArea/Popup/Frame/Content/Refill/Buy";
constexpr std::string_view InfiniteTimer = "SafeArea/Popup/Frame/Content/Views/Infinite/Timer";
constexpr std::string_view Glow = "SafeArea/Glow";
constexpr std::string_view Offer = "SafeArea/Offer";

}  // namespace

void LiveIcon::Load(const TemplateAttributes& attributes) {
    _fullPath = attributes.Required("full");
    _emptyPath = attributes.Required("empty");
}

void LiveIcon::SetFilled(bool filled) {
    RequireNode(Object(), _fullPath).SetActive(filled);
    RequireNode(Object(), _emptyPath).SetActive(!filled);
}

void LivesHolder::SetLives(int count) {
    // With five icons and a count of 3, indexes 0 to 2 are filled and 3 and 4 emptied. A count
    // above the number of icons fills them all. The index is cast to int because in an unsigned
    // comparison a negative count would turn into a huge one.
    for (std::size_t i = 0; i < _iconPaths.size(); ++i)
        Require<LiveIcon>(Object(), _iconPaths[i]).SetFilled(static_cast<int>(i) < count);
}

void LivesWindow::Construct(ILivesDataHandler& lives, LivesConfig& livesConfig, LivesWindowConfig& windowConfig,
                            IUIEffectsProvider& effects, INotificationsManager& notifications, WallClock& clock) {
    _lives = &lives;
    _livesConfig = &livesConfig;
    _windowConfig = &windowConfig;
    _effects = &effects;
    _notifications = &notifications;
    _clock = &clock;
}

SceneObject& LivesWindow::Part(std::string_view path) const { return RequireNode(Object(), path); }

// The window follows every change of lives while it is open.
Task<void> LivesWindow::OnWindowOpened() {
    SetupView();
    _connections.Add(_lives->LivesUpdated([this] { SetupView(); }));
    _connections.Add(Require<Button>(Object(), Buy).Clicked.Connect([this] { TryToBuyLives(); }));
    _connections.Add(
        Require<Button>(Object(), "SafeArea/Popup/Frame/Close").Clicked.Connect([this] { CloseWindow(); }));
    _connections.Add(Require<Button>(Object(), "SafeArea/Offer/Body/TurnOn").Clicked.Connect([this] {
        TurnOnNotificationAccepted();
    }));
    // Closing the offer gives the same refill as accepting it; only the change to the notification
    // setting is left out.
    _connections.Add(Require<Button>(Object(), "SafeArea/Offer/Popup/Frame/Close").Clicked.Connect([this] {
        GiveNotificationRewardsAndClose();
    }));
    return UIWindow::OnWindowOpened();
}

Task<void> LivesWindow::OnWindowClosed() {
    // The callbacks hold this, so they are dropped first. Cancelling the effect then keeps its
    // coroutine from touching the glow after the window has closed.
    _connections.Clear();
    if (_effect) _effect->Cancel();
    return UIWindow::OnWindowClosed();
}

void LivesWindow::SetupView() {
    const auto now = _clock->UtcNow();
    const auto& data = _lives->LivesData();
    const int max = _lives->MaxLives();
    // The refill block is hidden up front, and only the branch for missing lives shows it again,
    // so a redraw cannot leave it over from an earlier state.
    Part(Refill).SetActive(false);
    // Unlimited lives are tested before the count, so they win even when hearts are missing. An
    // end time equal to now counts as over.
    if (data.InfiniteLivesEndTime && *data.InfiniteLivesEndTime > now) {
        EnableView(LivesWindowViewType::InfiniteLivesActive);
        Require<TextTimer>(Object(), InfiniteTimer).SetTime(*data.InfiniteLivesEndTime - now);
        return;
    }
    if (data.Lives < max) {
        EnableView(data.Lives > 0 ? LivesWindowViewType::LivesRegenerating : LivesWindowViewType::LivesEmpty);
        Part(Refill).SetActive(true);
        // The next life is due one refill interval after the last one: with an interval of 1800
        // seconds and a refill 10 minutes ago, the timer starts at 20 minutes.
        Require<TextTimer>(Object(), RefillTimer)
            .SetTime(data.LastLifeRefillTime + TimeSpan::FromSeconds(_livesConfig->LifeRefillTimeSeconds) - now);
        // The offer covers all missing lives at once: with a maximum of 5, 2 lives left and a cost
        // of 100, it shows 300 and "+3". The cost is widened to 64 bits before the multiplication,
        // so the product does not overflow an int.
        const int missing = max - data.Lives;
        Require<Label>(Object(), std::string(Buy) + "/Content/Cost/Value")
            .SetText(std::to_string(static_cast<std::int64_t>(_livesConfig->LivesCost) * missing));
        Require<Label>(Object(), std::string(Buy) + "/Content/Amount/Value").SetText(Format("+{0}", missing));
        return;
    }
    EnableView(LivesWindowViewType::LivesFull);
    // This must follow EnableView, which shows the header whenever the configuration has a text
    // for the state.
    Part(Header).SetActive(false);
}

void LivesWindow::EnableView(LivesWindowViewType type) {
    const auto* parameter = _windowConfig->GetLivesWindowParameter(type);
    bool shown = false;
    for (auto* view : Part(Views).GetComponentsInChildren<LivesWindowView>(true)) {
        // Only the first view of the wanted type is shown. All others are switched off, including
        // a second one of the same type.
        const bool show = !shown && view->ViewType == type;
        view->Object().SetActive(show);
        shown = shown || show;
    }
    const bool infinite = type == LivesWindowViewType::InfiniteLivesActive;
    Part(LivesRow).SetActive(!infinite);
    if (!infinite) Require<LivesHolder>(Object(), LivesRow).SetLives(_lives->LivesData().Lives);
    // A state without a configured entry gets an empty text, which hides the header, and the frame
    // below keeps the height it had.
    const std::string header = parameter ? parameter->HeaderText : std::string();
    Part(Header).SetActive(!header.empty());
    Require<Label>(Object(), Header).SetText(header);
    if (parameter) {
        auto& area = Require<RectTransform>(Object(), ViewsArea);
        area.SetSize(1, parameter->WindowHeight);
    }
}

// A refused purchase changes nothing and closes; a done one redraws through the lives update and flies the hearts
// to the top panel.
void LivesWindow::TryToBuyLives() {
    if (!_lives->TryToBuyLives()) {
        // Closes directly, so a refused purchase does not lead to the reminder offer that
        // CloseWindow may show.
        InnerClose();
        return;
    }
    // A second purchase cancels the token of the first run before a new source replaces it.
    // Otherwise the first run, on finishing, would switch off the glow that the second still
    // needs.
    if (_effect) _effect->Cancel();
    _effect.emplace();
    Detach(PlayGetLivesEffect(_effect->Token()));
}

// The flight itself is never cancelled; a close only stops the wait for it.
Task<void> LivesWindow::PlayGetLivesEffect(CancellationToken token) {
    Part(Glow).SetActive(true);
    const auto center = Require<RectTransform>(Object(), "SafeArea").Rect().Center();
    co_await _effects->PlayEffect(std::string(EnumName(TopPanelElementType::Lives)),
                                  std::make_shared<ParticleViewOptions>(glm::vec3(center, 0.0f)));
    // By now the window may have closed or a newer purchase may own the glow, so a cancelled run
    // leaves without touching it.
    if (token.IsCancelled()) co_return;
    Part(Glow).SetActive(false);
}

// Unlimited lives leave the window too: the refill offer would end them.
void LivesWindow::CloseWindow() {
    const auto& data = _lives->LivesData();
    // Any one of the three is enough to close at once. The offer appears only with zero lives, no
    // unlimited lives and the reward not yet claimed.
    if (data.NotificationRewardClaimed || data.Lives > 0 || _lives->HasInfiniteLives()) {
        InnerClose();
        return;
    }
    Part(Offer).SetActive(true);
}

void LivesWindow::TurnOnNotificationAccepted() {
    // The setting is changed first because the next call gives the reward and closes the window.
    _notifications->ChangeNotificationStatus(NotificationType::LivesFull, true);
    GiveNotificationRewardsAndClose();
}

// The lives service saves the claimed flag with the refill.
void LivesWindow::GiveNotificationRewardsAndClose() {
    Part(Offer).SetActive(false);
    // Set before the refill so that the save made there includes it; once set, CloseWindow no
    // longer shows the offer.
    _lives->LivesData().NotificationRewardClaimed = true;
    _lives->RestoreInitialLives();
    InnerClose();
}

bool OpenLivesWindowActionByPriority::CanBeTriggered() { return !_lives.HasLife(); }

// The unnamed flag is ignored: a first start is treated like any other. The task ends only after
// the second wait, so a sequence that awaits it is held while the window is open.
Task<void> OpenLivesWindowActionByPriority::TriggerAction(bool) {
    const auto window = co_await _windows.CreateWindow<LivesWindow>();
    co_await window->AwaitWindowClosed();
}

}  // namespace plumerin
