// Flow steps that switch touch input on and off, as tutorials do around their steps.
#pragma once

#include "engine/di/command.h"
#include "ui/input/input_provider.h"

namespace plumerin {

class EnableInputCommand final : public Command {
public:
    explicit EnableInputCommand(IInputProvider& input) : _input(input) {}

protected:
    Task<void> Execute() override {
        _input.EnableInputActions();
        return CompletedTask();
    }

private:
    IInputProvider& _input;
};

class DisableInputCommand final : public Command {
public:
    explicit DisableInputCommand(IInputProvider& input) : _input(input) {}

protected:
    Task<void> Execute() override {
        _input.DisableInputActions();
        return CompletedTask();
    }

private:
    IInputProvider& _input;
};

}  // namespace plumerin
