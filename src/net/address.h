#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace net {

// Where a joined machine finds the host.
struct Address {
    std::string host; // a name, an IPv4 address or an IPv6 address (without brackets)
    int port = 0;
    friend bool operator==(const Address&, const Address&) = default;
};

// What a player types in "Адрес" or gives with --join: "host", "host:port", "[v6]:port", "[v6]"
// or a bare IPv6 address; without a port, defaultPort. Nothing for an empty host, a port that
// is not a number from 1 to 65535, or spaces and other characters no address has.
std::optional<Address> parseAddress(std::string_view text, int defaultPort);

} // namespace net
