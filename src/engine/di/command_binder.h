// Binding ordered command sequences to signals: every firing starts one new run of each bound sequence.
#pragma once

#include "engine/base/log.h"
#include "engine/di/command.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace plumerin {

// One step of a sequence: the command type and the fixed arguments bound to it, shared by every run.
struct CommandStep {
    TypeId Type;
    std::vector<std::pair<TypeId, std::shared_ptr<void>>> Arguments;
    std::string ArgumentsText;
    std::function<std::shared_ptr<ICommand>(Container&, OfferedValues)> Create;

    std::string Text() const { return "(" + std::string(Type.Name()) + ", [" + ArgumentsText + "])"; }
};

using CommandSteps = std::vector<CommandStep>;

namespace detail {

// Runs one firing of a sequence, step after step; the first step starts inside the fire call.
Task<void> RunCommandSequence(Container& container, std::shared_ptr<const CommandSteps> steps, TypeId signalType,
                              std::shared_ptr<const void> signal, CancellationToken runToken);

template <class A>
std::string ArgumentText(const A& argument) {
    if constexpr (requires(std::ostream& out) { out << argument; }) {
        std::ostringstream out;
        out << argument;
        return out.str();
    } else if constexpr (std::is_enum_v<A>) {
        return std::to_string(static_cast<long long>(argument));
    } else {
        return std::string(TypeName<A>());
    }
}

}  // namespace detail

// Subscribes one sequence to its signal for as long as the container keeps it.
template <class S>
class CommandExecutionWrapper final : public IDisposable {
public:
    CommandExecutionWrapper(Container& container, SignalBus& bus, std::shared_ptr<const CommandSteps> steps)
        : _container(container), _steps(std::move(steps)) {
        _connection = bus.Subscribe<S>([this](const S& signal) { OnSignalFired(signal); });
    }
    CommandExecutionWrapper(const CommandExecutionWrapper&) = delete;
    CommandExecutionWrapper& operator=(const CommandExecutionWrapper&) = delete;
    // Runs still holding for a release end here, at shutdown, instead of staying suspended.
    ~CommandExecutionWrapper() override { _runs.Cancel(); }

    // Stops new runs; runs under way go on.
    void Dispose() override { _connection.Disconnect(); }

private:
    void OnSignalFired(const S& signal) {
        Detach(detail::RunCommandSequence(_container, _steps, TypeId::Of<S>(), std::make_shared<S>(signal),
                                          _runs.Token()));
    }

    Container& _container;
    std::shared_ptr<const CommandSteps> _steps;
    ScopedConnection _connection;
    CancellationSource _runs;
};

template <class S>
class CommandToSignalBinder {
public:
    explicit CommandToSignalBinder(Container& container)
        : _container(container), _steps(std::make_shared<CommandSteps>()) {}

    // Appends a step; `arguments` are offered to the command by type on every run, before the signal.
    template <class TCommand, class... Args>
    CommandToSignalBinder& ToCommand(Args... arguments) {
        static_assert(std::derived_from<TCommand, ICommand>, "A step must be a command");
        CommandStep step{TypeId::Of<TCommand>(), {}, {}, {}};
        (AddArgument(step, std::move(arguments)), ...);
        step.Create = [](Container& container, OfferedValues offered) -> std::shared_ptr<ICommand> {
            return container.Instantiate<TCommand>(std::move(offered));
        };
        _steps->push_back(std::move(step));
        if (_steps->size() == 1) BindWrapper();
        return *this;
    }

private:
    template <class A>
    static void AddArgument(CommandStep& step, A argument) {
        if (!step.Arguments.empty()) step.ArgumentsText += ", ";
        step.ArgumentsText += detail::ArgumentText(argument);
        step.Arguments.emplace_back(TypeId::Of<A>(), std::make_shared<A>(std::move(argument)));
    }

    void BindWrapper() {
        std::shared_ptr<const CommandSteps> steps = _steps;
        _container.Bind<IDisposable>()
            .FromMethod([steps](Container& container) {
                return std::make_shared<CommandExecutionWrapper<S>>(container, container.Resolve<SignalBus>(), steps);
            })
            .AsSingle()
            .NonLazy();
    }

    Container& _container;
    std::shared_ptr<CommandSteps> _steps;
};

template <class S>
CommandToSignalBinder<S> Container::BindCommandToSignal() {
    return CommandToSignalBinder<S>(*this);
}

// A step that fires a fresh signal; the sequences bound to it start inside this step, which then ends at once.
template <class S>
class FireSignalCommandWrapper final : public Command {
public:
    explicit FireSignalCommandWrapper(SignalBus& bus) : _bus(bus) {}

protected:
    Task<void> Execute() override {
        _bus.Fire(S{});
        return CompletedTask();
    }

private:
    SignalBus& _bus;
};

}  // namespace plumerin
