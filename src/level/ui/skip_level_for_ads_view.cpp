/*
 * Shows a skip button according to an awaited answer, and runs a confirm panel that disables input
 * actions while it is open. _panelOpen pairs each disable with one enable, on closing or on
 * destruction, and _watching locks the panel while an ad is awaited. The coroutines can outlast
 * the view, so each tests a handle to it after waiting and before touching members.
 */
#include "level/ui/skip_level_for_ads_view.h"

#include "contracts/level/game_window.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "ui/controls/loading_button.h"
#include "ui/input/input_provider.h"
#include "ui/windows/ui_window_animator.h"

namespace plumerin {

void SkipLevelForAdsView::Load(const TemplateAttributes& attributes) {
    _skipButtonPath = attributes.String("skipButton", "SkipButton");
    _panelPath = attributes.String("panel", "Panel");
    _watchButtonPath = attributes.String("watchButton", "Panel/Frame/Content/Watch");
    _closeButtonPath = attributes.String("closeButton", "Panel/Frame/Close");
    _openAnimatorPath = attributes.String("openAnimator", "Panel/Animators/Open");
    _closeAnimatorPath = attributes.String("closeAnimator", "Panel/Animators/Close");
}

void SkipLevelForAdsView::Construct(IInputProvider& input, ISkipLevelForAdsController& controller) {
    _input = &input;
    _controller = &controller;
}

SceneObject& SkipLevelForAdsView::Panel() const { return RequireNode(Object(), _panelPath); }

void SkipLevelForAdsView::OnCreated() {
    _buttons.Add(Require<Button>(Object(), _skipButtonPath).Clicked.Connect([this] { OpenPanel(); }));
    _buttons.Add(Require<Button>(Object(), _watchButtonPath).Clicked.Connect([this] { Detach(WatchAd()); }));
    _buttons.Add(Require<Button>(Object(), _closeButtonPath).Clicked.Connect([this] { ClosePanel(); }));
    // The button stays hidden until EnableSkipIfAllowed receives a true answer.
    RequireNode(Object(), _skipButtonPath).SetActive(false);
    Panel().SetActive(false);
}

void SkipLevelForAdsView::OnDestroyed() {
    _buttons.Clear();
    if (_panelOpen) _input->EnableInputActions();
    _panelOpen = false;
}

Task<void> SkipLevelForAdsView::EnableSkipIfAllowed() {
    const Handle<SkipLevelForAdsView> self(this);
    const bool allowed = co_await _controller->IsSkipLevelForAdsAvailable();
    if (self && !IsDestroyed()) RequireNode(Object(), _skipButtonPath).SetActive(allowed);
}

void SkipLevelForAdsView::OpenPanel() {
    // A second opening would disable input actions again, while closing enables them just once.
    if (_panelOpen) return;
    _panelOpen = true;
    auto& panel = Panel();
    panel.SetActive(true);
    // ClosePanel turned this off, so a reopened panel needs it back to receive presses.
    Require<CanvasGroup>(panel, "").BlocksRaycasts = true;
    Detach(Require<UIWindowAnimator>(Object(), _openAnimatorPath).Animate());
    _input->DisableInputActions();
}

void SkipLevelForAdsView::ClosePanel() {
    // While the ad runs the panel answers nothing: a late success must find it as the ad left it.
    if (!_panelOpen || _watching) return;
    _panelOpen = false;
    // Presses stop reaching the panel at once, though it stays active until its close animation
    // ends.
    Require<CanvasGroup>(Panel(), "").BlocksRaycasts = false;
    Detach(HideWhenClosed(Require<UIWindowAnimator>(Object(), _closeAnimatorPath)));
    _input->EnableInputActions();
}

Task<void> SkipLevelForAdsView::HideWhenClosed(UIWindowAnimator& close) {
    const Handle<SkipLevelForAdsView> self(this);
    co_await close.Animate();
    // The panel may have been opened again during the animation; hiding it now would remove an
    // open panel.
    if (self && !IsDestroyed() && !_panelOpen) Panel().SetActive(false);
}

Task<void> SkipLevelForAdsView::WatchAd() {
    if (_watching) co_return;
    // Set before the first wait, so a second press on the watch button returns at the check above.
    _watching = true;
    const Handle<SkipLevelForAdsView> self(this);
    auto& group = Require<CanvasGroup>(Panel(), "");
    group.Interactable = false;
    Require<LoadingButton>(Object(), _watchButtonPath).SetLoading(true);
    const bool skipped = co_await _controller->WatchAdsAndSkipLevel();
    if (!self || IsDestroyed()) co_return;
    // Cleared before ClosePanel, which returns early while it is set. If the level was not
    // skipped, the panel stays open and answers presses again.
    _watching = false;
    Require<CanvasGroup>(Panel(), "").Interactable = true;
    Require<LoadingButton>(Object(), _watchButtonPath).SetLoading(false);
    if (skipped) ClosePanel();
}

}  // namespace plumerin
