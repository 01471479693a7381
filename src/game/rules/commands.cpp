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

std::string copyFailedText(const std::string& failure)
{
    return std::string("Ошибка при копировании поля в буффер обмена!") + kBlankLine + failure;
}

Task<> tellCopyFailed(Context& c, std::string failure)
{
    co_await tell(c, Icon::Critical, copyFailedText(failure));
}

Task<> confirmClose(Context& c)
{
    const Answer a = co_await c.ask(Icon::Question, "Выйти из Гонки?", Buttons::YesNo);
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
        co_await tell(c, Icon::Information, "Надо выбрать игрока из списка!");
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
