// A horizontal pager that glides to whole pages after a swipe, and the dots that show the current page.
#pragma once

#include "engine/gui/pointer_target.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>
#include <vector>

namespace plumerin {

class Image;
class ScrollView;

// Sits on its scroll view's object, listed before it, and hands every drag on to it.
class PageSwipeController : public Component, public DragTarget {
public:
    // `threshold`: the share of the screen width a drag must cover to turn the page; `speed`: how fast the view
    // glides, per second.
    void Load(const TemplateAttributes& attributes);

    void OnBeginDrag(const PointerInfo& pointer) override;
    void OnDrag(const PointerInfo& pointer) override;
    void OnEndDrag(const PointerInfo& pointer) override;
    int CurrentBundleIndex() const { return _currentBundleIndex; }
    bool IsSwiping() const { return _isSwiping; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate(float deltaSeconds) override;
    // The glide has reached its page.
    virtual void FinishedSwiping() {}
    void SetTotalBundleCount(int count) { _totalBundleCount = count; }
    void SetCurrentBundleIndex(int index) { _currentBundleIndex = index; }

private:
    float Position() const;
    void SetPosition(float position);
    float ScreenWidth() const;

    ScrollView* _scrollRect = nullptr;
    float _swipeThreshold = 0.2f;
    float _swipeSpeed = 14.0f;
    int _totalBundleCount = 0;
    float _targetHorizontalPosition = 0.0f;
    bool _isSwiping = false;
    int _currentBundleIndex = 0;
};

class PaginationDot : public Component {
public:
    // `active`, `inactive`: the paths of the two images.
    void Load(const TemplateAttributes& attributes);
    void SetActive(bool isActive);

private:
    std::string _activeImage;
    std::string _inactiveImage;
};

// The dots are the PaginationDot components below it, in page order.
class PaginationDotsController : public Component {
public:
    void SetDotsCount(int count);
    void SetCurrentPage(int currentPage);

private:
    std::vector<PaginationDot*> Dots() const;
};

}  // namespace plumerin
