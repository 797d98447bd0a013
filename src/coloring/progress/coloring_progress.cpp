/*
 * Keeps the player's colouring payments and derives from them which location is complete, which
 * one comes next and which object is being coloured. Payments go into records held by the progress
 * handler; the completion test looks for an explicit mark and otherwise compares the sums of those
 * records. The current-location handler walks the configured list through that test, and the
 * look-ups combine the same records with the list. A location without a record gets one on first
 * request, so questions that sound read-only can change the progress.
 */
#include "coloring/progress/coloring_progress.h"

#include "coloring/flow/coloring_signals.h"
#include "engine/base/log.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {

// Scans to the end even after a match, because that is how a second record with the same ID is
// noticed. The result is the live record, so a change made through it changes the saved progress.
std::shared_ptr<ColorableObjectProgressInfo> ColorableLocationProgressInfo::FindObject(std::string_view id) const {
    std::shared_ptr<ColorableObjectProgressInfo> found;
    for (const auto& object : ColorableObjectProgressInfos) {
        if (!object || object->ID != id) continue;
        if (found) throw std::logic_error("location " + ID + " holds two records of the object " + std::string(id));
        found = object;
    }
    return found;
}

// ---- progress ----

void LocationColoringProgressInfoHandler::OnDeserialize(ColorableLocationsProgressInfo record) {
    _info = std::move(record);
    // A file may hold nulls where a list entry was expected; they carry nothing and are dropped.
    std::erase(_info.SavedProgressInfos, nullptr);
    // Nulls have to be gone from the outer list before this loop dereferences its entries, and
    // from the inner lists before the refresh below reads object->ID without a check.
    for (const auto& location : _info.SavedProgressInfos) std::erase(location->ColorableObjectProgressInfos, nullptr);
    RefreshCachedCompletionAmounts();
}

// Builds a record for each configured location, placeholders included. With two objects priced 50
// and 70 a location starts at 0 paid of 120. The result is returned; _info is not touched here.
ColorableLocationsProgressInfo LocationColoringProgressInfoHandler::InitializeInfoIfEmpty() {
    ColorableLocationsProgressInfo fresh;
    for (const auto& location : _config->Info.ColorableLocationConfigurations) {
        auto record = std::make_shared<ColorableLocationProgressInfo>();
        record->ID = location.ID;
        for (const auto& object : location.ColorableObjectsConfigurations) {
            auto objectRecord = std::make_shared<ColorableObjectProgressInfo>();
            objectRecord->ID = object.ID;
            objectRecord->CompletionAmount = object.CompletionPaymentAmount;
            record->ColorableObjectProgressInfos.push_back(std::move(objectRecord));
        }
        fresh.SavedProgressInfos.push_back(std::move(record));
    }
    return fresh;
}

// Matches by ID and leaves the paid amounts alone. Records whose location or object is no longer
// configured keep their old price.
void LocationColoringProgressInfoHandler::RefreshCachedCompletionAmounts() {
    for (const auto& location : _info.SavedProgressInfos) {
        const auto* configured = _config->FindLocation(location->ID);
        if (!configured) continue;
        for (const auto& object : location->ColorableObjectProgressInfos) {
            for (const auto& entry : configured->ColorableObjectsConfigurations)
                if (entry.ID == object->ID) object->CompletionAmount = entry.CompletionPaymentAmount;
        }
    }
}

// The result is not null, as a missing record is created. The ID is not compared with the
// configuration, so asking for an unknown location adds a record for it too. Two records with one
// ID raise std::logic_error, since a payment could otherwise land in either.
std::shared_ptr<ColorableLocationProgressInfo> LocationColoringProgressInfoHandler::GetSavedInfoForLocation(
    const std::string& id) {
    std::shared_ptr<ColorableLocationProgressInfo> found;
    for (const auto& location : _info.SavedProgressInfos) {
        if (location->ID != id) continue;
        if (found) throw std::logic_error("the colouring progress holds two records of the location " + id);
        found = location;
    }
    if (found) return found;
    auto record = std::make_shared<ColorableLocationProgressInfo>();
    record->ID = id;
    _info.SavedProgressInfos.push_back(record);
    return record;
}

std::shared_ptr<ColorableObjectProgressInfo> LocationColoringProgressInfoHandler::GetColorableObjectProgress(
    const std::string& locationId, const std::string& objectId) {
    return GetSavedInfoForLocation(locationId)->FindObject(objectId);
}

