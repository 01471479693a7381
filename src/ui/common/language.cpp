#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <vector>

namespace ui {

namespace {

Language current = Language::Russian;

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
    // Qt's own texts (its file dialog, its boxes' buttons) are English in Qt itself.
    if (language == Language::English) {
        QCoreApplication::removeTranslator(&qtRussian());
        if (gameEnglish().isEmpty()) {
            // Built in from translations/buzilki_en.ts: it is always there.
            (void)gameEnglish().load(QStringLiteral(":/i18n/buzilki_en.qm"));
        }
        QCoreApplication::installTranslator(&gameEnglish());
    } else {
        QCoreApplication::removeTranslator(&gameEnglish());
        if (qtRussian().isEmpty()) {
            (void)qtRussian().load(QLocale(QLocale::Russian), QStringLiteral("qtbase"),
                                   QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
        if (!qtRussian().isEmpty()) {
            QCoreApplication::installTranslator(&qtRussian());
        }
    }
    current = language;
}

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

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

QString shownText(const game::Text& text)
{
    if (text.untranslated) {
        return QString::fromStdString(text.source);
    }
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

QString gameText(const char* source)
{
    return QCoreApplication::translate(game::kTextContext, source);
}

} // namespace ui
