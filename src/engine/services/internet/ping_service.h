// Internet reachability by one ICMP echo, sent off the main thread.
#pragma once

#include "engine/async/background_worker.h"
#include "engine/async/task.h"

#include <string>

namespace plumerin {

class PingService {
public:
    virtual ~PingService() = default;
    // The round trip in whole milliseconds, or -1 when the ping failed; never throws for a network fault.
    virtual Task<int> Ping(std::string address) = 0;
};

// The embedded provider for a game set to no ping target: every ping answers at once.
class AlwaysOnlinePingService final : public PingService {
public:
    Task<int> Ping(std::string) override { return FromResult(0); }
};

// The device without a network: every ping fails at once, as it does when no link is up.
class UnreachablePingService final : public PingService {
public:
    Task<int> Ping(std::string) override { return FromResult(-1); }
};

class IcmpPingService final : public PingService {
public:
    IcmpPingService(BackgroundWorker& worker, double timeoutSeconds)
        : _worker(worker), _timeoutSeconds(timeoutSeconds) {}
    Task<int> Ping(std::string address) override;

private:
    BackgroundWorker& _worker;
    double _timeoutSeconds;
};

}  // namespace plumerin
