// The weekly quests button of the home window's event list: the time left in the week, a mark while this week's
// quests are unseen, afterwards the number of quests whose progress waits to be picked up.
#pragma once

#include "home/home_window/home_window_event_button_view.h"

#include <memory>
#include <string>

namespace plumerin {

class Container;
class IWeeklyQuestsHandler;
class IWeeklyQuestsProgressHandler;
class SignalBus;

// The week's time left as the button's caption reads it: "3d 4h".
std::string WeeklyQuestsTimeLeftText(TimeSpan left);

class WeeklyQuestsEventButtonView final : public HomeWindowEventButtonView {
public:
    // `newQuests`: the new-quests mark; the header shows the week's time left.
    void Load(const TemplateAttributes& attributes);
    // A game built without weekly quests never shows the button.
    void Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                   FrameScheduler& scheduler, SignalBus& bus, Container& container);

    void UpdateCounterView() override;
    void OpenWindowButton() override;
    Task<bool> ShowButtonIfNecessary() override;

protected:
    void OnDestroyed() override;

private:
    bool Available() const;
    void StartCountdown();

    std::string _newQuestsPath;
    std::shared_ptr<IWeeklyQuestsHandler> _quests;
    std::shared_ptr<IWeeklyQuestsProgressHandler> _progress;
    ScopedConnection _newWeek;
};

}  // namespace plumerin
