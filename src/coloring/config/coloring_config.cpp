/*
 * Checks the location list and the colouring settings, and answers lookups in the list. Both
 * Initialize methods throw std::runtime_error at the first fault, while FindLocationListFault
 * returns its fault as text, so a caller can refuse a list without an exception. FindLocation and
 * FindPlaceholder return pointers into the list, which must not be kept across ApplyRemoteConfig
 * because it replaces the entries.
 */
#include "coloring/config/coloring_config.h"

#include "engine/base/log.h"

#include <set>
#include <stdexcept>

namespace plumerin {

namespace {

template <class Entries, class Id>
auto* SingleById(Entries& entries, const Id& id, std::string_view what) {
    // The pointer type follows the constness of the list, and decltype does not evaluate front(),
    // so an empty list is no problem. The loop goes on after a match to catch a second one.
    decltype(&entries.front()) found = nullptr;
    for (auto& entry : entries) {
        if (entry.ID != id) continue;
        if (found) throw std::logic_error("two " + std::string(what) + " entries have the ID " + std::string(id));
        found = &entry;
    }
    return found;
}

}  // namespace

// The shortest list that passes has two entries, a real one and the placeholder after it.
std::optional<std::string> FindLocationListFault(const ColorableLocationsSettingsWrapper& list) {
    const auto& entries = list.ColorableLocationConfigurations;
    if (entries.empty()) return "the location list is empty";
    if (entries.front().IsPlaceholder || entries.front().Disabled)
        return "the first location must be a real, enabled one";
    std::set<std::string> ids;
    int placeholders = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& entry = entries[index];
        if (entry.ID.empty()) return "location " + std::to_string(index) + " has no ID";
        if (!ids.insert(entry.ID).second) return "two locations have the ID " + entry.ID;
        // A placeholder is excused from having a template and objects. A disabled location is not,
        // and is checked in full.
        if (entry.IsPlaceholder) {
            ++placeholders;
            if (index + 1 != entries.size()) return "the placeholder " + entry.ID + " must be the last location";
            continue;
        }
        if (entry.FullPrefabPath.empty()) return "location " + entry.ID + " names no template";
        if (entry.ColorableObjectsConfigurations.empty()) return "location " + entry.ID + " has no objects";
        // Made anew for each location, so two locations may use the same object ID.
        std::set<std::string> objects;
        for (const auto& object : entry.ColorableObjectsConfigurations) {
            if (!objects.insert(object.ID).second)
                return "location " + entry.ID + " lists the object " + object.ID + " twice";
            // The negated test refuses NaN as well as 0 and below.
            if (!(object.CompletionPaymentAmount > 0.0f))
                return "object " + object.ID + " of " + entry.ID + " must cost more than 0";
        }
    }
    // A placeholder before the end was refused above, so the count here is 0 or 1 and this catches
    // a list without one.
    if (placeholders != 1) return "the list needs exactly one placeholder, not " + std::to_string(placeholders);
    return std::nullopt;
}

void ColorableLocationsConfig::Initialize() {
    if (const auto fault = FindLocationListFault(Info)) throw std::runtime_error(*fault);
}

void ColorableLocationsConfig::ApplyRemoteConfig(const ColorableLocationsSettingsWrapper& remote) {
    if (remote.ColorableLocationConfigurations.empty()) {
        LogError("Not applying colorable location configurations because none were present");
        return;
    }
    Info.ColorableLocationConfigurations = remote.ColorableLocationConfigurations;
}

const ColorableLocationConfigurations* ColorableLocationsConfig::FindLocation(std::string_view id) const {
    return SingleById(Info.ColorableLocationConfigurations, id, "location");
}

// Stops at the first match, so unlike FindLocation it does not notice a duplicate ID.
int ColorableLocationsConfig::IndexOf(std::string_view id) const {
    const auto& entries = Info.ColorableLocationConfigurations;
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (entries[index].ID == id) return static_cast<int>(index);
    return -1;
}

const ColorableLocationConfigurations* ColorableLocationsConfig::FindPlaceholder() const {
    const ColorableLocationConfigurations* found = nullptr;
    for (const auto& entry : Info.ColorableLocationConfigurations) {
        if (!entry.IsPlaceholder) continue;
        if (found) throw std::logic_error("the location list holds two placeholders");
        found = &entry;
    }
    return found;
}

void LocationColoringSettings::Initialize() const {
    if (!(ColorButtonTimeStep > 0.0f) || !(MaxColoringDuration > 0.0f))
        throw std::runtime_error("ColorButtonTimeStep and MaxColoringDuration must be above 0");
    const auto& steps = ColoringProgressSpikesConfigurations.StepInfos;
    if (steps.empty()) throw std::runtime_error("the spikes table is empty");
    // The end of the step before, or 0 for the first. Steps 0 to 0.4 and 0.4 to 1 pass; 0 to 0.4
    // and 0.5 to 1 fail at step 1. The comparison is exact, so a shared boundary must be the same
    // float in both steps.
    float reached = 0.0f;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const auto& step = steps[index];
        if (step.ProgressStartStage != reached)
            throw std::runtime_error("spike step " + std::to_string(index) +
                                     " does not start where the one before ends");
        // Also refuses a step of no length, such as 0.4 to 0.4.
        if (!(step.ProgressEndStage > step.ProgressStartStage))
            throw std::runtime_error("spike step " + std::to_string(index) + " ends before it starts");
        if (!(step.StartModifier > 0.0f) || !(step.EndModifier > 0.0f))
            throw std::runtime_error("spike step " + std::to_string(index) + " has a modifier that is not above 0");
        reached = step.ProgressEndStage;
    }
    // The last step may end beyond 1 but not short of it.
    if (reached < 1.0f) throw std::runtime_error("the spikes table stops before 1");
}

}  // namespace plumerin
