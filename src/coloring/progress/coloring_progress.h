// What the player has coloured: coins paid into each object, the completed locations and the current location,
// and the look-ups over the location list that the rest of colouring asks. Object and location records are shared
// pointers: the scene's objects and labels keep the live record while queries may append new ones.
#pragma once

#include "coloring/config/coloring_config.h"
#include "core/saves/base_save_wrapper.h"
#include "engine/base/record.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plumerin {

class SignalBus;

// One object's payments. The paid amount may pass the price, since payments are added without a
// cap.
struct ColorableObjectProgressInfo {
    std::string ID;
    float CurrentPaidAmount = 0.0f;
    // A copy of the configured price, refreshed whenever the list in force changes.
    float CompletionAmount = 0.0f;
    PLUMERIN_RECORD(ColorableObjectProgressInfo, ID, CurrentPaidAmount, CompletionAmount)

    void Reset() { CurrentPaidAmount = 0.0f; }
};

struct ColorableLocationProgressInfo {
    std::string ID;
    std::vector<std::shared_ptr<ColorableObjectProgressInfo>> ColorableObjectProgressInfos;
    PLUMERIN_RECORD(ColorableLocationProgressInfo, ID, ColorableObjectProgressInfos)

    // The single record with that ID; none for none, a std::logic_error for two.
    std::shared_ptr<ColorableObjectProgressInfo> FindObject(std::string_view id) const;
    // Clears the paid amounts but keeps the records, IDs and prices. The null test matters for a
    // record that has not been through OnDeserialize, which strips null entries.
    void Reset() {
        for (const auto& object : ColorableObjectProgressInfos)
            if (object) object->Reset();
    }
};

// The whole saved state. Copying it copies the shared pointers, not the records behind them, so a
// later payment shows in both copies.
struct ColorableLocationsProgressInfo {
    std::vector<std::shared_ptr<ColorableLocationProgressInfo>> SavedProgressInfos;
    // A location listed here counts as complete whatever its sums say.
    std::vector<std::string> CompletedLocations;
    PLUMERIN_RECORD(ColorableLocationsProgressInfo, SavedProgressInfos, CompletedLocations)
};

struct CurrentColorableLocationInfo {
    std::string ID;
    PLUMERIN_RECORD(CurrentColorableLocationInfo, ID)
};

// Several of these questions are not const because asking about a location can add its record.
class ILocationColoringProgressInfoHandler {
public:
    virtual ~ILocationColoringProgressInfoHandler() = default;
    // Refers to the live state, not a snapshot. The const covers the lists but not the records,
    // which remain changeable through their shared pointers.
    virtual const ColorableLocationsProgressInfo& LocationsSave() const = 0;
    // Gives an empty pointer when the object has no record; the location's record is created
    // regardless.
    virtual std::shared_ptr<ColorableObjectProgressInfo> GetColorableObjectProgress(const std::string& locationId,
                                                                                    const std::string& objectId) = 0;
    // Appends an empty record when the location has none; written with the next save.
    virtual std::shared_ptr<ColorableLocationProgressInfo> GetSavedInfoForLocation(const std::string& id) = 0;
    // Adds `count`; calls `completed` when the paid amount reaches `maxCount`, then saves.
    virtual void SetColorableObjectProgress(const std::string& locationId, const std::string& objectId, float count,
                                            float maxCount, const std::function<void()>& completed) = 0;
    // Sums of paid amounts and of cached prices over the records of the objects the location lists now.
    virtual std::pair<float, float> GetLocationOverallProgress(const std::string& locationId) = 0;
    // Looks for the explicit mark alone; a fully paid location that was not marked gives false.
    virtual bool IsLocationMarkedAsComplete(const std::string& locationId) const = 0;
    virtual void MarkLocationAsComplete(const std::string& locationId) = 0;
    // Sets the paid amounts of the existing records to their cached prices, so those prices have
    // to be up to date. It then marks the location and saves, without running a completion
    // callback.
    virtual void CompleteWholeLocation(const std::string& locationId) = 0;
};

// Implemented by the same object as the progress interface, so prices refreshed through it land in
// the records that the sums are taken from.
class ILocationColoringProgressCachingHandler {
public:
    virtual ~ILocationColoringProgressCachingHandler() = default;
    // Matches on record.ID, so the ID has to be filled in before the call. With no matching
    // location or object the price stays as it was.
    virtual void CacheObjectConfigurationsValues(ColorableObjectProgressInfo& record,
                                                 const std::string& locationId) = 0;
    // Copies the configured prices into every record; after the list in force has changed.
    virtual void RefreshCachedCompletionAmounts() = 0;
};

