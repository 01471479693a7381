#include "program.h"

#include "common/fonts.h"
#include "common/language.h"

#include <QApplication>
#include <QStyleFactory>

#include <fontconfig/fontconfig.h>

namespace ui {

std::jthread loadFontConfiguration()
{
    return std::jthread([] { FcInit(); });
}

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("buzilki"));
    // The program ends through the new-race dialog's exit, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(uiFont(8.25));
}

std::optional<Language> languageOfThisRun(const QStringList& arguments, QString* refused)
{
    std::optional<Language> language;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--lang")) {
            language = languageOfCode(arguments[i + 1]);
            if (!language && refused) {
                *refused = arguments[i + 1];
            }
        }
    }
    if (language && refused) {
        refused->clear();
    }
    return language;
}

void installQtTranslations()
{
    if (language() == Language::Russian) {
        setLanguage(Language::Russian); // Qt's own Russian, once
    }
}

} // namespace ui
