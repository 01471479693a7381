#include "commands.h"

#include "game/texts.h"
#include "markers.h"

namespace game::rules {

void clearTraces(Context& c)
{
    // The board as it was stays on the clipboard; a failure here is not worth a word.
    (void)c.host.copyDrawingToClipboard();
    c.shown.drawing.clear();
    for (int i = 0; i < c.race.playerCount(); ++i) {
        drawMarker(c, i);
    }
}

std::optional<std::string> copyBoard(Context& c)
{
    return c.host.copyDrawingToClipboard();
}

Text copyFailedText(const std::string& failure)
{
    // The failure is the window's own words, as the log keeps them: translated when shown.
    return Text::of(QT_TRANSLATE_NOOP("game", "Ошибка при копировании поля в буффер "
                                              "обмена!\r\n\r\n%1"),
                    Text::of(failure.c_str()));
}

Task<> tellCopyFailed(Context& c, std::string failure)
{
    co_await tell(c, Icon::Critical, copyFailedText(failure));
}

Task<> confirmClose(Context& c)
{
    const Answer a = co_await c.ask(
        Icon::Question, Text::of(QT_TRANSLATE_NOOP("game", "Выйти из Гонки?")), Buttons::YesNo);
    if (a == Answer::Yes) {
        co_await c.abandonRace();
    }
}

void selectRosterRow(Context& c, std::optional<int> row)
{
    if (row && (*row < 0 || *row >= c.race.aliveCount())) {
        row.reset();
    }
    c.shown.rosterSelection = row;
}

Task<> previewSelected(Context& c)
{
    if (!c.shown.rosterSelection) {
        co_await tell(c, Icon::Information,
                      Text::of(QT_TRANSLATE_NOOP("game", "Надо выбрать игрока из списка!")));
        co_return;
    }
    // Row r of the roster is the (r + 1)-th living player.
    int row = -1;
    for (int i = 0; i < c.race.playerCount(); ++i) {
        if (c.race.racers[i].alive && ++row == *c.shown.rosterSelection) {
            c.shown.preview = i;
            c.shown.weaponWindowShown = true;
            co_return;
        }
    }
}

} // namespace game::rules
