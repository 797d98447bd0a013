// The tutorial service: which tutorials the player has completed, kept in one saved record, and the start signal
// that every tutorial chain listens to. A tutorial is known only by its id, the name of its `TutorialType`.
#pragma once

#include "contracts/level/game_window.h"
#include "core/installers/auto_inject_installer.h"
#include "core/saves/base_save_wrapper.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/base/record.h"
#include "engine/di/command.h"
#include "engine/di/signal_bus.h"

#include <map>
#include <string>

namespace plumerin {

PLUMERIN_ENUM(TutorialType, int, None, WoodenBarrel, Coloring, WeeklyQuest, Level1, Level2, Level5, IceShard,
              CameraTile, GrassTile, QuindleLeagues, BattlePass, CarTile, GemTile)

inline std::string TutorialId(TutorialType type) { return EnumName(type); }

// Completed tutorials by id. Ids no chain knows are kept as they were read.
struct TutorialsSaveData {
    std::map<std::string, bool, std::less<>> TutorialsState;

    PLUMERIN_RECORD(TutorialsSaveData, TutorialsState)
};

struct StartTutorialSignal : Signal {
    StartTutorialSignal() = default;
    explicit StartTutorialSignal(std::string tutorialId) : TutorialId(std::move(tutorialId)) {}
    std::string TutorialId;
};

class ITutorialService : public ITutorialStarter, public ITutorialCompleter {
public:
    // Fires the start when forced or not yet completed; true when it fired.
    bool TryStartTutorial(const std::string& tutorialId, bool force) override = 0;
    // Records the tutorial as completed; the record reaches the disk at the next loss of focus.
    void CompleteTutorial(const std::string& tutorialId) override = 0;
};

class TutorialService final : public InitializableSaveWrapper<TutorialsSaveData>, public ITutorialService {
public:
    explicit TutorialService(SignalBus& bus) : _bus(bus) {}

    bool TryStartTutorial(const std::string& tutorialId, bool force) override;
    void CompleteTutorial(const std::string& tutorialId) override;
    bool IsTutorialCompleted(const std::string& tutorialId) const;

    // Raised with the id after a tutorial is recorded.
    Event<std::string> Completed;

protected:
    TutorialsSaveData Serialize() override { return _record; }
    void OnDeserialize(TutorialsSaveData record) override { _record = std::move(record); }

private:
    SignalBus& _bus;
    TutorialsSaveData _record;
};

// The first step of every tutorial chain: only the chain of the fired id goes on.
class CheckTutorialConditionCommand final : public Command {
public:
    CheckTutorialConditionCommand(const StartTutorialSignal& signal, std::string tutorialId)
        : _fired(signal.TutorialId), _tutorialId(std::move(tutorialId)) {}

protected:
    Task<void> Execute() override;

private:
    std::string _fired;
    std::string _tutorialId;
};

class CompleteTutorialCommand final : public Command {
public:
    CompleteTutorialCommand(ITutorialService& tutorials, std::string tutorialId)
        : _tutorials(tutorials), _tutorialId(std::move(tutorialId)) {}

protected:
    Task<void> Execute() override;

private:
    ITutorialService& _tutorials;
    std::string _tutorialId;
};

// The tutorial engine's services: the saved record, the markers, the overlay views and their canvas.
class TutorialInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Low; }
};

}  // namespace plumerin