// With 30 paid, a count of 20 and a maxCount of 50, the sum is 50 and `completed` runs; with a
// count of 10 it does not. The sum is not capped, and the callback runs on each call that ends at
// or above maxCount, not just the first. An empty function is allowed.
void LocationColoringProgressInfoHandler::SetColorableObjectProgress(const std::string& locationId,
                                                                     const std::string& objectId, float count,
                                                                     float maxCount,
                                                                     const std::function<void()>& completed) {
    const auto location = GetSavedInfoForLocation(locationId);
    auto object = location->FindObject(objectId);
    if (!object) {
        object = std::make_shared<ColorableObjectProgressInfo>();
        object->ID = objectId;
        location->ColorableObjectProgressInfos.push_back(object);
    }
    // Raised before the callback, so code run from it already reads the new sum.
    object->CurrentPaidAmount += count;
    if (completed && object->CurrentPaidAmount >= maxCount) completed();
    CommitSave().Detach();
}

// Objects at 50 of 50 and 20 of 70 give {70, 120}. When the location itself is not configured,
// nothing is filtered out and every record counts.
std::pair<float, float> LocationColoringProgressInfoHandler::GetLocationOverallProgress(const std::string& locationId) {
    const auto location = GetSavedInfoForLocation(locationId);
    const auto* configured = _config->FindLocation(locationId);
    float paid = 0.0f;
    float total = 0.0f;
    for (const auto& object : location->ColorableObjectProgressInfos) {
        // Records of objects the list no longer holds stay in the file but count for nothing: nothing is left to
        // pay into them, so counting them would keep the location from ever completing.
        if (configured && std::none_of(configured->ColorableObjectsConfigurations.begin(),
                                       configured->ColorableObjectsConfigurations.end(),
                                       [&](const auto& entry) { return entry.ID == object->ID; }))
            continue;
        paid += object->CurrentPaidAmount;
        total += object->CompletionAmount;
    }
    return {paid, total};
}

bool LocationColoringProgressInfoHandler::IsLocationMarkedAsComplete(const std::string& locationId) const {
    return std::ranges::find(_info.CompletedLocations, locationId) != _info.CompletedLocations.end();
}

void LocationColoringProgressInfoHandler::MarkLocationAsComplete(const std::string& locationId) {
    if (IsLocationMarkedAsComplete(locationId)) return;
    _info.CompletedLocations.push_back(locationId);
    CommitSave().Detach();
    LogInfo("Marked location with ID " + locationId + " as completed");
}

void LocationColoringProgressInfoHandler::CompleteWholeLocation(const std::string& locationId) {
    for (const auto& object : GetSavedInfoForLocation(locationId)->ColorableObjectProgressInfos)
        object->CurrentPaidAmount = object->CompletionAmount;
    // MarkLocationAsComplete requests a save itself, which also covers the amounts just changed.
    // The separate save below serves a location that was marked before, where marking would return
    // without saving.
    if (!IsLocationMarkedAsComplete(locationId)) {
        MarkLocationAsComplete(locationId);
        return;
    }
    CommitSave().Detach();
}

void LocationColoringProgressInfoHandler::CacheObjectConfigurationsValues(ColorableObjectProgressInfo& record,
                                                                          const std::string& locationId) {
    const auto* location = _config->FindLocation(locationId);
    if (!location) return;
    for (const auto& entry : location->ColorableObjectsConfigurations)
        if (entry.ID == record.ID) record.CompletionAmount = entry.CompletionPaymentAmount;
}

// ---- completion ----

bool ColorableLocationCompletionProvider::IsLocationCompleted(const std::string& id) {
    // The mark settles the matter without sums, so a marked location stays complete even if its
    // prices rise later.
    if (_progress.IsLocationMarkedAsComplete(id)) {
        LogDebug("Colorable location marked as complete.");
        return true;
    }
    // A location without records gives {0, 0}, and 0 >= 0 would pass as complete; the test for a
    // non-zero paid sum rules that out.
    const auto [paid, total] = _progress.GetLocationOverallProgress(id);
    return paid != 0.0f && paid >= total;
}

bool ColorableLocationCompletionProvider::IncompleteLocationsExist() {
    // A copy: the completion test may append records, never entries, but the list is read by value to be safe.
    const auto entries = _config->Info.ColorableLocationConfigurations;
    return std::ranges::any_of(
        entries, [&](const auto& entry) { return !entry.IsPlaceholder && !IsLocationCompleted(entry.ID); });
}

// ---- current location ----

::plumerin::CurrentColorableLocationInfo CurrentColorableLocationInfoHandler::InitializeInfoIfEmpty() {
    ::plumerin::CurrentColorableLocationInfo fresh;
    if (!_config->Info.ColorableLocationConfigurations.empty())
        fresh.ID = _config->Info.ColorableLocationConfigurations.front().ID;
    return fresh;
}

