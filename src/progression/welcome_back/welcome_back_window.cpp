/*
 * Shows the gift's rewards and runs the claim. Opening hides the reward views and switches back on
 * those that match a configured reward; the claim later reads that same active state to decide
 * which views send out a flight. What is paid comes from the provider's configuration and not from
 * the views, so the display can't change the gift.
 */
#include "progression/welcome_back/welcome_back_window.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"

#include <cmath>

namespace plumerin {

void RegisterWelcomeBackComponents(ComponentRegistry& registry) {
    registry.Register<WelcomeBackWindow>("WelcomeBackWindow");
    registry.Register<RewardItemView>("RewardItemView");
    registry.Register<RewardLivesItemView>("RewardLivesItemView");
}

void RewardItemView::Load(const TemplateAttributes& attributes) {
    _type = attributes.Enum("type", InventoryType::Coins);
    _amountPath = attributes.Required("amount");
}

// The label is looked up on each call, by a path relative to this view's own object, so no
// reference to it is kept.
Label& RewardItemView::AmountLabel() const { return Require<Label>(Object(), _amountPath); }

void RewardItemView::Initialize(const Reward& reward) {
    Object().SetActive(true);
    AmountLabel().SetText(std::to_string(reward.Amount));
}

// 90 minutes are 1.5 hours and show "2h"; 29 minutes are about 0.48 and show "0h".
std::string LivesHoursText(std::int32_t minutes) {
    return Format("{0:N0}h", static_cast<long long>(std::llround(static_cast<double>(minutes) / 60.0)));
}

// The base call switches the view on and writes the raw minutes; the second SetText replaces them
// with hours.
void RewardLivesItemView::Initialize(const Reward& reward) {
    RewardItemView::Initialize(reward);
    AmountLabel().SetText(LivesHoursText(reward.Amount));
}

void WelcomeBackWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _backgroundPath = attributes.Required("background");
    _itemPaths = attributes.Paths("items");
    _claimPath = attributes.Required("claim");
    _claimDuration = attributes.Float("claimDuration", _claimDuration);
}

void WelcomeBackWindow::OnCreated() {
    // The connection is kept in a member because the handler captures this window.
    _claim = Require<Button>(Object(), _claimPath).Clicked.Connect([this] { Claim(); });
}

// Two rewards of one kind fill the same view, the later amount showing; a kind without a view is paid unseen.
Task<void> WelcomeBackWindow::OnWindowOpened() {
    std::vector<RewardItemView*> views;
    for (const auto& path : _itemPaths) {
        views.push_back(&Require<RewardItemView>(Object(), path));
        views.back()->Object().SetActive(false);
    }
    // Without parameters the views stay hidden, and a claim then has no flights to wait for.
    if (const auto& config = WindowParameters())
        for (const auto& reward : config->Rewards)
            for (auto* view : views)
                if (view->Type() == reward.Type) {
                    view->Initialize(reward);
                    // Stops at the first view of the kind, in the order of the item paths, so a
                    // second view of that kind stays hidden.
                    break;
                }
    return UIWindow::OnWindowOpened();
}

void WelcomeBackWindow::Claim() {
    // The flag is set before the sequence starts and is not reset, so a tap during the flights
    // can't start a second payment.
    if (_isFinished) return;
    _isFinished = true;
    Detach(ClaimSequence());
}

// The flights run first and the gift is paid after them; only the claim pays, so a window closed otherwise pays
// nothing and the gift stays due.
Task<void> WelcomeBackWindow::ClaimSequence() {
    // The fade may still be running when the window is gone, so its callbacks hold a handle and
    // test it instead of capturing the image.
    const Handle<Component> background(&Require<Image>(Object(), _backgroundPath));
    _tweens
        ->Fade([background] { return background ? static_cast<Image&>(*background).Color.a : 0.0f; },
               [background](const float& alpha) {
                   if (background) static_cast<Image&>(*background).Color.a = alpha;
               },
               0.0f, _claimDuration)
        .SetEase(Ease::OutCubic);
    // The flights are requested before the content is hidden below: after that the views would no
    // longer count as active and would be skipped.
    std::vector<Task<void>> flights;
    for (const auto& path : _itemPaths) {
        auto& view = Require<RewardItemView>(Object(), path);
        if (!view.IsActiveAndEnabled()) continue;
        const auto centre = Require<RectTransform>(view.Object(), "").Rect().Center();
        // Infinite lives use the effect named Lives; other kinds use the name of their enum value.
        const auto id = view.Type() == InventoryType::InfinityLives ? std::string("Lives") : EnumName(view.Type());
        flights.push_back(_effects->PlayEffect(id, std::make_shared<ParticleViewOptions>(glm::vec3(centre, 0.0f))));
    }
    if (auto* content = SafeAreaRectTransform()) content->Object().SetActive(false);
    // Copied before the first wait, so that paying does not depend on a member of a window that
    // may be destroyed meanwhile.
    auto* provider = _provider;
    for (auto& flight : flights) {
        // The catch sits inside the loop so that one cancelled flight does not end the wait for
        // the others.
        try {
            co_await std::move(flight);
        } catch (const OperationCancelled&) {
            LogDebug("A gift's flight was cut short; the gift is still paid");
        }
    }
    provider->ApplyReward();
    if (!IsDestroyed()) InnerClose();
}

}  // namespace plumerin
