// How the most recent level ended and how many boosters it used; the home screen reads it after a relaunch too.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "engine/base/enum.h"
#include "engine/base/record.h"
#include "engine/di/command.h"

#include <cstdint>

namespace plumerin {

// Unknown is the record's default, so a fresh or reset record reads as having no ending yet.
PLUMERIN_ENUM(LevelStateInfo, std::int32_t, Unknown = 0, Draw = 1, Failure = 2, Victory = 3)

struct LastLevelStateSavedInfo {
    ::plumerin::LevelStateInfo LevelStateInfo = ::plumerin::LevelStateInfo::Unknown;
    // Setting an ending leaves this count alone; ResetState puts it back to 0.
    std::int32_t BoosterUsedCount = 0;
    PLUMERIN_RECORD(LastLevelStateSavedInfo, LevelStateInfo, BoosterUsedCount)
};

class ILastLevelStateInfoHandler {
public:
    virtual ~ILastLevelStateInfoHandler() = default;
    // The method has the same name as the type and hides it inside the class, hence the full
    // qualification. The returned reference shows later changes too, so copy the record to keep an
    // earlier state.
    virtual const ::plumerin::LastLevelStateSavedInfo& LastLevelStateSavedInfo() const = 0;
    virtual void ResetState() = 0;
    virtual void SetDrawState() = 0;
    virtual void SetFailureState() = 0;
    virtual void SetVictoryState() = 0;
};

// Every change is saved at once. Booster uses are counted when the boosters' signal exists.
class LastLevelStateInfoHandler final : public InitializableSaveWrapper<::plumerin::LastLevelStateSavedInfo>,
                                        public ILastLevelStateInfoHandler {
public:
    const ::plumerin::LastLevelStateSavedInfo& LastLevelStateSavedInfo() const override { return _info; }
    void ResetState() override;
    void SetDrawState() override { SetState(LevelStateInfo::Draw); }
    void SetFailureState() override { SetState(LevelStateInfo::Failure); }
    void SetVictoryState() override { SetState(LevelStateInfo::Victory); }

protected:
    ::plumerin::LastLevelStateSavedInfo Serialize() override { return _info; }
    // The record is taken as loaded, with no range check on the ending or the count.
    void OnDeserialize(::plumerin::LastLevelStateSavedInfo record) override { _info = record; }

private:
    // Replaces the ending only: a record of Failure with 3 boosters becomes Victory with 3
    // boosters.
    void SetState(LevelStateInfo state);

    ::plumerin::LastLevelStateSavedInfo _info;
};

// The handler method is a template argument, so each step below is its own type with no code of
// its own. The call goes through the interface and reaches the handler's override.
template <void (ILastLevelStateInfoHandler::*Call)()>
class LastLevelStateCommand : public Command {
public:
    explicit LastLevelStateCommand(ILastLevelStateInfoHandler& handler) : _handler(handler) {}

protected:
    Task<void> Execute() override {
        (_handler.*Call)();
        // The step is complete once the state has changed in memory; the save the handler started
        // may still be running.
        return CompletedTask();
    }

private:
    ILastLevelStateInfoHandler& _handler;
};

class ResetLastLevelStateCommand final : public LastLevelStateCommand<&ILastLevelStateInfoHandler::ResetState> {
    using LastLevelStateCommand::LastLevelStateCommand;
};
class SetLastLevelStateAsVictoryCommand final
    : public LastLevelStateCommand<&ILastLevelStateInfoHandler::SetVictoryState> {
    using LastLevelStateCommand::LastLevelStateCommand;
};
class SetLastLevelStateAsFailureCommand final
    : public LastLevelStateCommand<&ILastLevelStateInfoHandler::SetFailureState> {
    using LastLevelStateCommand::LastLevelStateCommand;
};
class SetLastLevelStateAsDrawCommand final : public LastLevelStateCommand<&ILastLevelStateInfoHandler::SetDrawState> {
    using LastLevelStateCommand::LastLevelStateCommand;
};

}  // namespace plumerin
