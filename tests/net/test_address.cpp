// What a player types as the host's address, read as a host and a port.
#include "net/address.h"

#include <gtest/gtest.h>

namespace {

using net::Address;
using net::parseAddress;

// Brackets settle which colons belong to the host: "[::1]:47001" splits into ::1 and 47001, while
// the bare "fe80::1" is all host and takes the port given to parseAddress.
TEST(Address, IsReadWithOrWithoutItsPort)
{
    const struct {
        const char* typed;
        Address read;
    } cases[] = {
        {"192.168.1.5", {"192.168.1.5", 47000}},
        {"192.168.1.5:5000", {"192.168.1.5", 5000}},
        {"  tolbix.local ", {"tolbix.local", 47000}},
        {"my-pc:65535", {"my-pc", 65535}},
        {"[::1]:47001", {"::1", 47001}},
        {"[fe80::1%eth0]", {"fe80::1%eth0", 47000}},
        {"fe80::1", {"fe80::1", 47000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(parseAddress(c.typed, 47000), std::optional<Address>(c.read));
    }
}

// Ports run from 1 to 65535, so 65535 passes above while 0 and 65536 are refused here. A colon
// with nothing after it is refused rather than given the default port.
TEST(Address, RefusesWhatIsNoAddress)
{
    for (const char* typed : {"", "   ", ":47000", "host:", "host:0", "host:65536", "host:-1",
                              "host:47a", "host name", "host:1:2x", "[::1", "[::1]x", "[::1]:",
                              "[]:5", "[host]:5", "хост", "a/b", "a;rm -rf", "fe80::1%"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(parseAddress(typed, 47000).has_value());
    }
}

} // namespace
