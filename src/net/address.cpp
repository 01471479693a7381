/*
 * Turns typed text into a host and a port, or into nothing when it does not fit. parseAddress
 * trims spaces and then tells three shapes apart by bracket and colons: IPv6 in brackets, bare
 * IPv6, and a plain host with an optional port. The helpers check characters and ranges only; no
 * name is looked up, so an accepted host need not exist.
 */
#include "address.h"

#include <charconv>

namespace net {

namespace {

std::optional<int> portOf(std::string_view s)
{
    int port = 0;
    // from_chars stops at the first character that is no digit, so end must be compared with the
    // end of the text: "80x" yields 80 but is refused. A number too large for int comes back in
    // ec.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), port);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || port < 1 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

bool nameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// A host's name or an IPv4 address.
bool plainHost(std::string_view host)
{
    if (host.empty()) {
        return false;
    }
    for (const char c : host) {
        if (!nameCharacter(c)) {
            return false;
        }
    }
    return true;
}

// Hexadecimal digits, colons and dots, and after a % the name of a network interface.
bool v6Host(std::string_view host)
{
    // "fe80::1%eth0" splits into "fe80::1" and "eth0". Without a % the position is npos and substr
    // takes the whole text; a % with nothing after it fails in plainHost.
    const size_t zone = host.find('%');
    const std::string_view address = host.substr(0, zone);
    if (address.find(':') == std::string_view::npos ||
        address.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos) {
        return false;
    }
    return zone == std::string_view::npos || plainHost(host.substr(zone + 1));
}

} // namespace

std::optional<Address> parseAddress(std::string_view text, int defaultPort)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '[') {
        const size_t close = text.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        // For "[::1]:7000" close is 4, so host is "::1" and rest is ":7000".
        const std::string_view host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!v6Host(host)) {
            return std::nullopt;
        }
        if (rest.empty()) {
            return Address{std::string(host), defaultPort};
        }
        const std::optional<int> port = rest.front() == ':' ? portOf(rest.substr(1)) : std::nullopt;
        return port ? std::optional<Address>(Address{std::string(host), *port}) : std::nullopt;
    }
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos && text.find(':', colon + 1) != std::string_view::npos) {
        // Two colons or more: an IPv6 address without a port.
        return v6Host(text) ? std::optional<Address>(Address{std::string(text), defaultPort})
                            : std::nullopt;
    }
    const std::string_view host = text.substr(0, colon);
    if (!plainHost(host)) {
        return std::nullopt;
    }
    if (colon == std::string_view::npos) {
        return Address{std::string(host), defaultPort};
    }
    // A colon promises a port: "host:" is refused and does not fall back to defaultPort.
    const std::optional<int> port = portOf(text.substr(colon + 1));
    return port ? std::optional<Address>(Address{std::string(host), *port}) : std::nullopt;
}

} // namespace net
