// The opening of the info screens whose steps unfold one after another: the header slides in and shakes, each step
// fades and pops in and gives a little punch, and the close button fades in last. The screen is reported to
// analytics as it opens.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "ui/windows/ui_window_animator.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class ITutorialAnalyticsService;
class SceneObject;
class TweenRunner;

class TutorialStepByStepAnimator : public UIWindowAnimator {
public:
    // Paths from the window: `header`, `steps` (in display order; each object carries its fade and scale appear
    // animators), `closeButton` (an object with a fade appear animator; none leaves the way out as it is);
    // `headerOffset` (-500 0), `headerDuration` (0.15), `headerShake` (-50 0), `stepPunchDuration` (0.15),
    // `stepPunchVibrato` (20), `stepPunch` (0.1 0.1 0.1).
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens, ITutorialAnalyticsService& analytics);

    Task<void> PlayAnimationFlow() override;
    // The screen the analytics report names.
    virtual TutorialWindowsType WindowsType() const = 0;

protected:
    // Paths are read from the window the animator belongs to.
    SceneObject& Find(const std::string& path) const;
    const std::string& CloseButtonPath() const { return _closeButtonPath; }

private:
    std::string _headerPath;
    std::vector<std::string> _stepPaths;
    std::string _closeButtonPath;
    glm::vec3 _headerInitialPositionOffset{-500.0f, 0.0f, 0.0f};
    float _headerAnimationDuration = 0.15f;
    glm::vec2 _headerShakeVector{-50.0f, 0.0f};
    float _tutorialStepPunchAnimDuration = 0.15f;
    int _tutorialStepPunchAnimVibrato = 20;
    glm::vec3 _tutorialStepPunchAnimVector{0.1f, 0.1f, 0.1f};
    // The header's place in its window, taken at the first unfolding: one played again before the last had ended
    // must not take a place halfway along the slide.
    std::optional<glm::vec3> _headerPlace;
    int _unfoldings = 0;
    TweenRunner* _tweens = nullptr;
    ITutorialAnalyticsService* _analytics = nullptr;
};

}  // namespace plumerin
