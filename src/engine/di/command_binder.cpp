/*
 * Runs the steps of one fired signal in order, as a coroutine that owns the run's CommandRun. Each
 * step's command is created just before it is awaited, from its bound arguments, the signal and
 * the run. The loop ends early on a cancellation or an error, and later steps are then never
 * created.
 */
#include "engine/di/command_binder.h"

namespace plumerin::detail {
namespace {

// With three steps and `current` 0 this lists steps 1 and 2 on two lines; for the last step it is
// empty.
std::string RemainingSteps(const CommandSteps& steps, std::size_t current) {
    std::string text;
    for (std::size_t index = current + 1; index < steps.size(); ++index) {
        if (!text.empty()) text += "\n";
        text += steps[index].Text();
    }
    return text;
}

std::string SkippedLine(std::string_view command, const CommandSteps& steps, std::size_t current) {
    return "Command: " + std::string(command) + " has been cancelled. Commands:\n" + RemainingSteps(steps, current) +
           "\nwere skipped";
}

}  // namespace

// The shared pointers live in the coroutine frame, so the raw pointers offered below stay valid
// while a step is suspended.
Task<void> RunCommandSequence(Container& container, std::shared_ptr<const CommandSteps> steps, TypeId signalType,
                              std::shared_ptr<const void> signal, CancellationToken runToken) {
    CommandRun run;
    for (std::size_t index = 0; index < steps->size(); ++index) {
        const auto& step = (*steps)[index];
        std::shared_ptr<ICommand> command;
        try {
            OfferedValues offered;
            for (const auto& [type, value] : step.Arguments) offered.AddErased(type, value.get());
            offered.AddErased(signalType, const_cast<void*>(signal.get()));
            offered.Add(run);
            command = step.Create(container, std::move(offered));
            co_await command->ExecuteCommand(runToken);
        } catch (const OperationCancelled&) {
            LogInfo(SkippedLine(step.Type.ShortName(), *steps, index));
            // A fired `runToken` means shutdown, so only a step's own cancellation reaches the
            // callbacks.
            if (!runToken.IsCancelled()) run.End(CommandRunEnd::Cancelled);
            co_return;
        } catch (const std::exception& error) {
            LogError("An error occurred while processing a command for signal: " + std::string(signalType.Name()) +
                     ". Please check the next log for more information");
            LogError(std::string(step.Type.Name()) + ": " + error.what());
            run.End(CommandRunEnd::Failed);
            throw;
        }
        // Read after the await, so a step that also holds its run ends it only once released.
        if (command->HasBeenCancelled()) {
            LogInfo(SkippedLine(step.Type.Name(), *steps, index));
            run.End(CommandRunEnd::Cancelled);
            co_return;
        }
    }
    run.End(CommandRunEnd::Completed);
}

}  // namespace plumerin::detail
