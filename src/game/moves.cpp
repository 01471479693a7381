// One move: velocity and field, the board's edge, the trail, the mines, ramming, and the end
// of the move with its announcements.
#include "board.h"

#include "texts.h"

namespace game {

Task<> Board::move(int mover, Point key)
{
    Racer& p = race_.racers[mover];
    Point target = p.position + p.velocity + key;
    if (race_.settings.field.on) {
        const Point push = fieldPush(race_.settings, target);
        target += push;
        p.velocity += push;
    }

    if (!race_.onBoard(target)) {
        s_.drawing.add(Trail{p.position, target, playerColor(mover)});
        p.alive = false;
        s_.statusLine = p.name + " сгинул самостоятельно!";
        co_await ask(Icon::Information, "Внимание ! Игрок " + p.name + " врезался!.");
        if (race_.settings.phrases) {
            co_await phraseBox(mover);
        }
        co_await endOfMove(mover);
        co_return;
    }

    p.velocity += key;
    s_.drawing.add(Disc{p.position, DiscSize::Marker, kWhite, std::nullopt});
    s_.drawing.add(Disc{target, DiscSize::Marker, playerColor(mover), playerColor(mover)});
    s_.drawing.add(Trail{p.position, target, playerColor(mover)});
    p.position = target;

    // Every mine is tested against every living player, not only the mover. Boxes wait on the
    // way, and a real-time pig may hurt or kill players meanwhile: what it did counts.
    bool explosionShown = false;
    for (int owner = 0; owner < race_.playerCount(); ++owner) {
        std::optional<int> spent; // the owner's mine that went off last in this scan
        for (int j = 0; j < race_.playerCount(); ++j) {
            for (int k = 0; k < 2; ++k) {
                const std::optional<Point> mine = race_.racers[owner].laidMines[k];
                Racer& victim = race_.racers[j];
                if (!mine || !victim.alive || !isNeighbourOrSame(*mine, victim.position)) {
                    continue;
                }
                if (!explosionShown) {
                    showMineExplosion(*mine);
                    explosionShown = true;
                }
                s_.statusLine = "Оглушительный взрыв! Игрок подбит!";
                co_await ask(Icon::Exclamation,
                             "БУМ!!!!     Игрок " + victim.name + " получил осколочное ранение!");
                spent = k;
                if (!victim.alive) {
                    continue; // the pig was quicker
                }
                victim.lives = static_cast<int16_t>(victim.lives - 5);
                if (victim.lives < 1) {
                    s_.statusLine = "Игрок подорвался на мине!";
                    co_await ask(Icon::Information, "... ранение оказалось смертельным...");
                    if (victim.alive) {
                        victim.alive = false;
                        deadMarkWithCross(victim.position, kWhite);
                    }
                }
            }
        }
        if (spent) {
            race_.racers[owner].laidMines[*spent].reset();
        }
    }

    // Ramming: the mover knocks out whoever lives on his new node, even when a mine has just
    // killed him.
    for (int j = 0; j < race_.playerCount(); ++j) {
        Racer& other = race_.racers[j];
        if (j != mover && other.alive && other.position == target) {
            other.alive = false;
            refreshRoster();
            s_.statusLine = other.name + " был заб{ы/и}т...";
            co_await announceKill(j);
        }
    }

    co_await endOfMove(mover);
}

Task<> Board::endOfMove(int mover)
{
    refreshRoster();
    const int alive = race_.aliveCount();
    if (alive == 0) {
        s_.statusLine = "Все забили на игру...";
        co_await ask(Icon::Information,
                     "Игра окончена! Последний выживший: " + race_.racers[mover].name);
        co_await endRace();
    }
    if (alive == 1) {
        if (!race_.currentRacer().alive) {
            race_.current = *race_.firstAlive();
        }
        const std::string name = race_.currentRacer().name;
        s_.statusLine = name + " крут!";
        if (race_.settings.sound) {
            host_.playWinSound();
        }
        co_await ask(Icon::Exclamation, "Выиграл игрок : " + name);
        co_await endRace();
    }
    if (race_.current != mover) {
        // A real-time pig killed the mover while a box of his move was open and has handed
        // the turn on already: it passes once, not twice (unless the mover has rammed the
        // player it passed to).
        if (!race_.currentRacer().alive) {
            passTurn();
        }
        co_return;
    }
    passTurn();
}

void Board::passTurn()
{
    race_.current = race_.nextAlive(race_.current).value_or(race_.current);
    race_.keyboard = Keyboard::Locked;
    race_.weaponUsed = false;
    s_.weaponControlsEnabled = false;
    // A real-time pig that ended while a box of the move was open has shown the mover's frame
    // and restarted the blink: the pause shows neither.
    stopTimer(Timer::Blink);
    s_.moveFrame.reset();
    startTimer(Timer::TurnPause);
    s_.turnLine = "Переход хода. Обождите...";
}

Task<> Board::announceKill(int killed)
{
    co_await ask(Icon::Exclamation, "Внимание! Забит игрок " + race_.racers[killed].name + "!");
    if (race_.settings.phrases) {
        co_await phraseBox(killed);
    }
    if (race_.aliveCount() != 1) {
        co_return;
    }
    // The winner is whoever is left, who is not always the player credited with the kill.
    const std::string name = race_.racers[*race_.firstAlive()].name;
    s_.statusLine = "Поздравления игроку " + name;
    if (race_.settings.sound) {
        host_.playWinSound();
    }
    co_await ask(Icon::Exclamation, "Выиграл игрок : " + name);
    co_await endRace();
}

Task<> Board::phraseBox(int player)
{
    const int roll = random_.oneOfEight();
    co_await ask(Icon::None, race_.racers[player].name + kEliminationPhrases[roll - 1]);
}

} // namespace game
