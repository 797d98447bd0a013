// Countdown labels: set once with the time left, they count it down by themselves every frame, in game time,
// and write it in their format. Callers that read a clock set them again when their source changes.
#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>

namespace plumerin {

class Label;

class TextTimer : public Component {
public:
    // `text`: the path of the label written to (this object by default).
    void Load(const TemplateAttributes& attributes);

    // The text for no time left.
    virtual std::string DefaultText() const;
    // The text for the time left now: hours and minutes above one hour, else minutes and seconds.
    virtual std::string BuildTimerText() const;
    // With no time left the default text is written at once; otherwise the label changes with the next frame.
    virtual void SetTime(TimeSpan time);
    // No time left; the label keeps the text it shows.
    void StopTimer() { _timeLeft = TimeSpan::Zero(); }
    TimeSpan TimeLeft() const { return _timeLeft; }

protected:
    void OnCreated() override { SetUpdating(true); }
    // Writes the time before this frame's part is taken off, so a label that runs out keeps its last text.
    void OnUpdate(float deltaSeconds) override;
    Label& TimerText() const;

private:
    std::string _timerTextPath;
    TimeSpan _timeLeft;
};

// A countdown that also plays its animation whenever it is set.
class AnimatedTimer : public TextTimer {
public:
    // `animation`: the path of the clip player; `clip`: the clip it plays.
    void Load(const TemplateAttributes& attributes);
    // Starts the clip, or lets it play on when it already does.
    void SetTime(TimeSpan time) override;

private:
    std::string _animationPath;
    std::string _clip;
};

// Days and hours above one day, the countdown's own text below, and a text of its own once nothing is left; it
// does no work per frame while no time is left.
class TextTimerCustom : public TextTimer {
public:
    // `defaultText`: shown with no time left ("Ended" when absent).
    void Load(const TemplateAttributes& attributes);
    std::string DefaultText() const override { return _defaultText; }
    std::string BuildTimerText() const override;
    void SetTime(TimeSpan time) override;

private:
    std::string _defaultText = "Ended";
};

// Days and hours only, however little is left.
class TimerByDayAndHour : public AnimatedTimer {
public:
    std::string DefaultText() const override { return "00D 00H"; }
    std::string BuildTimerText() const override;
};

}  // namespace plumerin
