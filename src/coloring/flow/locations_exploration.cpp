/*
 * Turns the chosen index into a point in the scene and brings the object the cameras follow there,
 * at once or by a slide. Both ways go through GetPositionToMoveTo, which settles an unset index
 * and finds the matching loaded location. The two commands at the end choose the index without
 * announcing it, so a focusing step has to follow them in the run.
 */
#include "coloring/flow/locations_exploration.h"

#include "coloring/flow/coloring_signals.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/scene/colorable_object.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace plumerin {

void LocationsExplorationController::SetMoveToIndex(int index) {
    // Stored before the signal is fired, so a receiver that reads MoveToIndex gets the new value.
    _moveToIndex = index;
    _bus.Fire<NewExplorableLocationIndexChosenSignal>();
}

std::optional<glm::vec3> LocationsExplorationController::GetPositionToMoveTo() {
    // The resolved index is stored, not just used: if the current location is entry 2, MoveToIndex
    // returns 2 from here on, and keeps doing so after the current location changes, until it is
    // set or reset.
    if (_moveToIndex == -1) _moveToIndex = _locations.GetLocationIndex(_current.CurrentColorableLocationInfo().ID);
    auto* view = _views.View();
    if (!view) return std::nullopt;
    const auto loaded = view->AllLoadedExplorableLocations();
    if (loaded.empty()) return std::nullopt;
    const auto& entries = _config->Info.ColorableLocationConfigurations;
    ColorableLocation* target = loaded.back();
    // With three entries, 0 to 2 are looked up by ID; -1 or 3 leaves the last loaded location as
    // the target. So does an entry whose location is not loaded.
    if (_moveToIndex >= 0 && _moveToIndex < static_cast<int>(entries.size())) {
        const auto& id = entries[static_cast<std::size_t>(_moveToIndex)].ID;
        for (auto* location : loaded)
            if (location->ID() == id) target = location;
    }
    return target->Position();
}

void LocationsExplorationController::MoveToCurrentSelectedIndexAbruptly() {
    const auto position = GetPositionToMoveTo();
    auto* view = _views.View();
    auto* follow = view ? view->CameraFollowObject() : nullptr;
    if (!position || !follow) return;
    // A slide still under way would go on moving the object away from the point set below.
    _slideTween.Kill();
    follow->GetTransform().SetPosition(*position);
}

Task<void> LocationsExplorationController::MoveToCurrentSelectedIndexSmoothly() {
    const auto position = GetPositionToMoveTo();
    auto* view = _views.View();
    auto* follow = view ? view->CameraFollowObject() : nullptr;
    if (!position || !follow) co_return;
    // A slide that a newer one replaces is killed, which ends this wait too.
    _slideTween.Kill();
    _slideTween = _tweens.Move(*follow, *position, _settings->LocationExploreModeSlidingTime, Space::World);
    // A copy, because a newer call replaces the member while this one is waiting; each caller must
    // wait for its own slide.
    auto slide = _slideTween;
    co_await slide.Wait();
}

Task<void> ExplicitlySetMoveToIndexForNewLocationCommand::Execute() {
    _exploration.ExplicitlySetMoveToIndex(_locations.GetLocationIndex(_current.CurrentColorableLocationInfo().ID));
    return CompletedTask();
}

Task<void> SetComingSoonLocationMoveToIndexCommand::Execute() {
    const int index = [&] {
        const auto& entries = _config->Info.ColorableLocationConfigurations;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].IsPlaceholder) return static_cast<int>(i);
        return -1;
    }();
    // Cancelling keeps the following steps from focusing on an index that was never chosen.
    if (index < 0) {
        LogError("Cannot find settings for the Coming Soon location");
        CancelNextCommandsExecution();
        return CompletedTask();
    }
    _exploration.ExplicitlySetMoveToIndex(index);
    return CompletedTask();
}

}  // namespace plumerin
