#pragma once

#include "game/text.h"

#include <QString>

#include <optional>

namespace ui {

// Russian is the game's own language, in the code as it has always been; English comes from
// translations/buzilki_en.ts, built in.
enum class Language { Russian, English };

// The language the program speaks now: Russian until it is told otherwise.
Language language();
// Installs the translations of a language, Qt's own included, and leaves those of the other.
// Every window then gets a LanguageChange event; those opened afterwards are made in it.
void setLanguage(Language language);

// The language's code in the settings file and on the command line: "ru", "en".
QString languageCode(Language language);
std::optional<Language> languageOfCode(const QString& code);

// A text the rules made, in the language the program speaks: its source translated, then its
// places filled with what goes in them, translated too unless it is a name or a number.
QString shownText(const game::Text& text);
// One of the game's own texts, marked in its context ("game"), translated.
QString gameText(const char* source);

} // namespace ui