// Starts from the front of the list, not from the current location, so an earlier entry still open
// is chosen before a later one. With A complete, B a placeholder and C open it returns C.
std::optional<std::string> CurrentColorableLocationInfoHandler::NextLocation() {
    const auto entries = _config->Info.ColorableLocationConfigurations;
    for (const auto& entry : entries)
        if (!entry.IsPlaceholder && !_completion.IsLocationCompleted(entry.ID)) return entry.ID;
    LogInfo("No more incomplete locations! All locations have been completed.");
    return std::nullopt;
}

void CurrentColorableLocationInfoHandler::TryMoveToNextColorableLocationAfterColoring() {
    if (const auto next = NextLocation()) {
        // Stored before the signal is fired, so a listener that asks for the current location gets
        // the new one.
        _info.ID = *next;
        CommitSave().Detach();
        _bus.Fire<SwitchedToNextColoringLocationSignal>();
        return;
    }
    // Nothing is written in this case: the last location stays current.
    _bus.Fire<NotifyOfNoMoreLocationsAvailableSignal>();
}

void CurrentColorableLocationInfoHandler::TryMoveToNextColorableLocationAtTheBeginning() {
    if (const auto next = NextLocation()) {
        _info.ID = *next;
        CommitSave().Detach();
    }
}

void CurrentColorableLocationInfoHandler::SetColorableLocationExplicitly(const std::string& id) {
    _info.ID = id;
    CommitSave().Detach();
}

// ---- look-ups ----

const ColorableLocationConfigurations* ColorableLocationLookups::GetCurrentColorableLocationSettings() const {
    return _config->FindLocation(_current.CurrentColorableLocationInfo().ID);
}

const ColorableLocationConfigurations* ColorableLocationLookups::GetColorableLocationSettings(
    const std::string& id) const {
    return _config->FindLocation(id);
}

// The fallback 0 is also the index of the first entry, so the result alone does not tell a caller
// which case occurred.
int ColorableLocationLookups::GetLocationIndex(const std::string& id) const {
    const int index = _config->IndexOf(id);
    if (index >= 0) return index;
    LogError("Check the logic! Something went wrong! No location settings were found!");
    return 0;
}

const ColorableObjectConfigurations* ColorableLocationLookups::GetColorableObjectSettings(
    const std::string& locationId, const std::string& objectId) const {
    const auto* location = _config->FindLocation(locationId);
    if (!location) return nullptr;
    const ColorableObjectConfigurations* found = nullptr;
    for (const auto& entry : location->ColorableObjectsConfigurations) {
        if (entry.ID != objectId) continue;
        if (found) throw std::logic_error("location " + locationId + " lists the object " + objectId + " twice");
        found = &entry;
    }
    return found;
}

// Walks the configured objects, so the result follows list order and leaves out records of removed
// objects. The paid amount is compared with the configured price, not the cached copy. An object
// with no record counts as incomplete, even at a price of 0.
std::vector<std::string> ColorableLocationLookups::GetCompletedObjectsInfo(const std::string& id) {
    const auto* location = _config->FindLocation(id);
    // Checked before the record is fetched, because that fetch would append one for an unknown ID.
    if (!location) throw std::logic_error("no configured location has the ID " + id);
    const auto record = _progress.GetSavedInfoForLocation(id);
    std::vector<std::string> completed;
    for (const auto& entry : location->ColorableObjectsConfigurations) {
        const auto object = record->FindObject(entry.ID);
        if (object && object->CurrentPaidAmount >= entry.CompletionPaymentAmount) completed.push_back(entry.ID);
    }
    return completed;
}

std::vector<std::string> ColorableLocationLookups::GetIncompleteObjectsOnLocationInfo(const std::string& id) {
    // This call throws for an unconfigured ID, which is why the result of FindLocation below is
    // used without a null test.
    const auto completed = GetCompletedObjectsInfo(id);
    std::vector<std::string> incomplete;
    for (const auto& entry : _config->FindLocation(id)->ColorableObjectsConfigurations)
        if (std::ranges::find(completed, entry.ID) == completed.end()) incomplete.push_back(entry.ID);
    return incomplete;
}

// Picks the first incomplete object in list order: with A, B and C listed and A complete, B is
// cached. An empty string stands for none.
void ColorableLocationLookups::CacheCurrentColorableObjectInfo(const std::string& locationId) {
    const auto incomplete = GetIncompleteObjectsOnLocationInfo(locationId);
    _currentObject = incomplete.empty() ? std::string() : incomplete.front();
}

// Joins the cached object ID with the current location's ID, so the cache must have been filled
// for that same location.
std::shared_ptr<ColorableObjectProgressInfo> ColorableLocationLookups::GetCurrentColorableObjectProgressInfo() {
    if (_currentObject.empty()) return nullptr;
    return _progress.GetColorableObjectProgress(_current.CurrentColorableLocationInfo().ID, _currentObject);
}

}  // namespace plumerin
