// Manual placement: the players choose their start nodes before the race.
#include "board.h"

namespace game {

void Board::startPlacement()
{
    s_.lblVisible = false;
    if (!say(Icon::Information,
             "Сейчас вам потребуется расставить " + std::to_string(race_.NumGamers) +
                 " игроков. Используйте для этого правую часть клавиатуры (стрелки - движение, "
                 "Enter-готово). Убедитесь, что NumLock включен.")) {
        return;
    }
    s_.shpTarg.visible = true;
    race_.InputLock = false;
    const std::string& name = race_.G[race_.CurG].Name;
    if (!say(Icon::Information, "Сейчас вам потребуется выбрать позицию игрока: " + name)) {
        return;
    }
    s_.caption = "Krelvox Бузилки Сшибайка - расположение игрока: " + name;
}

void Board::ManualPos(int16_t n, int32_t nvx, int32_t nvy)
{
    (void)n;
    const int32_t left = s_.shpTarg.left + nvx;
    const int32_t top = s_.shpTarg.top + nvy;
    if (left < -150 || top < -150 || left > race_.MW * kCell || top > race_.MH * kCell) {
        say(Icon::Exclamation, "Однако, за границу нельзя вылезать!");
        return;
    }
    s_.shpTarg.left = left;
    s_.shpTarg.top = top;
}

void Board::SetPos()
{
    const int32_t x = s_.shpTarg.left + 150;
    const int32_t y = s_.shpTarg.top + 150;
    for (int16_t i = 1; i <= race_.CurG; ++i) {
        if (race_.G[i].CX == x && race_.G[i].CY == y) {
            say(Icon::None, "Это место уже занято игроком : " + race_.G[i].Name);
            return;
        }
    }
    TGamer& cur = race_.G[race_.CurG];
    cur.CX = x;
    cur.CY = y;

    if (race_.CurG == race_.NumGamers) {
        if (!say(Icon::None, "Игроки расставлены.")) {
            return;
        }
        race_.InputLock = true;
        race_.Placed = true;
        s_.shpTarg.visible = false;
        race_.CurG = 1;
        s_.fillStyle = FillStyle::Solid;
        FLoad();
        return;
    }

    GamerStart(race_.CurG);
    const std::string previous = race_.G[race_.CurG].Name;
    ++race_.CurG;
    const std::string& next = race_.G[race_.CurG].Name;
    if (!say(Icon::Information, "Позиция игрока " + previous + " определена." + "\r\n\r\n" +
                                    "Сейчас надо будет выбрать позицию игрока: " + next)) {
        return;
    }
    s_.caption = "Krelvox Вжухалки 2000 - расположение игрока: " + next;
}

} // namespace game
