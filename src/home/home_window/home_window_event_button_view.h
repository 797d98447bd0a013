// The base of every button in the home window's event list: its counter badge, its header caption, the click that
// opens its feature, the check that shows it, and the locked look (padlock, grey tint, the level or date it opens
// at) that a feature not yet open wears.
#pragma once

#include "contracts/progression/content_unlock.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plumerin {

class Button;
class FrameScheduler;
class ILevelDataHandler;
class IRealTimeProvider;
class Label;
class UIHandler;

class HomeWindowEventButtonView : public Component {
public:
    // `notifierType`: the kind of locked notice the button takes; `button`: the path of its button (this object by
    // default); `counter`, `counterCaption`: the badge and its count; `header`: a caption; `padlock`,
    // `unlockLevel`, `unlockDate`: the locked look's padlock and captions (their parents are what shows);
    // `grayOut`: images tinted while locked, with `grayOutColor` and `normalColor`; `animations`: the idle clip
    // players, stopped while locked; `canShowLockedState` (true).
    void Load(const TemplateAttributes& attributes);
    void Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                   FrameScheduler& scheduler);

    ContentUnlockNotifierTypes NotifierType() const { return _notifierType; }

    virtual void FocusView() { UpdateCounterView(); }
    virtual void UpdateCounterView() {}
    virtual void OpenWindowButton() {}
    // Shows the button unless its feature is closed; true when it is shown as open.
    virtual Task<bool> ShowButtonIfNecessary();
    // Shown, greyed and inert, with the level and the date the feature opens at.
    virtual void ShowButtonInLockedState(const IContentUnlockNotifier& notifier);
    void EnableLockStateArtifacts(bool enable);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    // Runs `tick` at once and then after every second of game time, until it answers false or the ticks are
    // stopped; a new start stops the running ticks first.
    void StartSecondTicks(std::function<bool()> tick);
    void StopSecondTicks() { std::exchange(_ticks, {}).Cancel(); }

    // The count on the badge, shown only above zero.
    void ShowCounter(int count);
    void HideCounter();
    // Does nothing for a button without a header.
    void SetHeader(const std::string& text);
    bool HasHeader() const { return !_headerPath.empty(); }
    Button& ButtonOf() const;
    void SetButtonShown(bool shown);

    UIHandler* _windows = nullptr;
    ILevelDataHandler* _levels = nullptr;
    IRealTimeProvider* _realTime = nullptr;
    FrameScheduler* _scheduler = nullptr;

private:
    Task<void> RunSecondTicks(std::function<bool()> tick, CancellationToken token);
    void SetParentShown(const std::string& labelPath, bool shown);
    int CurrentLevelIndex() const;

    ContentUnlockNotifierTypes _notifierType = ContentUnlockNotifierTypes::Unknown;
    std::string _buttonPath;
    std::string _counterPath;
    std::string _counterCaptionPath;
    std::string _headerPath;
    std::string _padlockPath;
    std::string _unlockLevelPath;
    std::string _unlockDatePath;
    std::vector<std::string> _grayOutPaths;
    std::vector<std::string> _animationPaths;
    glm::vec4 _grayOutColor{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 _normalColor{1.0f};
    bool _canShowLockedState = true;
    bool _shownLocked = false;
    ScopedConnection _click;
    CancellationSource _ticks;
};

// Puts the home window's hidden event buttons into their locked look: the nearest level-locked feature, then the
// date-locked ones, each on the first button of its kind.
class HomeWindowContentUnlockNotifiersController final : public Component {
public:
    void Construct(IContentUnlockNotifiersHandler& notifiers) { _notifiers = &notifiers; }
    void TryShowEventNotifiers(const std::vector<HomeWindowEventButtonView*>& buttons);

private:
    IContentUnlockNotifiersHandler* _notifiers = nullptr;
};

}  // namespace plumerin
