/*
 * Turns what happens in a race into boxes or, with notices on, into the status line and a list
 * that nobody waits on. announce() makes that choice for the kill, the phrase and the winner. Each
 * is awaited before the next, so a box holds back the messages after it and the end of the race.
 */
#include "announcements.h"

#include "game/texts.h"

namespace game::rules {

bool Involved::person(const RaceSettings& settings) const
{
    for (int i = 0; i < settings.playerCount(); ++i) {
        // Bit i stands for seat i: seats 1 and 3 give 0b1010.
        if ((players_ & (1u << i)) && !settings.isComputer(i)) {
            return true;
        }
    }
    return false;
}

Task<> announce(Context& c, Icon icon, Text text, Involved who, Text title)
{
    if (c.race.settings.notices) {
        addNotice(c, text);
        co_return;
    }
    Box box{icon, std::move(text), Buttons::Ok, std::move(title)};
    // In a race of people alone somebody is at the keyboard even when all have died at once.
    box.closesByItself = c.computerTakesPart() && (!c.humanPlays() || !who.person(c.race.settings));
    // While a person is still alive, a box about one computer ramming another closes by itself; if
    // the victim is a person's player, it doesn't.
    co_await c.boxes.ask(std::move(box));
}

void addNotice(Context& c, const Text& text)
{
    c.shown.statusLine = Text::onOneLine(text);
    c.shown.notices.push_back({c.shown.round, text});
}

void noteStatus(Context& c)
{
    if (c.race.settings.notices && !c.shown.statusLine.empty()) {
        c.shown.notices.push_back({c.shown.round, c.shown.statusLine});
    }
}

void tellTaunt(Context& c, const std::string& name)
{
    // Only the status line changes, so noteStatus() must run before the line is overwritten if the
    // taunt is to reach the list.
    c.shown.statusLine = taunt(c.random.oneOfEight(), name);
}

Task<> announceKill(Context& c, int killed, int by)
{
    const Involved who = involving(killed, by);
    co_await announce(c, Icon::Exclamation,
                      Text::of(QT_TRANSLATE_NOOP("game", "Внимание! Забит игрок %1!"),
                               c.race.racers[killed].name),
                      who);
    if (c.race.settings.phrases) {
        co_await phraseBox(c, killed, who);
    }
    // The victim must already be marked as not alive here. With nobody left the count is 0 and no
    // winner is announced.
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

Task<> phraseBox(Context& c, int player, Involved who)
{
    const int roll = c.random.oneOfEight();
    co_await announce(c, Icon::None,
                      Text::of(kEliminationPhrases[roll - 1], c.race.racers[player].name), who);
}

Task<> announceWinner(Context& c, Text statusLine, int winner)
{
    c.shown.statusLine = std::move(statusLine);
    if (c.race.settings.sound) {
        c.host.playWinSound();
    }
    co_await announce(
        c, Icon::Exclamation,
        Text::of(QT_TRANSLATE_NOOP("game", "Выиграл игрок : %1"), c.race.racers[winner].name),
        involving(winner));
    co_await c.endRace(RaceEnd::Won);
}

} // namespace game::rules
