/*
 * Turns a Text into the Russian string it stands for: russian() renders the arguments first, each
 * by the same call, fills them into the source, and joins the lines last.
 */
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
        // A place without an argument stays as written: with two args, "%3" is copied out. Only
        // one digit is read, so "%10" is %1 followed by a 0.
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

std::string joinLines(std::string_view text)
{
    std::string line;
    bool gap = false;
    for (const char ch : text) {
        if (ch == '\r' || ch == '\n') {
            gap = true;
            continue;
        }
        // The blank waits for the next character, so line breaks at either end leave none, and
        // several in a row give a single blank.
        if (gap && !line.empty() && line.back() != ' ') {
            line += ' ';
        }
        gap = false;
        line += ch;
    }
    return line;
}

std::string russian(const Text& text)
{
    std::string said;
    if (text.untranslated) {
        said = text.source;
    } else {
        std::vector<std::string> args;
        args.reserve(text.args.size());
        for (const Text& a : text.args) {
            args.push_back(russian(a));
        }
        said = fillPlaces(text.source, args, text.count);
    }
    return text.oneLine ? joinLines(said) : said;
}

std::ostream& operator<<(std::ostream& out, const Text& text)
{
    return out << russian(text);
}

} // namespace game
