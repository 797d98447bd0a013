// What the operating system says about the network: whether any link is up, and one ICMP echo.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/result.h"

#include <string_view>

namespace plumerin {

// True when an interface other than loopback is up and has an address.
bool HasNetworkReachability();

// Sends one ICMP echo request to a numeric IPv4 address and waits up to `timeout` for its reply; the result is
// the round trip. It uses the unprivileged ICMP datagram socket where the kernel allows it for this group
// (net.ipv4.ping_group_range), else a raw socket (which needs CAP_NET_RAW); with neither the error says so.
Result<TimeSpan> PingOnce(std::string_view numericAddress, TimeSpan timeout);

}  // namespace plumerin