// Holds the progress records and hands them out as shared pointers. OnDeserialize replaces _info
// as a whole, so a record pointer obtained before a load no longer belongs to the saved state, and
// payments made here do not reach it. The configuration must be present by then, because loading
// and the initial state both read prices from it.
class LocationColoringProgressInfoHandler final : public InitializableSaveWrapper<ColorableLocationsProgressInfo>,
                                                  public ILocationColoringProgressInfoHandler,
                                                  public ILocationColoringProgressCachingHandler {
public:
    explicit LocationColoringProgressInfoHandler(std::shared_ptr<ColorableLocationsConfig> config)
        : _config(std::move(config)) {}

    const ColorableLocationsProgressInfo& LocationsSave() const override { return _info; }
    std::shared_ptr<ColorableObjectProgressInfo> GetColorableObjectProgress(const std::string& locationId,
                                                                            const std::string& objectId) override;
    std::shared_ptr<ColorableLocationProgressInfo> GetSavedInfoForLocation(const std::string& id) override;
    void SetColorableObjectProgress(const std::string& locationId, const std::string& objectId, float count,
                                    float maxCount, const std::function<void()>& completed) override;
    std::pair<float, float> GetLocationOverallProgress(const std::string& locationId) override;
    bool IsLocationMarkedAsComplete(const std::string& locationId) const override;
    void MarkLocationAsComplete(const std::string& locationId) override;
    void CompleteWholeLocation(const std::string& locationId) override;
    void CacheObjectConfigurationsValues(ColorableObjectProgressInfo& record, const std::string& locationId) override;
    void RefreshCachedCompletionAmounts() override;

protected:
    ColorableLocationsProgressInfo Serialize() override { return _info; }
    void OnDeserialize(ColorableLocationsProgressInfo record) override;
    ColorableLocationsProgressInfo InitializeInfoIfEmpty() override;

private:
    std::shared_ptr<ColorableLocationsConfig> _config;
    ColorableLocationsProgressInfo _info;
};

// The methods are not const, since the sums behind the answers may append a location record.
class IColorableLocationCompletionProvider {
public:
    virtual ~IColorableLocationCompletionProvider() = default;
    virtual bool IsLocationCompleted(const std::string& id) = 0;
    // Placeholder entries are left out, so a list of nothing but completed locations and
    // placeholders gives false.
    virtual bool IncompleteLocationsExist() = 0;
};

// Caches no answer: each one is worked out from the current records. The progress handler is held
// by reference and has to outlive this object.
class ColorableLocationCompletionProvider final : public IColorableLocationCompletionProvider {
public:
    ColorableLocationCompletionProvider(std::shared_ptr<ColorableLocationsConfig> config,
                                        ILocationColoringProgressInfoHandler& progress)
        : _config(std::move(config)), _progress(progress) {}
    bool IsLocationCompleted(const std::string& id) override;
    bool IncompleteLocationsExist() override;

private:
    std::shared_ptr<ColorableLocationsConfig> _config;
    ILocationColoringProgressInfoHandler& _progress;
};

class ICurrentColorableLocationInfoHandler {
public:
    virtual ~ICurrentColorableLocationInfoHandler() = default;
    // The type is written with its namespace because this method has the same name and hides it
    // inside the class.
    virtual const ::plumerin::CurrentColorableLocationInfo& CurrentColorableLocationInfo() const = 0;
    // Fires SwitchedToNextColoringLocationSignal or NotifyOfNoMoreLocationsAvailableSignal.
    virtual void TryMoveToNextColorableLocationAfterColoring() = 0;
    // Makes the same choice but fires no signal, and leaves the current ID alone when no location
    // is open.
    virtual void TryMoveToNextColorableLocationAtTheBeginning() = 0;
    // The ID is stored without a check against the list, and no signal is fired.
    virtual void SetColorableLocationExplicitly(const std::string& id) = 0;
};

// Holds the ID of the location being coloured. A move asks the completion provider, which reads
// the progress, so the progress has to be loaded first; with no payments and no marks nothing
// counts as complete, and the first entry that is not a placeholder would be chosen.
class CurrentColorableLocationInfoHandler final
    : public InitializableSaveWrapper<::plumerin::CurrentColorableLocationInfo>,
      public ICurrentColorableLocationInfoHandler {
public:
    CurrentColorableLocationInfoHandler(SignalBus& bus, std::shared_ptr<ColorableLocationsConfig> config,
                                        IColorableLocationCompletionProvider& completion)
        : _bus(bus), _config(std::move(config)), _completion(completion) {}

    const ::plumerin::CurrentColorableLocationInfo& CurrentColorableLocationInfo() const override { return _info; }
    void TryMoveToNextColorableLocationAfterColoring() override;
    void TryMoveToNextColorableLocationAtTheBeginning() override;
    void SetColorableLocationExplicitly(const std::string& id) override;

protected:
    ::plumerin::CurrentColorableLocationInfo Serialize() override { return _info; }
    void OnDeserialize(::plumerin::CurrentColorableLocationInfo record) override { _info = std::move(record); }
    ::plumerin::CurrentColorableLocationInfo InitializeInfoIfEmpty() override;

private:
    // The first entry neither complete nor a placeholder.
    std::optional<std::string> NextLocation();

    SignalBus& _bus;
    std::shared_ptr<ColorableLocationsConfig> _config;
    IColorableLocationCompletionProvider& _completion;
    ::plumerin::CurrentColorableLocationInfo _info;
};

