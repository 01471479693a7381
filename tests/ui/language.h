#pragma once

#include "ui/common/language.h"

#include <QString>
#include <QStringList>

class QWidget;

// The language the window tests speak: BUZILKI_TEST_LANGUAGE=en runs them in English, as the
// program does with --lang en.
ui::Language testLanguage();

// What a window shows for one of the program's Russian texts in the language the program speaks
// now: the text itself in Russian, its English from translations/buzilki_en.ts. `context` tells
// apart a source that is translated two ways.
QString shown(const char* russian, const char* context = nullptr);
QString shown(const QString& russian, const char* context = nullptr);

// The texts a window shows that are Russian, the names given (the players') taken out and the
// language's choice left alone, since it names each language in its own: its title, its labels,
// buttons, frames, tool tips, accessible names, the items of its lists, tables and combo boxes,
// its menus and its text areas. Empty when the window speaks no Russian.
QStringList russianIn(QWidget* window, const QStringList& names = {});
