#include "announcements.h"

#include "game/texts.h"

namespace game::rules {

void tellTaunt(Context& c, const std::string& name)
{
    c.shown.statusLine = taunt(c.random.oneOfEight(), name);
}

Task<> announceKill(Context& c, int killed)
{
    co_await c.ask(Icon::Exclamation, "Внимание! Забит игрок " + c.race.racers[killed].name + "!");
    if (c.race.settings.phrases) {
        co_await phraseBox(c, killed);
    }
    if (c.race.aliveCount() != 1) {
        co_return;
    }
    // The winner is whoever is left, who is not always the player credited with the kill.
    const int winner = *c.race.firstAlive();
    co_await announceWinner(c, "Поздравления игроку " + c.race.racers[winner].name, winner);
}

Task<> phraseBox(Context& c, int player)
{
    const int roll = c.random.oneOfEight();
    co_await c.ask(Icon::None, c.race.racers[player].name + kEliminationPhrases[roll - 1]);
}

Task<> announceWinner(Context& c, std::string statusLine, int winner)
{
    c.shown.statusLine = std::move(statusLine);
    if (c.race.settings.sound) {
        c.host.playWinSound();
    }
    co_await c.ask(Icon::Exclamation, "Выиграл игрок : " + c.race.racers[winner].name);
    co_await c.endRace(RaceEnd::Won);
}

} // namespace game::rules
