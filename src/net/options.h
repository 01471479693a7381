#pragma once

#include "net/protocol.h"

#include <optional>
#include <string>
#include <vector>

namespace net {

// The command line's way into a race over the network: "--host [PORT]" opens the window
// "Сетевая гонка" to create a race, "--join ADDRESS[:PORT]" to join one, with "--code CODE" and
// "--name NAME" filled in. Other arguments are not these options' business.
struct Options {
    bool host = false;
    int port = kDefaultPort;         // --host's
    std::optional<std::string> join; // the address as given
    std::optional<std::string> code; // --code
    std::optional<std::string> name; // --name, UTF-8
    bool any() const { return host || join.has_value(); }
    friend bool operator==(const Options&, const Options&) = default;
};

struct OptionsRead {
    Options options;
    std::string problem; // empty when the options are fine: what is wrong, for the terminal
};

// args: the program's arguments after its name, UTF-8.
OptionsRead readOptions(const std::vector<std::string>& args);

} // namespace net
