#include "context.h"

#include "game/view.h"

namespace game::rules {

Boxes::Awaiter Context::ask(Icon icon, Text text, Buttons buttons, Text title)
{
    Box box{icon, std::move(text), buttons, std::move(title)};
    // In a race of people alone somebody is at the keyboard even when all have died at once.
    box.closesByItself = buttons == Buttons::Ok && computerTakesPart() && !humanPlays();
    return boxes.ask(std::move(box));
}

Boxes::Awaiter Context::askMover(Icon icon, Text text, Buttons buttons)
{
    Boxes::Awaiter a = ask(icon, std::move(text), buttons);
    a.box.player = race.current;
    return a;
}

Task<> tell(Context& c, Icon icon, Text text)
{
    co_await c.ask(icon, std::move(text));
}

void Context::startTimer(Timer t, int intervalMs)
{
    shown.timers[static_cast<int>(t)] = true;
    host.startTimer(t, intervalMs);
}

void Context::stopTimer(Timer t)
{
    shown.timers[static_cast<int>(t)] = false;
    host.stopTimer(t);
}

namespace {

// The race is over: nothing is armed, no window of it stays up, no timer runs and no rule that
// waits on a box goes on.
void stopEverything(Context& c)
{
    c.race.armed = Weapon::None;
    c.shown.weaponWindowShown = false;
    c.shown.preview.reset();
    c.shown.computerChoice.reset();
    for (int t = 0; t < kTimerCount; ++t) {
        if (c.shown.timers[t]) {
            c.stopTimer(static_cast<Timer>(t));
        }
    }
    c.boxes.forgetAll();
}

} // namespace

Forever Context::endRace(RaceEnd how)
{
    if (!race.settings.notices || closed() || over()) {
        close(how);
        return {};
    }
    tally.ended(race, how);
    // Nobody has answered a box about the end: the players see it on the board a moment.
    shown.phase = BoardPhase::Over;
    stopEverything(*this);
    race.keyboard = Keyboard::Locked;
    shown.weaponControlsEnabled = false;
    startTimer(Timer::RaceOver);
    return {};
}

Forever Context::abandonRace()
{
    close(RaceEnd::Abandoned);
    return {};
}

void Context::close(RaceEnd how)
{
    if (closed()) {
        return;
    }
    tally.ended(race, how);
    shown.phase = BoardPhase::Closed;
    stopEverything(*this);
    host.closeBoardWindow();
}

void handTurnOn(Context& c)
{
    const int from = c.race.current;
    c.race.current = c.race.nextAlive(from).value_or(from);
    c.tally.turnPassed(c.race, from, c.race.current);
    if (c.race.current <= from) {
        ++c.shown.round;
    }
}

void refreshRoster(Context& c)
{
    c.shown.rosterSelection.reset();
    c.shown.view.caption = headCount(c.race);
    c.shown.view.roster = rosterOf(c.race);
}

void refreshPanel(Context& c)
{
    c.shown.panelPlayer = c.race.current;
    const Racer& r = c.race.currentRacer();
    c.shown.view.panelName = Text::verbatim(r.name);
    c.shown.view.panelLives = livesText(r.lives);
}

bool Context::computerTakesPart() const
{
    for (int i = 0; i < race.playerCount(); ++i) {
        if (race.playedByComputer(i)) {
            return true;
        }
    }
    return false;
}

bool Context::humanPlays() const
{
    for (int i = 0; i < race.playerCount(); ++i) {
        if (race.racers[i].alive && !race.playedByComputer(i)) {
            return true;
        }
    }
    return false;
}

} // namespace game::rules
