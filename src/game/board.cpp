// The board's life: preparing it, the boxes and timers the rules use, the blinking marker, the
// mine explosion picture, the menu commands and closing.
#include "board.h"

#include "texts.h"

namespace game {

Board::Board(Race race, BoardHost& host, Random& random)
    : race_(std::move(race)), host_(host), random_(random)
{
    race_.keyboard = Keyboard::Locked; // until the board is prepared
}

Board::~Board() = default;

void Board::BoxAwaiter::await_suspend(std::coroutine_handle<> h)
{
    const int id = board.nextBoxId_++;
    board.pendingBoxes_[id] = {h, &answer};
    // With nobody to answer, an announcement goes away by itself; a question always waits.
    // Only computers are left to read it: nobody would answer it. (In a race of people alone
    // somebody is at the keyboard even when all have died at once.)
    box.closesByItself = box.buttons == Buttons::Ok && board.computerTakesPart() &&
                         !board.humanPlays();
    board.host_.openBox(id, box);
}

Board::BoxAwaiter Board::ask(Icon icon, std::string text, Buttons buttons, std::string title)
{
    return BoxAwaiter{*this, Box{icon, std::move(text), buttons, std::move(title)}};
}

void Board::answerBox(int id, Answer answer)
{
    const auto it = pendingBoxes_.find(id);
    if (it == pendingBoxes_.end()) {
        return;
    }
    const PendingBox pending = it->second;
    pendingBoxes_.erase(it);
    if (closed()) {
        return; // the rule that asked is gone with the race
    }
    *pending.answer = answer;
    pending.rule.resume();
    driveComputer(); // the box may have held up a computer's turn
}

void Board::startTimer(Timer t, int intervalMs)
{
    s_.timers[static_cast<int>(t)] = true;
    host_.startTimer(t, intervalMs);
}

void Board::stopTimer(Timer t)
{
    s_.timers[static_cast<int>(t)] = false;
    host_.stopTimer(t);
}

Forever Board::endRace()
{
    close();
    return {};
}

void Board::close()
{
    if (closed()) {
        return;
    }
    s_.phase = BoardPhase::Closed;
    race_.armed = Weapon::None;
    for (int t = 0; t < kTimerCount; ++t) {
        if (s_.timers[t]) {
            stopTimer(static_cast<Timer>(t));
        }
    }
    host_.closeBoardWindow();
}

void Board::start()
{
    if (s_.phase == BoardPhase::Preparing) {
        run(prepare());
    }
    driveComputer(); // a computer may be first
}

Task<> Board::prepare()
{
    s_.lockedTicks = 0;
    race_.keyboard = Keyboard::Locked;
    s_.panelPlayer = race_.current;
    s_.whitePhaseShown = false;
    s_.drawing.clear(); // the grid and, when on, the field show from here on
    if (race_.placing) {
        s_.phase = BoardPhase::Placing;
        co_await announcePlacement();
        co_return;
    }
    s_.phase = BoardPhase::Racing;
    beginRacing();
}

void Board::beginRacing()
{
    s_.turnLineVisible = true;
    // A race read from a file may have mines laid already.
    for (const Racer& r : race_.racers) {
        for (const std::optional<Point>& mine : r.laidMines) {
            if (mine) {
                s_.drawing.add(MineStamp{*mine});
            }
        }
    }
    for (int i = 0; i < race_.playerCount(); ++i) {
        drawMarker(i);
    }
    startTimer(Timer::Blink);
    s_.rosterSelection.reset();
    showMoveFrame(race_.current);
    race_.keyboard = Keyboard::Free;
    startTimer(Timer::Watchdog);
}

void Board::drawMarker(int player)
{
    const Racer& r = race_.racers[player];
    if (!r.alive) {
        return;
    }
    // A player who has not chosen his start node yet has no marker (when the traces are
    // cleared during placement).
    if (r.position != kNowhere) {
        s_.drawing.add(Disc{r.position, DiscSize::Marker, playerColor(player), playerColor(player)});
    }
    const std::string& name = race_.currentRacer().name;
    s_.turnLine = "Ходит игрок : " + name;
    tellTaunt(name);
}

void Board::tellTaunt(const std::string& name)
{
    s_.statusLine = taunt(random_.oneOfEight(), name);
}

void Board::showMoveFrame(int player)
{
    if (!race_.settings.guidance) {
        return;
    }
    const Racer& r = race_.racers[player];
    s_.moveFrame = r.position + r.velocity;
}

void Board::showAimFrame()
{
    s_.moveFrame = race_.currentRacer().position;
}

void Board::blink()
{
    const int p = race_.current;
    Disc d{race_.racers[p].position, DiscSize::Marker, {}, {}};
    if (s_.whitePhaseShown) {
        d.fill = playerColor(p);
        d.outline = kRed;
    } else {
        d.fill = kWhite;
        d.outline = playerColor(p);
    }
    s_.whitePhaseShown = !s_.whitePhaseShown;
    s_.drawing.add(d);
}

void Board::showMineExplosion(Point at)
{
    s_.mineExplosion = at;
    s_.drawing.add(Disc{at, DiscSize::Marker, kExplosionRing, std::nullopt});
    startTimer(Timer::Explosion);
    race_.keyboard = Keyboard::LockedByExplosion;
    s_.statusLine.clear();
}

void Board::deadMarkWithCross(Point at, Rgb fill)
{
    s_.drawing.add(Disc{at, DiscSize::DeadMark, kMineDeadOutline, fill});
    s_.drawing.add(Cross{at});
}

void Board::timerFired(Timer timer)
{
    if (closed() || !s_.timerRunning(timer)) {
        return;
    }
    switch (timer) {
    case Timer::Blink:
        blink();
        break;
    case Timer::Explosion:
        s_.mineExplosion.reset();
        stopTimer(Timer::Explosion);
        if (race_.keyboard == Keyboard::LockedByExplosion) {
            race_.keyboard = Keyboard::Free;
        }
        break;
    case Timer::TurnPause:
        beginTurn();
        break;
    case Timer::Watchdog:
        run(watchdogTick());
        break;
    case Timer::Projectile:
        stopTimer(Timer::Projectile);
        if (race_.armed == Weapon::Bazooka && race_.shell) {
            ++race_.shell->steps;
            run(shellStep());
        } else if (race_.armed == Weapon::Rocket && race_.rocket) {
            ++race_.rocket->steps;
            run(rocketStep());
        }
        break;
    case Timer::PigStep:
        run(pigStep());
        break;
    case Timer::PigExplosion:
        stopTimer(Timer::PigExplosion);
        if (race_.pig) {
            race_.pig->exploding = false;
        }
        break;
    case Timer::PigTimeLimit:
        pigTimeLimit();
        break;
    case Timer::ComputerTurn:
        computerAct();
        break;
    }
    driveComputer(); // the pause, a shot or the pig may have handed the keys to a computer
}

bool Board::canSave() const
{
    // Only while the race waits for a player's move: nothing in flight or armed, no pause.
    return s_.phase == BoardPhase::Racing && takesInput() && !race_.keyboardLocked() &&
           race_.armed == Weapon::None && !race_.shell && !race_.pig &&
           !(race_.rocket && race_.rocket->flying) && !s_.timerRunning(Timer::TurnPause);
}

void Board::selectRosterRow(std::optional<int> row)
{
    if (closed()) {
        return; // a click that arrives as the window goes
    }
    if (row && (*row < 0 || *row >= race_.aliveCount())) {
        row.reset();
    }
    s_.rosterSelection = row;
}

bool Board::previewRequested()
{
    if (!takesInput()) {
        return false;
    }
    if (!s_.rosterSelection) {
        run(tell(Icon::Information, "Надо выбрать игрока из списка!"));
        return false;
    }
    // Row r of the roster is the (r + 1)-th living player.
    int row = -1;
    for (int i = 0; i < race_.playerCount(); ++i) {
        if (race_.racers[i].alive && ++row == *s_.rosterSelection) {
            s_.preview = i;
            return true;
        }
    }
    return false;
}

void Board::weaponWindowClosed()
{
    // Even after the race has ended under the window: a preview ends with it.
    s_.preview.reset();
}

void Board::clearTraces()
{
    if (!takesInput()) {
        return;
    }
    // The board as it was stays on the clipboard; a failure here is not worth a word.
    (void)host_.copyDrawingToClipboard();
    s_.drawing.clear();
    for (int i = 0; i < race_.playerCount(); ++i) {
        drawMarker(i);
    }
}

void Board::raceSaved(const std::string& where)
{
    if (!closed()) {
        s_.statusLine = "Гонка сохранена в файл " + where;
    }
}

void Board::copyBoard()
{
    if (!takesInput()) {
        return;
    }
    if (const std::optional<std::string> error = host_.copyDrawingToClipboard()) {
        run(tell(Icon::Critical,
                 std::string("Ошибка при копировании поля в буффер обмена!") + kBlankLine + *error));
    }
}

void Board::closeRace()
{
    if (!takesInput()) {
        return;
    }
    run(confirmClose());
}

Task<> Board::tell(Icon icon, std::string text, std::string title)
{
    co_await ask(icon, std::move(text), Buttons::Ok, std::move(title));
}

Task<> Board::confirmClose()
{
    // The answer is kept in a variable first: GCC 12 miscompiles a co_await in the condition
    // of an if (the rule ran off without asking, or crashed on its first resume).
    const Answer a = co_await ask(Icon::Question, "Выйти из Гонки?", Buttons::YesNo);
    if (a == Answer::Yes) {
        co_await endRace();
    }
}

void Board::windowClosed()
{
    close();
}

} // namespace game
