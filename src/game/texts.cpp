#include "texts.h"

namespace game {

std::string taunt(int roll, std::string_view name)
{
    const std::string n(name);
    switch (roll) {
    case 1:
        return n + " забивает на всех!";
    case 2:
        return n + " пошел мочить(ся)";
    case 3:
        return n + ", забей свина!";
    case 4:
        return "Идет " + n + "! Берегись!";
    case 5:
        return "Куда прешь, " + n + "?";
    case 6:
        return n + ", передай следующему чман!";
    case 7:
        return "Осторожно! " + n + " бросает горшки!";
    default:
        return "Хрымзич рядом....";
    }
}

std::string defaultPlayerName(int player)
{
    return "Игрок " + std::to_string(player + 1);
}

} // namespace game
