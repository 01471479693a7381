#include "moves.h"

#include "announcements.h"
#include "mines.h"

namespace game::rules {

namespace {

Task<> endOfMove(Context& c, int mover)
{
    Race& race = c.race;
    refreshRoster(c);
    const int alive = race.aliveCount();
    if (alive == 0) {
        c.shown.statusLine = Text::of(QT_TRANSLATE_NOOP("game", "Все забили на игру..."));
        co_await announce(
            c, Icon::Information,
            Text::of(QT_TRANSLATE_NOOP("game", "Игра окончена! Последний выживший: %1"),
                     race.racers[mover].name),
            involving(mover));
        co_await c.endRace(RaceEnd::NobodyLeft);
    }
    if (alive == 1) {
        if (!race.currentRacer().alive) {
            race.current = *race.firstAlive();
        }
        co_await announceWinner(
            c, Text::of(QT_TRANSLATE_NOOP("game", "%1 крут!"), race.currentRacer().name),
            race.current);
    }
    if (race.current != mover) {
        // A real-time pig killed the mover while a box of his move was open and has handed
        // the turn on already: it passes once, not twice (unless the mover has rammed the
        // player it passed to).
        if (!race.currentRacer().alive) {
            passTurn(c);
        }
        co_return;
    }
    passTurn(c);
}

} // namespace

Task<> move(Context& c, int mover, Point key)
{
    Race& race = c.race;
    Racer& p = race.racers[mover];
    c.tally.moved(mover);
    const int blow = c.tally.newBlow();
    Point target = p.position + p.velocity + key;
    if (race.settings.field.on) {
        const Point push = fieldPush(race.settings, target);
        target += push;
        p.velocity += push;
    }

    if (!race.onBoard(target)) {
        c.shown.drawing.add(Trail{p.position, target, playerColor(mover)});
        c.tally.eliminated(race, mover, Cause::Edge, std::nullopt, blow);
        p.alive = false;
        c.shown.statusLine =
            Text::of(QT_TRANSLATE_NOOP("game", "%1 сгинул самостоятельно!"), p.name);
        co_await announce(
            c, Icon::Information,
            Text::of(QT_TRANSLATE_NOOP("game", "Внимание ! Игрок %1 врезался!."), p.name),
            involving(mover));
        if (race.settings.phrases) {
            co_await phraseBox(c, mover, involving(mover));
        }
        co_await endOfMove(c, mover);
        co_return;
    }

    p.velocity += key;
    c.shown.drawing.add(Disc{p.position, DiscSize::Marker, kWhite, std::nullopt});
    c.shown.drawing.add(Disc{target, DiscSize::Marker, playerColor(mover), playerColor(mover)});
    c.shown.drawing.add(Trail{p.position, target, playerColor(mover)});
    p.position = target;

    co_await setOffMines(c, mover, blow);

    // Ramming: the mover knocks out whoever lives on his new node, even when a mine has just
    // killed him.
    for (int j = 0; j < race.playerCount(); ++j) {
        Racer& other = race.racers[j];
        if (j != mover && other.alive && other.position == target) {
            c.tally.eliminated(race, j, Cause::Ram, mover, blow);
            other.alive = false;
            refreshRoster(c);
            c.shown.statusLine =
                Text::of(QT_TRANSLATE_NOOP("game", "%1 был заб{ы/и}т..."), other.name);
            co_await announceKill(c, j, mover);
        }
    }

    co_await endOfMove(c, mover);
}

void passTurn(Context& c)
{
    Race& race = c.race;
    handTurnOn(c);
    race.keyboard = Keyboard::Locked;
    race.weaponUsed = false;
    c.shown.weaponControlsEnabled = false;
    // A real-time pig that ended while a box of the move was open has shown the mover's frame
    // and restarted the blink: the pause shows neither.
    c.stopTimer(Timer::Blink);
    c.shown.moveFrame.reset();
    c.startTimer(Timer::TurnPause);
    c.shown.turnLine = Text::of(QT_TRANSLATE_NOOP("game", "Переход хода. Обождите..."));
}

} // namespace game::rules
