// A level step that makes one call on one service and ends at once.
#pragma once

#include "engine/di/command.h"

namespace plumerin {

template <class Service, void (*Call)(Service&)>
class ServiceCallCommand : public Command {
public:
    explicit ServiceCallCommand(Service& service) : _service(service) {}

protected:
    Task<void> Execute() override {
        Call(_service);
        return CompletedTask();
    }

private:
    Service& _service;
};

}  // namespace plumerin