class IColorableLocationSettingsProvider {
public:
    virtual ~IColorableLocationSettingsProvider() = default;
    virtual const ColorableLocationConfigurations* GetCurrentColorableLocationSettings() const = 0;
    virtual const ColorableLocationConfigurations* GetColorableLocationSettings(const std::string& id) const = 0;
    // 0, with an error log, for a location the list does not hold.
    virtual int GetLocationIndex(const std::string& id) const = 0;
};

class IColorableObjectSettingsProvider {
public:
    virtual ~IColorableObjectSettingsProvider() = default;
    // Null when the location or the object is not listed, std::logic_error when the object is
    // listed twice. The pointer leads into the configured list, so it must not be kept across a
    // change of that list.
    virtual const ColorableObjectConfigurations* GetColorableObjectSettings(const std::string& locationId,
                                                                            const std::string& objectId) const = 0;
};

class ICompletedColorableObjectsOnLocationProvider {
public:
    virtual ~ICompletedColorableObjectsOnLocationProvider() = default;
    // Raises std::logic_error for an ID that is not configured, instead of returning an empty
    // list.
    virtual std::vector<std::string> GetCompletedObjectsInfo(const std::string& id) = 0;
};

class IIncompleteColorableObjectsOnLocationProvider {
public:
    virtual ~IIncompleteColorableObjectsOnLocationProvider() = default;
    // Built from the completed ones, so no object is in both results and together they cover the
    // location's list. An ID that is not configured raises std::logic_error here too.
    virtual std::vector<std::string> GetIncompleteObjectsOnLocationInfo(const std::string& id) = 0;
};

// The answer is a cached one: CacheCurrentColorableObjectInfo works it out and ColorableObjectID
// repeats it until the next caching, even if a payment has completed the object meanwhile.
class ICurrentColorableObjectInfoProvider {
public:
    virtual ~ICurrentColorableObjectInfoProvider() = default;
    // Empty when every object of the location is complete.
    virtual const std::string& ColorableObjectID() const = 0;
    virtual void CacheCurrentColorableObjectInfo(const std::string& locationId) = 0;
};

class ICurrentColorableObjectProgressProvider {
public:
    virtual ~ICurrentColorableObjectProgressProvider() = default;
    // Gives an empty pointer when no object is cached or the cached one has no record in the
    // current location.
    virtual std::shared_ptr<ColorableObjectProgressInfo> GetCurrentColorableObjectProgressInfo() = 0;
};

// The look-ups over the list in force and the saved records, one service for all the small interfaces.
class ColorableLocationLookups final : public IColorableLocationSettingsProvider,
                                       public IColorableObjectSettingsProvider,
                                       public ICompletedColorableObjectsOnLocationProvider,
                                       public IIncompleteColorableObjectsOnLocationProvider,
                                       public ICurrentColorableObjectInfoProvider,
                                       public ICurrentColorableObjectProgressProvider {
public:
    ColorableLocationLookups(std::shared_ptr<ColorableLocationsConfig> config,
                             ICurrentColorableLocationInfoHandler& current,
                             ILocationColoringProgressInfoHandler& progress)
        : _config(std::move(config)), _current(current), _progress(progress) {}

    const ColorableLocationConfigurations* GetCurrentColorableLocationSettings() const override;
    const ColorableLocationConfigurations* GetColorableLocationSettings(const std::string& id) const override;
    int GetLocationIndex(const std::string& id) const override;
    const ColorableObjectConfigurations* GetColorableObjectSettings(const std::string& locationId,
                                                                    const std::string& objectId) const override;
    std::vector<std::string> GetCompletedObjectsInfo(const std::string& id) override;
    std::vector<std::string> GetIncompleteObjectsOnLocationInfo(const std::string& id) override;
    // Returns a reference to the cached string, whose text changes with the next caching call; a
    // caller that needs the old value has to copy it.
    const std::string& ColorableObjectID() const override { return _currentObject; }
    void CacheCurrentColorableObjectInfo(const std::string& locationId) override;
    std::shared_ptr<ColorableObjectProgressInfo> GetCurrentColorableObjectProgressInfo() override;

private:
    std::shared_ptr<ColorableLocationsConfig> _config;
    ICurrentColorableLocationInfoHandler& _current;
    ILocationColoringProgressInfoHandler& _progress;
    // Empty until the first caching call, and again once the location asked about has no
    // incomplete object. It holds the object's ID without its location, so it has to be cached
    // anew when the current location changes.
    std::string _currentObject;
};

}  // namespace plumerin
