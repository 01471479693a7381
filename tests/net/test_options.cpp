// The command line's options of a race over the network.
#include "net/options.h"

#include <gtest/gtest.h>

namespace {

using net::Options;
using net::readOptions;

TEST(Options, OpenTheWindowReadyToGo)
{
    // The port after --host may be left out: when another option follows, as in "--host --seed 7",
    // it stays 47000. A joined address is kept as typed, so "[::1]:47001" leaves the port field at
    // 47000.
    const struct {
        std::vector<std::string> args;
        Options read;
    } cases[] = {
        {{}, {}},
        {{"--seed", "42"}, {}},
        {{"--host"}, {true, 47000, {}, {}, {}}},
        {{"--host", "--seed", "7"}, {true, 47000, {}, {}, {}}},
        {{"--host", "50123"}, {true, 50123, {}, {}, {}}},
        {{"--join", "192.168.0.3"}, {false, 47000, "192.168.0.3", {}, {}}},
        {{"--name", "Вася", "--join", "[::1]:47001", "--code", "012345"},
         {false, 47000, "[::1]:47001", "012345", "Вася"}},
    };
    for (const auto& c : cases) {
        const net::OptionsRead r = readOptions(c.args);
        EXPECT_EQ(r.problem, "");
        EXPECT_EQ(r.options, c.read);
    }
}

// An option that stands alone is not enough: --code and --name need a race to host or join, and
// the two exclude each other.
TEST(Options, SayWhatIsWrong)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--host", "80"},
        {"--host", "port"},
        {"--host", "70000"},
        {"--join"},
        {"--join", "--code", "123456"},
        {"--join", "a b"},
        {"--join", "host", "--code", "12345"},
        {"--join", "host", "--code", "12345a"},
        {"--join", "host", "--name"},
        {"--host", "--join", "host"},
        {"--code", "123456"},
        {"--name", "Вася"},
    };
    for (const std::vector<std::string>& args : bad) {
        const net::OptionsRead r = readOptions(args);
        EXPECT_NE(r.problem, "") << args[0];
        // One bad option drops the good ones before it too: "--join host --name" must not leave
        // the host set.
        EXPECT_FALSE(r.options.any());
    }
}

} // namespace
