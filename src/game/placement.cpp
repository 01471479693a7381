// Manual placement: before the race each player in turn moves the placement disc over the
// board and fixes his start node with Enter.
#include "board.h"

#include "texts.h"

namespace game {

Task<> Board::announcePlacement()
{
    s_.turnLineVisible = false;
    co_await ask(Icon::Information,
                 "Сейчас вам потребуется расставить " + std::to_string(race_.playerCount()) +
                     " игроков. Используйте для этого правую часть клавиатуры (стрелки - "
                     "движение, Enter-готово). Убедитесь, что NumLock включен.");
    s_.placementMarkerShown = true;
    race_.keyboard = Keyboard::Free;
    co_await ask(Icon::Information,
                 "Сейчас вам потребуется выбрать позицию игрока: " + race_.currentRacer().name);
    s_.placementAnnounced = true;
    s_.view.caption = placementCaption(race_);
}

Task<> Board::movePlacementMarker(Point key)
{
    const Point to = s_.placementMarker + key;
    if (!placementAllows(to)) {
        co_await ask(Icon::Exclamation, "Однако, за границу нельзя вылезать!");
        co_return;
    }
    s_.placementMarker = to;
}

bool Board::placementAllows(Point node) const
{
    // Any node of columns 0 to the last one, also under the information panel.
    return node.x >= 0 && node.y >= 0 && node.x <= race_.settings.lastColumn &&
           node.y <= race_.settings.lastRow;
}

bool Board::takesMarkerAt(Point node) const
{
    // The mouse's way of moving the disc: where keys would be taken, to a node they could
    // reach.
    return takesInput() && !race_.keyboardLocked() && race_.placing && s_.placementMarkerShown &&
           placementAllows(node);
}

void Board::placeMarkerAt(Point node)
{
    if (takesMarkerAt(node)) {
        s_.placementMarker = node;
    }
}

Task<> Board::fixPlacement()
{
    const Point node = s_.placementMarker;
    for (int i = 0; i <= race_.current; ++i) {
        if (race_.racers[i].position == node) {
            co_await ask(Icon::None, "Это место уже занято игроком : " + race_.racers[i].name);
            co_return;
        }
    }
    race_.currentRacer().position = node;

    if (race_.current == race_.playerCount() - 1) {
        co_await ask(Icon::None, "Игроки расставлены.");
        race_.keyboard = Keyboard::Locked;
        race_.placing = false;
        s_.placementMarkerShown = false;
        race_.current = 0;
        co_await prepare();
        co_return;
    }

    drawMarker(race_.current);
    const std::string previous = race_.currentRacer().name;
    ++race_.current;
    co_await ask(Icon::Information, "Позиция игрока " + previous + " определена." + kBlankLine +
                                        "Сейчас надо будет выбрать позицию игрока: " +
                                        race_.currentRacer().name);
    s_.view.caption = placementCaption(race_); // once the box is answered
}

} // namespace game
