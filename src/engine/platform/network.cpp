/*
 * Asks the kernel whether a network link is up and times a single ICMP echo. A ping opens a
 * socket, sends one packet once, then reads what arrives until a reply matches or the deadline
 * passes. The kind of socket travels with its descriptor, because it decides how a reply is parsed
 * and matched.
 */
#include "engine/platform/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

namespace plumerin {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Closes the descriptor on every way out of the scope. Copying is deleted because two owners would
// close the same number twice.
class Socket {
public:
    explicit Socket(int descriptor) : _descriptor(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (_descriptor >= 0) close(_descriptor);
    }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

// Adds the bytes as big-endian 16-bit words, folds the carries back in and inverts: FFFF plus 0002
// is 10001, which folds to 0002 and gives FFFD. The packet's own checksum bytes must be zero on
// entry.
std::uint16_t Checksum(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) sum += static_cast<std::uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    // An odd last byte counts as the high half of a word padded with zero.
    if (size % 2 != 0) sum += static_cast<std::uint32_t>(bytes[size - 1] << 8);
    while (sum >> 16 != 0) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

// Does not close the descriptor itself; whoever opens one has to give it an owner.
struct IcmpSocket {
    int Descriptor = -1;
    // A raw socket hands back the IP header in front of the reply and sees every echo on the host.
    bool Raw = false;
};

Result<IcmpSocket> OpenIcmpSocket() {
    int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (descriptor >= 0) return IcmpSocket{descriptor, false};
    // Saved now because the second socket call may overwrite errno, and the error text reports
    // both causes.
    const int datagramError = errno;
    descriptor = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (descriptor >= 0) return IcmpSocket{descriptor, true};
    return Failure{std::string("ICMP is not permitted here: the datagram socket failed (") +
                   std::strerror(datagramError) +
                   "; the kernel's net.ipv4.ping_group_range leaves out this group) and a raw socket needs "
                   "CAP_NET_RAW (" +
                   std::strerror(errno) + ")"};
}

// Eight bytes of ICMP header and eight of payload. Numbers go high byte first, so identifier
// 0x1234 is stored as 12 34; the code byte stays zero, as an echo request needs.
std::array<std::uint8_t, 16> EchoRequest(std::uint16_t identifier, std::uint16_t sequence) {
    std::array<std::uint8_t, 16> packet{};
    packet[0] = ICMP_ECHO;
    packet[4] = static_cast<std::uint8_t>(identifier >> 8);
    packet[5] = static_cast<std::uint8_t>(identifier);
    packet[6] = static_cast<std::uint8_t>(sequence >> 8);
    packet[7] = static_cast<std::uint8_t>(sequence);
    std::memcpy(&packet[8], "plumerin", 8);
    // Must come after the other fields are filled and while bytes 2 and 3 are still zero.
    const auto sum = Checksum(packet.data(), packet.size());
    packet[2] = static_cast<std::uint8_t>(sum >> 8);
    packet[3] = static_cast<std::uint8_t>(sum);
    return packet;
}

// The kernel rewrites the identifier of a datagram socket to its own port, so only the sequence is compared there.
bool IsOurReply(const std::uint8_t* bytes, std::size_t size, const IcmpSocket& icmp, std::uint16_t identifier,
                std::uint16_t sequence) {
    if (icmp.Raw) {
        if (size < 20) return false;
        // The low four bits of the first byte count 32-bit words: 0x45 means 5 words, a header of
        // 20 bytes. Options can make it longer, so the size is tested again before skipping it.
        const std::size_t header = static_cast<std::size_t>(bytes[0] & 0x0F) * 4;
        if (size < header + 8) return false;
        bytes += header;
        size -= header;
    }
    // The type test also drops our own request, which a raw socket sees when the target is this
    // machine.
    if (size < 8 || bytes[0] != ICMP_ECHOREPLY) return false;
    const auto replySequence = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    const auto replyIdentifier = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    return replySequence == sequence && (!icmp.Raw || replyIdentifier == identifier);
}

}  // namespace

bool HasNetworkReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        const auto flags = entry->ifa_flags;
        // An entry may have no address, so the pointer is tested before its family is read. The
        // family test skips entries that carry only a link-layer address.
        found = entry->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) &&
                (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    }
    freeifaddrs(list);
    return found;
}

Result<TimeSpan> PingOnce(std::string_view numericAddress, TimeSpan timeout) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    const std::string address(numericAddress);
    // Host names are refused here, so no name lookup can delay the call.
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1)
        return Failure{"Ping target \"" + address + "\" is not a numeric IPv4 address"};
    auto opened = OpenIcmpSocket();
    if (!opened) return Failure{opened.Error()};
    const auto icmp = opened.Value();
    // From here on each return closes the socket.
    const Socket owner(icmp.Descriptor);

    // Keeps the low 16 bits of the process id: 70000 becomes 4464.
    const auto identifier = static_cast<std::uint16_t>(getpid());
    const std::uint16_t sequence = 1;
    const auto packet = EchoRequest(identifier, sequence);
    const auto start = SteadyClock::now();
    if (sendto(icmp.Descriptor, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&target),
               sizeof target) < 0)
        return Failure{"Ping to " + address + " could not be sent: " + std::strerror(errno)};

    const auto deadline = start + std::chrono::milliseconds(static_cast<std::int64_t>(timeout.TotalMilliseconds()));
    std::array<std::uint8_t, 1500> reply{};
    // The deadline is fixed, so unrelated packets cannot prolong the wait. With a timeout of zero
    // the request is sent but no reply is read.
    for (auto now = SteadyClock::now(); now < deadline; now = SteadyClock::now()) {
        pollfd waiting{icmp.Descriptor, POLLIN, 0};
        // Whole milliseconds round down, so 0.4 ms left would be a wait of 0 and the loop would
        // spin; the added one avoids that.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        if (poll(&waiting, 1, static_cast<int>(left) + 1) <= 0) continue;
        const auto received = recv(icmp.Descriptor, reply.data(), reply.size(), 0);
        // Anything else received is skipped and the wait goes on. A tick is 100 nanoseconds:
        // 12,345,678 ns become 123,456 ticks.
        if (received > 0 && IsOurReply(reply.data(), static_cast<std::size_t>(received), icmp, identifier, sequence))
            return TimeSpan::FromTicks(
                std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now() - start).count() / 100);
    }
    return Failure{"Ping to " + address + " got no reply within " + timeout.ToText()};
}

}  // namespace plumerin
