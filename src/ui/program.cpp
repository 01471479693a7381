#include "program.h"

#include "common/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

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

void installQtTranslations()
{
    static QTranslator qtRussian; // for the texts of Qt's own dialogs
    if (qtRussian.isEmpty() &&
        qtRussian.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtRussian);
    }
}

} // namespace ui
