/*
 * Passes drags to the scroll view, picks a target page when the drag ends and glides there over
 * the following updates. OnEndDrag sets the target and the swiping flag, and OnUpdate moves only
 * while that flag is set, clearing it on arrival. Positions are normalized, so page i of n sits at
 * i / (n - 1). The dot classes hold no page state of their own and show whatever count and page
 * they are given.
 */
#include "ui/controls/page_swipe_controller.h"

#include "engine/gui/canvas.h"
#include "engine/gui/image.h"
#include "engine/gui/scroll_view.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace plumerin {

void PageSwipeController::Load(const TemplateAttributes& attributes) {
    _swipeThreshold = attributes.Float("threshold", _swipeThreshold);
    _swipeSpeed = attributes.Float("speed", _swipeSpeed);
    _totalBundleCount = attributes.Int("pages", _totalBundleCount);
}

void PageSwipeController::OnCreated() {
    _scrollRect = &Require<ScrollView>(Object(), "");
    SetUpdating(true);
}

void PageSwipeController::OnStart() { _targetHorizontalPosition = Position(); }

float PageSwipeController::Position() const { return _scrollRect->NormalizedPosition().x; }

void PageSwipeController::SetPosition(float position) {
    _scrollRect->SetNormalizedPosition({position, _scrollRect->NormalizedPosition().y});
}

float PageSwipeController::ScreenWidth() const {
    const auto* canvas = Object().GetComponentInParent<Canvas>();
    return canvas ? canvas->Screen().Visible.x : 0.0f;
}

void PageSwipeController::OnBeginDrag(const PointerInfo& pointer) {
    // A new drag cancels the glide; otherwise OnUpdate would pull the view away from the finger.
    _isSwiping = false;
    _scrollRect->OnBeginDrag(pointer);
}

void PageSwipeController::OnDrag(const PointerInfo& pointer) { _scrollRect->OnDrag(pointer); }

void PageSwipeController::OnEndDrag(const PointerInfo& pointer) {
    // The scroll view finishes its own drag first, so the position read below is the one the drag
    // ended at. With 4 pages, position 0.4 gives 1.2 and so page 1.
    _scrollRect->OnEndDrag(pointer);
    const int n = _totalBundleCount;
    // Halves go to the even page, as the platform's rounding does.
    const int nearest = static_cast<int>(std::nearbyint(Position() * static_cast<float>(n - 1)));
    // Positive when the finger moved left, which leads to the next page.
    const float d = pointer.PressPosition.x - pointer.Position.x;
    int target = nearest;
    const float width = ScreenWidth();
    // With the default threshold of 0.2, a screen 540 wide needs a drag of 108. Without a canvas
    // the width is 0 and the nearest page is kept.
    if (width > 0.0f && std::abs(d) / width >= _swipeThreshold) {
        if (d > 0.0f && nearest < n - 1)
            target = nearest + 1;
        else if (d < 0.0f && nearest > 0)
            target = nearest - 1;
    }
    _currentBundleIndex = target;
    // With one page this is 0/0; the glide never runs then, so the value is never used.
    _targetHorizontalPosition = static_cast<float>(target) / static_cast<float>(n - 1);
    _isSwiping = true;
}

void PageSwipeController::OnUpdate(float deltaSeconds) {
    if (_totalBundleCount <= 1 || !_isSwiping) return;
    const float position = Position();
    // Each update covers a share of what is left: speed 14 at 1/60 second moves about 23 percent.
    // The clamp stops a long frame from overshooting the page.
    const float next =
        position + (_targetHorizontalPosition - position) * std::clamp(_swipeSpeed * deltaSeconds, 0.0f, 1.0f);
    SetPosition(next);
    if (std::abs(next - _targetHorizontalPosition) >= 0.001f) return;
    // The shrinking steps would only creep towards the target, so the last 0.001 is closed in one
    // jump.
    SetPosition(_targetHorizontalPosition);
    // Cleared before the hook, so an override that asks IsSwiping gets false.
    _isSwiping = false;
    FinishedSwiping();
}

void PaginationDot::Load(const TemplateAttributes& attributes) {
    _activeImage = attributes.Required("active");
    _inactiveImage = attributes.Required("inactive");
}

void PaginationDot::SetActive(bool isActive) {
    RequireNode(Object(), _activeImage).SetActive(isActive);
    RequireNode(Object(), _inactiveImage).SetActive(!isActive);
}

std::vector<PaginationDot*> PaginationDotsController::Dots() const {
    // Dots that SetDotsCount switched off must stay in this list, or a larger count could not
    // bring them back.
    return Object().GetComponentsInChildren<PaginationDot>(true);
}

void PaginationDotsController::SetDotsCount(int count) {
    const auto dots = Dots();
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) dots[i]->Object().SetActive(i < count);
}

void PaginationDotsController::SetCurrentPage(int currentPage) {
    const auto dots = Dots();
    // A page outside the list leaves every dot showing its inactive image.
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) dots[i]->SetActive(i == currentPage);
}

}  // namespace plumerin
