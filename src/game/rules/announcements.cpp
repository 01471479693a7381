#include "announcements.h"

#include "game/texts.h"

namespace game::rules {

namespace {

// A message of several lines as the one status line shows it.
std::string oneLine(const std::string& text)
{
    std::string line;
    bool gap = false;
    for (const char ch : text) {
        if (ch == '\r' || ch == '\n') {
            gap = true;
            continue;
        }
        if (gap && !line.empty() && line.back() != ' ') {
            line += ' ';
        }
        gap = false;
        line += ch;
    }
    return line;
}

} // namespace

bool Involved::person(const RaceSettings& settings) const
{
    for (int i = 0; i < settings.playerCount(); ++i) {
        if ((players_ & (1u << i)) && !settings.isComputer(i)) {
            return true;
        }
    }
    return false;
}

Task<> announce(Context& c, Icon icon, std::string text, Involved who, std::string title)
{
    if (c.race.settings.notices) {
        addNotice(c, text);
        co_return;
    }
    Box box{icon, std::move(text), Buttons::Ok, std::move(title)};
    // In a race of people alone somebody is at the keyboard even when all have died at once.
    box.closesByItself = c.computerTakesPart() && (!c.humanPlays() || !who.person(c.race.settings));
    co_await c.boxes.ask(std::move(box));
}

void addNotice(Context& c, const std::string& text)
{
    c.shown.statusLine = oneLine(text);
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
    c.shown.statusLine = taunt(c.random.oneOfEight(), name);
}

Task<> announceKill(Context& c, int killed, int by)
{
    const Involved who = involving(killed, by);
    co_await announce(c, Icon::Exclamation,
                      "Внимание! Забит игрок " + c.race.racers[killed].name + "!", who);
    if (c.race.settings.phrases) {
        co_await phraseBox(c, killed, who);
    }
    if (c.race.aliveCount() != 1) {
        co_return;
    }
    // The winner is whoever is left, who is not always the player credited with the kill.
    const int winner = *c.race.firstAlive();
    co_await announceWinner(c, "Поздравления игроку " + c.race.racers[winner].name, winner);
}

Task<> phraseBox(Context& c, int player, Involved who)
{
    const int roll = c.random.oneOfEight();
    co_await announce(c, Icon::None, c.race.racers[player].name + kEliminationPhrases[roll - 1],
                      who);
}

Task<> announceWinner(Context& c, std::string statusLine, int winner)
{
    c.shown.statusLine = std::move(statusLine);
    if (c.race.settings.sound) {
        c.host.playWinSound();
    }
    co_await announce(c, Icon::Exclamation, "Выиграл игрок : " + c.race.racers[winner].name,
                      involving(winner));
    co_await c.endRace(RaceEnd::Won);
}

} // namespace game::rules
