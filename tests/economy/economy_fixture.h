// What the economy's tests share: a data folder whose writes are counted per file, a clock the test moves, and a
// notification manager that records what it is asked to schedule.
#pragma once

#include "contracts/level/level_data.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "core/notifications/notifications_manager.h"
#include "core/saves/base_save_wrapper.h"
#include "core/saves/json_save_and_load_converter.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/base/date_time.h"
#include "engine/di/signal_bus.h"
#include "engine/platform/file_system.h"
#include "engine/platform/temp_folder.h"
#include "engine/platform/wall_clock.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumerin::testing {

class MovableClock final : public WallClock {
public:
    explicit MovableClock(DateTime now) : Now(now) {}
    DateTime UtcNow() const override { return Now; }
    void Advance(TimeSpan by) { Now = Now + by; }
    DateTime Now;
};

// The level record as the level data service keeps it, with an index the test sets.
class SettableLevel final : public ILevelDataHandler {
public:
    const SavedLevelProgressInfo* SavedInfo() const override { return &Saved; }
    SavedLevelProgressInfo Saved;
};

// Remote values by key without the variant's suffix; a key it does not hold reads as blank.
class KeyedRemoteConfigs final : public IRemoteConfigsLoader {
public:
    std::map<std::string, std::string> Values;
    // Reads per key, so a test sees what a service fetched again.
    std::map<std::string, int> Reads;

protected:
    std::string ValueText(const std::string& key) override {
        const auto name = key.substr(0, key.size() - ReleaseSuffix.size());
        ++Reads[name];
        const auto found = Values.find(name);
        return found == Values.end() ? std::string() : found->second;
    }
    std::optional<std::string> PackedDefaultText(const std::string&) override { return std::nullopt; }
    std::string KeyByBuildConfiguration(const std::string& configName) override {
        return configName + std::string(ReleaseSuffix);
    }
};

// Writes files as the game does and counts each file's writes, named by the file's name.
class CountingConverter final : public IJsonSaveAndLoadConverter {
public:
    int Writes(const std::string& file) const {
        const auto found = _writes.find(file);
        return found == _writes.end() ? 0 : found->second;
    }
    // Lets this many more writes reach the disk and drops the rest, as if the game were killed there.
    void KillAfterWrites(int writes) { _writesLeft = writes; }
    void Revive() { _writesLeft.reset(); }

protected:
    void WriteText(const std::string& key, const std::string& text) override {
        const std::filesystem::path file = key + std::string(Extension);
        if (_writesLeft && (*_writesLeft)-- <= 0) return;
        ++_writes[file.filename().string()];
        (void)WriteFileAtomically(file, text);
    }
    std::optional<std::string> ReadText(const std::string& key) override {
        const std::filesystem::path file = key + std::string(Extension);
        if (!IsFile(file)) return std::nullopt;
        auto text = ReadFile(file);
        if (!text) return std::nullopt;
        return std::move(text).Value();
    }
    void SetAsideUnreadable(const std::string& key, const std::string&) override {
        (void)SetAside(key + std::string(Extension), SetAsideSuffix);
    }

private:
    std::map<std::string, int> _writes;
    std::optional<int> _writesLeft;
};

// Each kind's last scheduled fire time, or none once cancelled.
class RecordingNotifications final : public INotificationsManager {
public:
    explicit RecordingNotifications(const WallClock& clock) : _clock(clock) { Data.LivesNotificationsEnabled = true; }

    const ::plumerin::NotificationData& NotificationData() const override { return Data; }
    Event<>& NotificationStatusChanged() override { return _changed; }
    void Send(NotificationType type, TimeSpan delay) override { Scheduled[type] = _clock.UtcNow() + delay; }
    void ChangeAllNotificationStatus(bool) override {}
    void ChangeNotificationStatus(NotificationType, bool) override {}
    void CancelNotification(NotificationType type) override { Scheduled[type] = std::nullopt; }

    ::plumerin::NotificationData Data;
    std::map<NotificationType, std::optional<DateTime>> Scheduled;

private:
    const WallClock& _clock;
    Event<> _changed;
};

// A data folder whose saved files the test can read and write.
struct SaveFolder {
    TempFolder Data;
    std::shared_ptr<CountingConverter> Converter = std::make_shared<CountingConverter>();

    template <class T>
    void Attach(BaseSaveWrapper<T>& service) {
        service.Construct(Converter, PersistentDataFolder{Data.Path()});
    }
    std::filesystem::path File(const std::string& name) const {
        return Data.Path() / std::string(SavedFilesFolder) / name;
    }
    std::string Read(const std::string& name) const {
        auto text = ReadFile(File(name));
        return text ? std::move(text).Value() : std::string();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(File(name).parent_path());
        (void)WriteFileAtomically(File(name), text);
    }
};

// Lives and the inventory wired to each other as the game wires them, on one folder and one clock. Lives load at
// once, as the container starts them; the inventory waits for Initialize, as at start-up.
struct Wallet {
    explicit Wallet(LivesConfig config = {.MaxLivesSets = {3, 5}, .LifeRefillTimeSeconds = 1800, .LivesCost = 100},
                    DateTime now = DateTime(2026, 3, 10, 12, 0, 0))
        : Config(std::make_shared<LivesConfig>(std::move(config))),
          Clock(std::make_shared<MovableClock>(now)),
          Notifications(*Clock),
          MaxLives(Config) {
        Bus.Declare<InventoryItemIncreasedSignal>();
        Relaunch();
    }

    // A new run on the same folder: fresh services that load what the last run saved.
    void Relaunch() {
        Inventory.reset();
        Lives = std::make_shared<LivesDataHandler>(
            Config, MaxLives, Lazy<IInventoryController>([this]() -> IInventoryController& { return *Inventory; }),
            Notifications, Clock);
        Inventory = std::make_shared<InventoryController>(Bus, *Lives);
        Folder.Attach(*Lives);
        Folder.Attach(*Inventory);
        Lives->Initialize();
    }

    SaveFolder Folder;
    std::shared_ptr<LivesConfig> Config;
    std::shared_ptr<MovableClock> Clock;
    RecordingNotifications Notifications;
    MaxLivesProvider MaxLives;
    SignalBus Bus;
    std::shared_ptr<LivesDataHandler> Lives;
    std::shared_ptr<InventoryController> Inventory;
};

}  // namespace plumerin::testing
