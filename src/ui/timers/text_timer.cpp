/*
 * Counts down a time span and writes it to a label found by path. SetTime stores the span, and
 * OnUpdate writes the text and then takes the frame's time off. The subclasses change the wording
 * through BuildTimerText and DefaultText, and extend SetTime to start a clip or switch the
 * component on and off.
 */
#include "ui/timers/text_timer.h"

#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/render/animation_clip_player.h"
#include "engine/scene/component_registry.h"

namespace plumerin {
namespace {

// Whole units counted in ticks, so that exactly one hour is not "above one hour" by rounding.
bool AboveOneHour(TimeSpan time) { return time.Ticks() > TimeSpan::TicksPerHour; }
// Exactly 24 hours is not above a day, so TextTimerCustom shows it as "24h 00m"; one tick more
// gives "01D 00H".
bool AboveOneDay(TimeSpan time) { return time.Ticks() > TimeSpan::TicksPerDay; }
// The total, not the hour of the day: 26 and a half hours count as 26.
std::int64_t WholeHours(TimeSpan time) { return time.Ticks() / TimeSpan::TicksPerHour; }
std::int64_t WholeDays(TimeSpan time) { return time.Ticks() / TimeSpan::TicksPerDay; }

std::string DaysAndHours(TimeSpan time) { return Format("{0:D2}D {1:D2}H", WholeDays(time), time.Hours()); }

}  // namespace

void TextTimer::Load(const TemplateAttributes& attributes) { _timerTextPath = attributes.String("text"); }

Label& TextTimer::TimerText() const { return Require<Label>(Object(), _timerTextPath); }

std::string TextTimer::DefaultText() const { return "00m 00s"; }

std::string TextTimer::BuildTimerText() const {
    if (AboveOneHour(_timeLeft)) return Format("{0:D2}h {1:D2}m", WholeHours(_timeLeft), _timeLeft.Minutes());
    return Format("{0:D2}m {1:D2}s", _timeLeft.Minutes(), _timeLeft.Seconds());
}

void TextTimer::SetTime(TimeSpan time) {
    _timeLeft = time;
    // OnUpdate leaves the label alone once nothing is left, so the default text has to be written
    // here. The virtual call picks the subclass's wording.
    if (_timeLeft.Ticks() <= 0) TimerText().SetText(DefaultText());
}

void TextTimer::OnUpdate(float deltaSeconds) {
    if (_timeLeft.Ticks() <= 0) return;
    TimerText().SetText(BuildTimerText());
    // May go below zero: 0.5 seconds left less a frame of 0.6 leaves -0.1, which the check above
    // treats as run out.
    _timeLeft -= TimeSpan::FromSeconds(deltaSeconds);
}

void AnimatedTimer::Load(const TemplateAttributes& attributes) {
    TextTimer::Load(attributes);
    _animationPath = attributes.String("animation");
    _clip = attributes.Required("clip");
}

void AnimatedTimer::SetTime(TimeSpan time) {
    TextTimer::SetTime(time);
    auto& player = Require<AnimationClipPlayer>(Object(), _animationPath);
    const auto* current = player.Current();
    // Callers may set the time again and again; without this check each call would restart the
    // clip from its beginning.
    if (player.IsPlaying() && current && current->Name == _clip) return;
    Detach(player.Play(_clip));
}

void TextTimerCustom::Load(const TemplateAttributes& attributes) {
    TextTimer::Load(attributes);
    _defaultText = attributes.String("defaultText", _defaultText);
}

std::string TextTimerCustom::BuildTimerText() const {
    if (AboveOneDay(TimeLeft())) return DaysAndHours(TimeLeft());
    if (TimeLeft().Ticks() > 0) return TextTimer::BuildTimerText();
    return DefaultText();
}

void TextTimerCustom::SetTime(TimeSpan time) {
    TextTimer::SetTime(time);
    // The base call has already written the default text, so the component can be disabled here; a
    // later positive time enables it again.
    SetEnabled(time.Ticks() > 0);
}

// Under an hour this gives "00D 00H", the same as the default text, so the label does not change
// when the time is up.
std::string TimerByDayAndHour::BuildTimerText() const { return DaysAndHours(TimeLeft()); }

}  // namespace plumerin
