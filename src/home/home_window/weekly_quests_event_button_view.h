// The weekly quests button of the home window's event list: the time left in the week, a mark while this week's
// quests are unseen, afterwards the number of quests whose progress waits to be picked up.
#pragma once

#include "home/home_window/home_window_event_button_view.h"

#include <string>

namespace plumerin {

class IWeeklyQuestsHandler;
class IWeeklyQuestsProgressHandler;
class SignalBus;

class WeeklyQuestsEventButtonView final : public HomeWindowEventButtonView {
public:
    // `newQuests`: the new-quests mark. A countdown label beside the button shows the time left in the week.
    void Load(const TemplateAttributes& attributes);
    void Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                   FrameScheduler& scheduler, SignalBus& bus, IWeeklyQuestsHandler& quests,
                   IWeeklyQuestsProgressHandler& progress);

    void UpdateCounterView() override;
    void OpenWindowButton() override;
    Task<bool> ShowButtonIfNecessary() override;

protected:
    void OnDestroyed() override;

private:
    void SetTimeLeft();

    std::string _newQuestsPath;
    IWeeklyQuestsHandler* _quests = nullptr;
    IWeeklyQuestsProgressHandler* _progress = nullptr;
    ScopedConnection _newWeek;
};

}  // namespace plumerin
