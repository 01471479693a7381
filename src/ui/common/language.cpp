/*
 * Keeps the program's one current language, swaps the Qt translators to match it, and turns the
 * rules' texts into strings to show. setLanguage takes out the other language's translator before
 * it puts in its own, then records the choice. shownText and filled call each other, so a text
 * nested as an argument goes through the same steps as the one around it.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <vector>

namespace ui {

namespace {

Language current = Language::Russian;

// The application keeps only a pointer to an installed translator, so the object must outlive the
// call that installs it; hence a static, built on first use.
QTranslator& gameEnglish()
{
    static QTranslator t;
    return t;
}

QTranslator& qtRussian()
{
    static QTranslator t;
    return t;
}

} // namespace

Language language()
{
    return current;
}

void setLanguage(Language language)
{
    // Each change sends every window a LanguageChange event: only what changes is installed.
    static bool englishInstalled = false;
    static bool russianInstalled = false;
    // Qt's own texts (its file dialog, its boxes' buttons) are English in Qt itself.
    if (language == Language::English) {
        if (russianInstalled) {
            QCoreApplication::removeTranslator(&qtRussian());
            russianInstalled = false;
        }
        if (!englishInstalled) {
            // Built in from translations/buzilki_en.ts: it is always there.
            if (gameEnglish().isEmpty()) {
                (void)gameEnglish().load(QStringLiteral(":/i18n/buzilki_en.qm"));
            }
            englishInstalled = QCoreApplication::installTranslator(&gameEnglish());
        }
    } else {
        if (englishInstalled) {
            QCoreApplication::removeTranslator(&gameEnglish());
            englishInstalled = false;
        }
        if (!russianInstalled) {
            // Without qt6-translations-l10n Qt's buttons stay English.
            if (qtRussian().isEmpty()) {
                (void)qtRussian().load(QLocale(QLocale::Russian), QStringLiteral("qtbase"),
                                       QStringLiteral("_"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            }
            // Installing an empty translator returns false, so after a failed load the flag stays
            // false and a later call for Russian tries the load again.
            russianInstalled = QCoreApplication::installTranslator(&qtRussian());
        }
    }
    current = language;
}

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

// The match is exact and case-sensitive: "en" gives English, "EN" gives nullopt, and the caller
// decides what to do then.
std::optional<Language> languageOfCode(const QString& code)
{
    if (code == QLatin1String("ru")) {
        return Language::Russian;
    }
    if (code == QLatin1String("en")) {
        return Language::English;
    }
    return std::nullopt;
}

namespace {

QString filled(const game::Text& text)
{
    if (text.untranslated) {
        return QString::fromStdString(text.source);
    }
    // A count of -1 tells translate() that there is no number, so %n is left as it is.
    const QString pattern = QCoreApplication::translate(
        game::kTextContext, text.source.c_str(),
        text.comment.empty() ? nullptr : text.comment.c_str(), text.count.value_or(-1));
    if (text.args.empty()) {
        return pattern;
    }
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const game::Text& a : text.args) {
        args.push_back(shownText(a).toStdString());
    }
    // %n is filled already, by the translation.
    return QString::fromStdString(game::fillPlaces(pattern.toStdString(), args));
}

} // namespace

QString shownText(const game::Text& text)
{
    const QString shown = filled(text);
    // Joining comes last, once the arguments are in place, so line breaks that an argument brought
    // are handled too.
    return text.oneLine ? QString::fromStdString(game::joinLines(shown.toStdString())) : shown;
}

QString gameText(const char* source)
{
    return QCoreApplication::translate(game::kTextContext, source);
}

} // namespace ui
