/*
 * Builds the two texts that name a player by his name or index. Each phrase stays a literal inside
 * the translation macro, so that Qt's tools can collect it, and the name is handed over apart from
 * it, for %1.
 */
#include "texts.h"

namespace game {

Text taunt(int roll, std::string_view name)
{
    const std::string n(name);
    switch (roll) {
    case 1:
        return Text::of(QT_TRANSLATE_NOOP("game", "%1 забивает на всех!"), n);
    case 2:
        return Text::of(QT_TRANSLATE_NOOP("game", "%1 пошел мочить(ся)"), n);
    case 3:
        return Text::of(QT_TRANSLATE_NOOP("game", "%1, забей свина!"), n);
    case 4:
        return Text::of(QT_TRANSLATE_NOOP("game", "Идет %1! Берегись!"), n);
    case 5:
        return Text::of(QT_TRANSLATE_NOOP("game", "Куда прешь, %1?"), n);
    case 6:
        return Text::of(QT_TRANSLATE_NOOP("game", "%1, передай следующему чман!"), n);
    case 7:
        return Text::of(QT_TRANSLATE_NOOP("game", "Осторожно! %1 бросает горшки!"), n);
    // Takes 8 and any other roll outside 1 to 7; the phrase has no %1, so no name goes with it.
    default:
        return Text::of(QT_TRANSLATE_NOOP("game", "Хрымзич рядом...."));
    }
}

std::string defaultPlayerName(int player)
{
    return "Игрок " + std::to_string(player + 1);
}

} // namespace game
