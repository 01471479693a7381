#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Marks a text for Qt's translation tools, which find these names in the sources; the rules
// themselves know nothing of Qt. The same definitions as Qt's, so that either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP3
#define QT_TRANSLATE_N_NOOP3(scope, x, comment)                                                    \
    {                                                                                              \
        x, comment                                                                                 \
    }
#endif

namespace game {

// The translation context of every text the rules make.
inline constexpr const char* kTextContext = "game";

// A source text with what tells it from another of the same words (QT_TRANSLATE_N_NOOP3).
struct TextSource {
    TextSource(const char* text, const char* comment = "") : text(text), comment(comment) {}
    const char* text;
    const char* comment;
};

// A text the game shows, kept as the rules make it: its Russian source, the game's own
// language, and what goes in the places %1, %2... and %n. A window translates the source and
// then fills the places (ui::shownText), so that a name is never translated and a translation
// may put the places where its language wants them. The race's state holds texts in this form:
// it is the same in every language.
struct Text {
    std::string source;        // marked with QT_TRANSLATE_NOOP("game", ...) where it is written
    std::string comment;       // tells apart two texts of the same source
    std::vector<Text> args;    // %1, %2...
    std::optional<int> count;  // %n, which also chooses the plural form
    bool untranslated = false; // a name or a number, shown as it is
    bool oneLine = false;      // its lines joined into one, as the status line shows them

    // source with its places filled by `args`.
    template <typename... Args> static Text of(const char* source, Args&&... args)
    {
        Text t;
        t.source = source;
        (t.args.push_back(arg(std::forward<Args>(args))), ...);
        return t;
    }
    // A text with a number in %n, in the plural form that number takes.
    template <typename... Args> static Text counted(TextSource source, int n, Args&&... args)
    {
        Text t = of(source.text, std::forward<Args>(args)...);
        t.comment = source.comment;
        t.count = n;
        return t;
    }
    // The text with its lines joined, in any language.
    static Text onOneLine(Text t)
    {
        t.oneLine = true;
        return t;
    }
    static Text verbatim(std::string shown)
    {
        Text t;
        t.source = std::move(shown);
        t.untranslated = true;
        return t;
    }

    bool empty() const { return source.empty(); }
    friend bool operator==(const Text&, const Text&) = default;

  private:
    static Text arg(Text t) { return t; }
    static Text arg(std::string s) { return verbatim(std::move(s)); }
    static Text arg(const char*) = delete; // a literal is either marked or a name: say which
    static Text arg(int n) { return verbatim(std::to_string(n)); }
};

// The places %1 to %9 of `pattern` filled with `args` in one pass, so that a '%' in what is put
// in is never read as a place; %n is `count`, when there is one.
std::string fillPlaces(std::string_view pattern, const std::vector<std::string>& args,
                       std::optional<int> count = std::nullopt);

// The lines of a message joined into one, a blank between two.
std::string joinLines(std::string_view text);

// The text as the game says it in Russian.
std::string russian(const Text& text);

// A text reads so in Russian: what the tests of the rules compare.
inline bool operator==(const Text& text, std::string_view shown)
{
    return russian(text) == shown;
}
std::ostream& operator<<(std::ostream& out, const Text& text);

} // namespace game
