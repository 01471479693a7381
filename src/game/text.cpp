#include "text.h"

#include <ostream>

namespace game {

std::string fillPlaces(std::string_view pattern, const std::vector<std::string>& args,
                       std::optional<int> count)
{
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (c == '%' && next >= '1' && next <= '9' &&
            static_cast<size_t>(next - '1') < args.size()) {
            out += args[static_cast<size_t>(next - '1')];
            ++i;
        } else if (c == '%' && next == 'n' && count) {
            out += std::to_string(*count);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string russian(const Text& text)
{
    if (text.untranslated) {
        return text.source;
    }
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const Text& a : text.args) {
        args.push_back(russian(a));
    }
    return fillPlaces(text.source, args, text.count);
}

std::ostream& operator<<(std::ostream& out, const Text& text)
{
    return out << russian(text);
}

} // namespace game
