// What the operating system says about the network: whether any link is up, and one ICMP echo.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/result.h"

#include <string_view>

namespace plumerin {

// True when an interface other than loopback is up and has an address.
bool HasNetworkReachability();

// The device's link as the game sees it. As shipped the game asks the operating system; a host that replays play
// (the test driver) fixes it, so that a run never depends on the machine it runs on. Down is a device without a
// network: every provider that would open a connection then behaves as one that finds none.
struct NetworkAccess {
    enum class Link { Device, Up, Down };
    Link State = Link::Device;

    bool Offline() const { return State == Link::Down; }
    bool Reachable() const { return State == Link::Device ? HasNetworkReachability() : State == Link::Up; }
};

// Sends one ICMP echo request to a numeric IPv4 address and waits up to `timeout` for its reply; the result is
// the round trip. It uses the unprivileged ICMP datagram socket where the kernel allows it for this group
// (net.ipv4.ping_group_range), else a raw socket (which needs CAP_NET_RAW); with neither the error says so.
Result<TimeSpan> PingOnce(std::string_view numericAddress, TimeSpan timeout);

}  // namespace plumerin
