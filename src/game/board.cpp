// The board's one way in: which events count, the rule each one runs, the log, and the
// computers' turns.
#include "board.h"

#include "rules/commands.h"
#include "rules/markers.h"
#include "rules/mines.h"
#include "rules/pig.h"
#include "rules/placement.h"
#include "rules/presence.h"
#include "rules/projectiles.h"
#include "rules/turns.h"

namespace game {

Board::Board(Race race, BoardHost& host, uint32_t seed, Mode mode)
    : race_(std::move(race)), host_(host), random_(seed),
      boxes_([this](int id, const Box& box) { host_.openBox(id, box); }),
      tally_(race_), context_{race_, shown_, boxes_, host_, random_, tally_}, mode_(mode),
      computers_(seed)
{
    race_.keyboard = Keyboard::Locked; // until the board is prepared
    log_.start = race_;
    log_.seed = seed;
}

Board::~Board() = default;

bool Board::handle(Event event)
{
    if (const auto* t = std::get_if<TimerFired>(&event); t && t->timer == Timer::ComputerTurn) {
        if (std::optional<Event> action = computerActionDue()) {
            event = std::move(*action); // logged as what the computer did
        }
    }
    if (!std::visit([this](auto& e) { return take(e); }, event)) {
        return false;
    }
    settle();
    log_.events.push_back(event);
    if (watcher_) {
        watcher_(log_.events.back());
    }
    if (mode_ == Mode::Live) {
        if (rules::computerToAct(context_) && !shown_.computerChoice) {
            handle(ComputerChose{rules::chooseAction(race_, shown_, computers_)});
        }
    }
    return true;
}

void Board::settle()
{
    const std::optional<ComputerChoice>& choice = shown_.computerChoice;
    if (choice && (choice->player != race_.current || !computerToMove())) {
        shown_.computerChoice.reset();
        if (shown_.timerRunning(Timer::ComputerTurn)) {
            context_.stopTimer(Timer::ComputerTurn);
        }
    }
}

bool Board::take(Begin)
{
    if (shown_.phase != BoardPhase::Preparing) {
        return false;
    }
    run(rules::prepare(context_));
    return true;
}

bool Board::take(KeyPressed e)
{
    if (!takesInput() || race_.keyboardLocked()) {
        return false;
    }
    if (e.by == Presser::Computer) {
        if (!computerActionMatches({Weapon::None, e.code})) {
            return false;
        }
        startComputerAction();
    } else if (computerToMove() && e.code != rules::kEsc) {
        return false; // while a computer plays, the keyboard is everyone's only for ending the race
    }
    race_.keyboard = Keyboard::Locked;
    run(rules::handleKey(context_, e.code));
    return true;
}

std::optional<int> Board::keyForNode(Point node) const
{
    if (!takesInput() || race_.keyboardLocked() || computerToMove() || race_.placing ||
        shown_.phase != BoardPhase::Racing) {
        return std::nullopt; // clicks count only when a person's keys would
    }
    // The nine nodes of the frame: around the node the velocity leads to, or around the
    // player himself while a weapon is aimed. Without the frame shown they are the same nodes.
    const Racer& r = race_.currentRacer();
    const Point centre = race_.armed == Weapon::None ? r.position + r.velocity : r.position;
    const Point d = node - centre;
    if (d.x < -1 || d.x > 1 || d.y < -1 || d.y > 1) {
        return std::nullopt;
    }
    return '1' + (d.x + 1) + 3 * (1 - d.y); // the keypad's digit of that direction
}

bool Board::placementTakes(Point node) const
{
    return takesInput() && !race_.keyboardLocked() && !computerToMove() && race_.placing &&
           shown_.placementMarkerShown && rules::placementAllows(race_, node);
}

bool Board::clickCounts(Point node) const
{
    return keyForNode(node).has_value() || placementTakes(node);
}

bool Board::take(NodeClicked e)
{
    if (race_.placing) {
        if (!placementTakes(e.node)) {
            return false;
        }
        shown_.placementMarker = e.node;
        return true;
    }
    const std::optional<int> key = keyForNode(e.node);
    if (!key) {
        return false;
    }
    race_.keyboard = Keyboard::Locked;
    run(rules::handleKey(context_, *key));
    return true;
}

bool Board::take(TimerFired e)
{
    if (closed() || !shown_.timerRunning(e.timer)) {
        return false;
    }
    switch (e.timer) {
    case Timer::Blink:
        rules::blink(context_);
        break;
    case Timer::Explosion:
        rules::mineExplosionEnded(context_);
        break;
    case Timer::TurnPause:
        rules::beginTurn(context_);
        break;
    case Timer::Watchdog:
        run(rules::watchdogTick(context_));
        break;
    case Timer::Projectile:
        run(rules::projectileTick(context_));
        break;
    case Timer::PigStep:
        run(rules::pigStep(context_));
        break;
    case Timer::PigExplosion:
        rules::pigExplosionEnded(context_);
        break;
    case Timer::PigTimeLimit:
        rules::pigTimeLimit(context_);
        break;
    case Timer::ComputerTurn:
        // The computer could not act when its delay ended (a box came up): it chooses again
        // once it can.
        context_.stopTimer(Timer::ComputerTurn);
        shown_.computerChoice.reset();
        break;
    case Timer::RaceOver:
        context_.close(RaceEnd::Won); // the tally knows already how it ended
        break;
    }
    return true;
}

bool Board::take(BoxAnswered e)
{
    return !closed() && boxes_.answer(e.id, e.answer);
}

bool Board::take(WeaponChosen e)
{
    if (!takesInput() || e.weapon == Weapon::None) {
        return false;
    }
    if (e.by == Presser::Computer) {
        if (!computerActionMatches(
                {e.weapon, shown_.computerChoice ? shown_.computerChoice->action.key : 0})) {
            return false;
        }
        startComputerAction();
        if (rules::mayArm(race_, shown_, e.weapon)) {
            rules::arm(context_, e.weapon);
        }
        return true; // refused by the weapon window, the computer moves instead
    }
    if (computerToMove() || !rules::mayArm(race_, shown_, e.weapon)) {
        return false;
    }
    rules::arm(context_, e.weapon);
    return true;
}

bool Board::take(RosterRowChosen& e)
{
    if (closed()) {
        return false; // a click that arrives as the window goes
    }
    rules::selectRosterRow(context_, e.row);
    e.row = shown_.rosterSelection; // logged as it counted: a row past the roster is none
    return true;
}

bool Board::take(WeaponWindowAsked)
{
    // A computer chooses its weapons itself; a preview arms nothing.
    if (!takesInput() || (computerToMove() && !shown_.preview)) {
        return false;
    }
    shown_.weaponWindowShown = true;
    return true;
}

bool Board::take(PreviewAsked)
{
    if (!takesInput()) {
        return false;
    }
    run(rules::previewSelected(context_));
    return true;
}

bool Board::take(WeaponWindowClosed)
{
    if (closed()) {
        return false;
    }
    shown_.weaponWindowShown = false;
    shown_.preview.reset();
    return true;
}

bool Board::take(WindowHeld e)
{
    if (closed() || e.held == shown_.held) {
        return false;
    }
    shown_.held = e.held;
    if (e.held) {
        if (shown_.timerRunning(Timer::ComputerTurn)) {
            context_.stopTimer(Timer::ComputerTurn); // its choice waits with it
        }
    } else if (shown_.computerChoice && rules::computerToAct(context_)) {
        context_.startTimer(Timer::ComputerTurn);
    }
    return true;
}

bool Board::take(CommandGiven& e)
{
    switch (e.command) {
    case Command::ClearTraces:
        if (!takesInput()) {
            return false;
        }
        rules::clearTraces(context_);
        return true;
    case Command::CopyBoard:
        if (!takesInput()) {
            return false;
        }
        e.copyFailure = rules::copyBoard(context_);
        if (e.copyFailure) {
            run(rules::tellCopyFailed(context_, *e.copyFailure));
        }
        return true;
    case Command::CloseRace:
        if (!takesInput()) {
            return false;
        }
        run(rules::confirmClose(context_));
        return true;
    case Command::CloseWindow:
        if (closed() || shown_.held || boxOpen()) {
            return false; // a window or box it opened is still up
        }
        context_.close(RaceEnd::Abandoned);
        return true;
    case Command::Leave:
        if (closed()) {
            return false;
        }
        context_.close(RaceEnd::Left);
        return true;
    }
    return false;
}

bool Board::take(ComputerChose e)
{
    if (!rules::computerToAct(context_) || shown_.computerChoice) {
        return false;
    }
    shown_.computerChoice = ComputerChoice{race_.current, e.action};
    context_.startTimer(Timer::ComputerTurn);
    return true;
}

bool Board::take(const RaceSaved& e)
{
    if (closed()) {
        return false;
    }
    shown_.statusLine = Text::of(QT_TRANSLATE_NOOP("game", "Гонка сохранена в файл %1"), e.where);
    return true;
}

bool Board::take(PresenceChanged e)
{
    if (closed() || context_.over() || !rules::presenceCanChange(race_, e)) {
        return false;
    }
    rules::changePresence(context_, e);
    return true;
}

bool Board::computerActionMatches(const ComputerAction& action) const
{
    const std::optional<ComputerChoice>& choice = shown_.computerChoice;
    return choice && choice->player == race_.current && choice->action == action &&
           shown_.timerRunning(Timer::ComputerTurn) && rules::computerToAct(context_);
}

std::optional<Event> Board::computerActionDue() const
{
    const std::optional<ComputerChoice>& choice = shown_.computerChoice;
    if (!choice || !computerActionMatches(choice->action)) {
        return std::nullopt;
    }
    if (choice->action.weapon != Weapon::None) {
        return WeaponChosen{choice->action.weapon, Presser::Computer};
    }
    return KeyPressed{choice->action.key, Presser::Computer};
}

void Board::startComputerAction()
{
    context_.stopTimer(Timer::ComputerTurn);
    shown_.computerChoice.reset();
}

bool Board::canSave() const
{
    // Only while the race waits for a player's move: nothing in flight or armed, no pause.
    return shown_.phase == BoardPhase::Racing && takesInput() && !race_.keyboardLocked() &&
           race_.armed == Weapon::None && !race_.shell && !race_.pig &&
           !(race_.rocket && race_.rocket->flying) && !shown_.timerRunning(Timer::TurnPause);
}

} // namespace game
