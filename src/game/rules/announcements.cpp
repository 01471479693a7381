#include "announcements.h"

#include "game/texts.h"

namespace game::rules {

void tellTaunt(Context& c, const std::string& name)
{
    c.shown.statusLine = taunt(c.random.oneOfEight(), name);
}

Task<> announceKill(Context& c, int killed)
{
    co_await c.ask(Icon::Exclamation,
                   Text::of(QT_TRANSLATE_NOOP("game", "Внимание! Забит игрок %1!"),
                            c.race.racers[killed].name));
    if (c.race.settings.phrases) {
        co_await phraseBox(c, killed);
    }
    if (c.race.aliveCount() != 1) {
        co_return;
    }
    // The winner is whoever is left, who is not always the player credited with the kill.
    const int winner = *c.race.firstAlive();
    co_await announceWinner(
        c,
        Text::of(QT_TRANSLATE_NOOP("game", "Поздравления игроку %1"), c.race.racers[winner].name),
        winner);
}

Task<> phraseBox(Context& c, int player)
{
    const int roll = c.random.oneOfEight();
    co_await c.ask(Icon::None, Text::of(kEliminationPhrases[roll - 1], c.race.racers[player].name));
}

Task<> announceWinner(Context& c, Text statusLine, int winner)
{
    c.shown.statusLine = std::move(statusLine);
    if (c.race.settings.sound) {
        c.host.playWinSound();
    }
    co_await c.ask(Icon::Exclamation, Text::of(QT_TRANSLATE_NOOP("game", "Выиграл игрок : %1"),
                                               c.race.racers[winner].name));
    co_await c.endRace(RaceEnd::Won);
}

} // namespace game::rules
