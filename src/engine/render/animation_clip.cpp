/*
 * Turns template elements into animation clips and samples their tracks. LoadAnimationClip checks
 * the clip's own attributes, then sends each track child to LoadTrack and reads each other child
 * as a trigger. Every key value is stored as a vec4 whatever its property, so a single Sample
 * serves them all. Loading sorts keys and triggers by time, and both Sample and the player's
 * trigger order depend on that.
 */
#include "engine/render/animation_clip.h"

#include <glm/common.hpp>

#include <algorithm>
#include <sstream>

namespace plumerin {
namespace {

// Activity and fill repeat their one number in all four components, and vectors leave w at 0.
// Activity, fill and colour have defaults, but a position, rotation or scale key must state its
// value.
glm::vec4 KeyValue(const TemplateAttributes& key, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Active:
            return glm::vec4(key.Bool("value", true) ? 1.0f : 0.0f);
        case AnimatedProperty::Fill:
            return glm::vec4(key.Float("value", 1.0f));
        case AnimatedProperty::Color:
            return key.Color("value", glm::vec4(1.0f));
        case AnimatedProperty::Position:
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Scale:
            break;
    }
    if (!key.Has("value")) key.Fail("value", "is required");
    return glm::vec4(key.Vec3("value", glm::vec3(0.0f)), 0.0f);
}

void Expect(const TemplateElement& element, std::string_view type) {
    if (element.Type != type)
        throw TemplateError(element.Where + ": <" + element.Type + "> where <" + std::string(type) + "> belongs");
}

AnimationTrack LoadTrack(const TemplateElement& element) {
    const TemplateAttributes attributes(element);
    AnimationTrack track;
    track.Target = attributes.String("target");
    if (!attributes.Has("property")) attributes.Fail("property", "is required");
    // Read before the keys, because the property decides how KeyValue parses each of them.
    track.Property = attributes.Enum("property", track.Property);
    for (const auto& child : element.Children) {
        Expect(child, "key");
        const TemplateAttributes key(child);
        track.Keys.push_back(
            {key.Float("time", 0.0f), KeyValue(key, track.Property), key.Enum("ease", KeyEase::Linear)});
    }
    if (track.Keys.empty()) throw TemplateError(element.Where + ": a track needs at least one key");
    // Sample searches the keys by halving, which needs time order. Keys of equal time end up in no
    // particular order.
    std::sort(track.Keys.begin(), track.Keys.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
    return track;
}

// "Open !Locked" becomes {Open, true} and {Locked, false}. Extraction skips white space and never
// yields an empty word, so front() has a character to read.
std::vector<std::pair<std::string, bool>> Conditions(const std::string& text) {
    std::vector<std::pair<std::string, bool>> conditions;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const bool negated = word.front() == '!';
        conditions.emplace_back(negated ? word.substr(1) : word, !negated);
    }
    return conditions;
}

}  // namespace

glm::vec4 AnimationTrack::Sample(float time) const {
    if (Keys.empty()) return glm::vec4(0.0f);
    if (time <= Keys.front().Time) return Keys.front().Value;
    if (time >= Keys.back().Time) return Keys.back().Value;
    // The returns above leave a time strictly between the first and last key, so next is neither
    // begin nor end. It is the first key later than time, which keeps the divisor below above 0.
    const auto next =
        std::upper_bound(Keys.begin(), Keys.end(), time, [](float t, const ClipKey& key) { return t < key.Time; });
    const ClipKey& from = *(next - 1);
    // With keys at 1 and 3, time 1.5 gives t = 0.25, which Smooth eases to 0.15625. The ease of
    // the earlier key rules the stretch up to the next one.
    float t = (time - from.Time) / (next->Time - from.Time);
    if (from.Ease == KeyEase::Smooth) t = t * t * (3.0f - 2.0f * t);
    // Activity switches at the key rather than halfway.
    if (Property == AnimatedProperty::Active) return from.Value;
    return glm::mix(from.Value, next->Value, t);
}

AnimationClip LoadAnimationClip(const TemplateElement& element) {
    Expect(element, "clip");
    const TemplateAttributes attributes(element);
    AnimationClip clip;
    clip.Name = attributes.Required("name");
    clip.Length = attributes.Float("length", clip.Length);
    if (clip.Length < 0.0f) attributes.Fail("length", "must not be negative");
    clip.Loop = attributes.Bool("loop", false);
    // The player takes Length off the time once per lap, so a loop of length 0 would never leave
    // that step.
    if (clip.Loop && clip.Length <= 0.0f) attributes.Fail("length", "a loop needs a length above 0");
    clip.When = Conditions(attributes.String("when"));
    for (const auto& child : element.Children) {
        if (child.Type == "track") {
            clip.Tracks.push_back(LoadTrack(child));
            continue;
        }
        Expect(child, "trigger");
        const TemplateAttributes trigger(child);
        clip.Triggers.push_back({trigger.Float("time", 0.0f), trigger.Required("name")});
    }
    std::sort(clip.Triggers.begin(), clip.Triggers.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
    return clip;
}

}  // namespace plumerin
