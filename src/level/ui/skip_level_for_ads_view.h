// The in-level offer to skip the level for a rewarded ad: a button that shows while the skip is allowed, and a
// confirm panel that holds the board still while it is open.
#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>

namespace plumerin {

class Button;
class CanvasGroup;
class IInputProvider;
class ISkipLevelForAdsController;
class LoadingButton;
class UIWindowAnimator;

class SkipLevelForAdsView final : public Component {
public:
    // Paths: `skipButton` ("SkipButton"), `panel` ("Panel", with its CanvasGroup), `watchButton`
    // ("Panel/Frame/Content/Watch", with its LoadingButton), `closeButton` ("Panel/Frame/Close"), `openAnimator`
    // ("Panel/Animators/Open"), `closeAnimator` ("Panel/Animators/Close").
    void Load(const TemplateAttributes& attributes);
    void Construct(IInputProvider& input, ISkipLevelForAdsController& controller);

    // Shows the skip button when the skip is allowed now; the last answer to arrive holds.
    Task<void> EnableSkipIfAllowed();
    void UpdateView() { Detach(EnableSkipIfAllowed()); }
    bool IsPanelOpen() const { return _panelOpen; }

protected:
    void OnCreated() override;
    // A panel destroyed open (a win arrived meanwhile) hands the board its input back.
    void OnDestroyed() override;

private:
    void OpenPanel();
    void ClosePanel();
    Task<void> HideWhenClosed(UIWindowAnimator& close);
    Task<void> WatchAd();
    SceneObject& Panel() const;

    std::string _skipButtonPath;
    std::string _panelPath;
    std::string _watchButtonPath;
    std::string _closeButtonPath;
    std::string _openAnimatorPath;
    std::string _closeAnimatorPath;
    IInputProvider* _input = nullptr;
    ISkipLevelForAdsController* _controller = nullptr;
    ConnectionGroup _buttons;
    bool _panelOpen = false;
    bool _watching = false;
};

}  // namespace plumerin
