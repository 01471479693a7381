/*
 * Reads the network options in one pass over the arguments and checks how they go together only
 * afterwards, so their order does not matter. The result holds either the options or a problem
 * with the options back at their defaults. An option given twice keeps its last value, and unknown
 * arguments are skipped.
 */
#include "options.h"

#include "address.h"

#include <charconv>

namespace net {

namespace {

bool isOption(const std::string& s)
{
    return s.rfind("--", 0) == 0;
}

} // namespace

OptionsRead readOptions(const std::vector<std::string>& args)
{
    OptionsRead out;
    Options& o = out.options;
    auto fail = [&out](std::string problem) {
        out.problem = std::move(problem);
        out.options = {};
        return out;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A following argument counts as a value unless it begins with "--". So "--host --name"
        // leaves the port at its default, while "--host abc" is an error, since abc is read as the
        // port.
        const bool valueFollows = i + 1 < args.size() && !isOption(args[i + 1]);
        if (a == "--host") {
            o.host = true;
            if (valueFollows) {
                const std::string& p = args[++i];
                int port = 0;
                const auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), port);
                if (ec != std::errc{} || end != p.data() + p.size() || port < 1024 ||
                    port > 65535) {
                    return fail("--host: the port is a number from 1024 to 65535, not \"" + p +
                                "\"");
                }
                o.port = port;
            }
        } else if (a == "--join" || a == "--code" || a == "--name") {
            if (!valueFollows) {
                return fail(a + " needs a value");
            }
            const std::string& v = args[++i];
            if (a == "--join") {
                // Parsed only to report a bad address early; the text itself is kept as given.
                if (!parseAddress(v, kDefaultPort)) {
                    return fail("--join: \"" + v + "\" is no address (host or host:port)");
                }
                o.join = v;
            } else if (a == "--code") {
                if (v.size() != kCodeDigits || v.find_first_not_of("0123456789") != v.npos) {
                    return fail("--code: the race's code is six digits, not \"" + v + "\"");
                }
                o.code = v;
            } else {
                o.name = v;
            }
        }
    }
    if (o.host && o.join) {
        return fail("--host and --join: a machine either creates a race or joins one");
    }
    // A race's creator is caught here too: --host with --code has no join.
    if ((o.code || o.name) && !o.join) {
        return fail("--code and --name go with --join");
    }
    return out;
}

} // namespace net
