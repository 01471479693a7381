// The soak: whole races on the real windows, driven at random from a seed, with the invariants
// of the rules checked after every event. It grew out of the monkey test; where the monkey
// asks that nothing falls apart, the soak asks that the race stays a race.
//
// Every seed starts a fresh program and plays races in it: the dialog set at random (players,
// names, computer seats, board size and scale, field and its dialog's choices, manual
// placement, the real-time pig), then keys, clicks, Ctrl+W and the weapon buttons, every menu
// command, saving and loading through the save/load window, boxes answered at random and the
// board's timers fired in random order. The soak keeps time itself: a board timer (and the
// single shot that answers a box nobody is there to answer) fires only when the soak fires it,
// so a seed plays the same way on any machine at any speed.
//
//   BUZILKI_SOAK_SEED=S     the first seed (a failure names the seed that plays it again)
//   BUZILKI_SOAK_SEEDS=N    seeds to play (a few dozen by default, for CI)
//   BUZILKI_SOAK_EVENTS=K   events per seed
//   BUZILKI_SOAK_SECONDS=T  play further seeds until T seconds have passed (long runs)
#include "fixture.h"
#include "ui/common/language.h"

#include "game/digest.h"
#include "game/replay.h"
#include "game/view.h"
#include "records/racelogtext.h"
#include "records/racesave.h"
#include "ui/board/boardcanvas.h"
#include "ui/board/boardgeometry.h"
#include "ui/board/saveloadwindow.h"
#include "ui/board/weaponwindow.h"
#include "ui/setup/aboutbox.h"
#include "ui/setup/fielddialog.h"
#include "ui/setup/helpwindow.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sstream>

namespace {

using game::BoardPhase;
using game::Point;
using game::Race;
using game::Timer;

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// A bounded run stops seeding after this long, whatever is left, to keep within the time
// ctest gives it on a slow or busy machine.
constexpr int kCiSeconds = 90;

// The most one hit takes: a mine's five lives.
constexpr int kLargestHit = 5;
// What a race starts with; nothing gives more.
constexpr int kStartLives = 10, kStartShells = 9, kStartMines = 2, kStartPigs = 2,
              kStartRockets = 3;

// Board timers and the boxes' single shots wait for the soak: their time events are dropped,
// and the soak fires the board's timers through the window, as their timeouts would.
class Clock : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer) {
            return false;
        }
        if (qobject_cast<QTimer*>(watched) && qobject_cast<ui::BoardWindow*>(watched->parent())) {
            return true;
        }
        return std::strcmp(watched->metaObject()->className(), "QSingleShotTimer") == 0;
    }
};

std::string describe(Point p)
{
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// A node the placement disc may designate: the board and the columns under the panel.
bool placementNode(const Race& r, Point p)
{
    return p.x >= 0 && p.y >= 0 && p.x <= r.settings.lastColumn && p.y <= r.settings.lastRow;
}

// One board window as the soak follows it, from its first event to its deletion.
struct Watched {
    QPointer<ui::BoardWindow> window;
    Race race; // as the last event left them
    game::BoardState state;
    bool gone = false; // closed, or left for a loaded race: no rule may run on it any more
    std::string goneHow;
    Race goneRace;
    game::BoardState goneState;
    std::vector<QPointer<QMessageBox>> boxesAtGoing; // up as it went: the program's, not its rules'
    std::map<std::string, int> deathsTold; // "Забит игрок" and "врезался" boxes per name
    // For the replay of its log: how many events it had taken when the soak first saw it, the
    // digest of its state then, and the digest after every event since.
    size_t firstSeen = 0;
    uint64_t digestFirstSeen = 0;
    std::shared_ptr<std::vector<uint64_t>> digests = std::make_shared<std::vector<uint64_t>>();
};

struct Figures {
    long races = 0, events = 0, breaks = 0, seeds = 0, failedSeeds = 0;
    long finished = 0; // races that ended on the board (won, abandoned, closed)
    long pauses = 0, handovers = 0, deaths = 0, boxes = 0, timers = 0, keys = 0;
    long saves = 0, loads = 0, loaded = 0, goneProbes = 0, left = 0;
    long armed[5] = {};                  // weapons armed, by kind
    std::map<std::string, long> told;    // boxes by what they tell
    std::map<std::string, long> endedBy; // the events that ended races
    long realTimePig = 0, field = 0, manual = 0, computers = 0, scaled = 0, quick = 0;
    long replayed = 0, replayedEvents = 0; // races played again from their logs
    std::vector<uint32_t> failed;
};

class SoakTest : public ProgramTest {
  protected:
    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int inN) { return pick(inN) == 0; }

    // ---- the invariants ---------------------------------------------------------------------

    void breakRule(const std::string& what)
    {
        if (!broken_) {
            ADD_FAILURE() << "seed " << seed_ << ", event " << figures_.events - seedStart_ << " ("
                          << event_ << "): " << what << "\n  again with BUZILKI_SOAK_SEED=" << seed_
                          << " BUZILKI_SOAK_SEEDS=1";
            ++figures_.breaks;
        }
        broken_ = true;
    }

    // "answer to "Выиграл ..."" as "answer to "Выиграл"", "key 5" as "key": whole words only,
    // never half a letter.
    static std::string eventKind(const std::string& event)
    {
        const size_t quote = event.find('"');
        if (quote == std::string::npos) {
            const std::string words = event.substr(0, event.find_first_of("0123456789"));
            return words.substr(0, words.find_last_not_of(' ') + 1);
        }
        const size_t end = event.find_first_of(" \"", quote + 1);
        return event.substr(0, end == std::string::npos ? event.size() : end) + '"';
    }

    // After every event: the posted events run as the loop would run them, then every board
    // window still there is checked.
    void after(const std::string& what)
    {
        event_ = what;
        ++figures_.events;
        checkAll(); // before the posted events: a window deleted later is still there
        QApplication::processEvents();
        checkAll();
        if (trace_) {
            traceEvent();
        }
        noteSaves();
    }

    void checkAll()
    {
        readBoxes();
        for (Watched& w : watched_) {
            if (!w.window) {
                continue;
            }
            if (w.gone) {
                checkGone(w);
            } else {
                checkLive(w);
                if (w.window != board()) {
                    ++figures_.left;
                    leave(w, "left for another race");
                } else if (w.window->board().closed()) {
                    ++figures_.finished;
                    ++figures_.endedBy[eventKind(event_)];
                    leave(w, "closed");
                }
            }
        }
        std::erase_if(watched_, [](const Watched& w) { return !w.window; });
        ui::BoardWindow* shownBoard = board();
        if (shownBoard && (watched_.empty() || watched_.back().window != shownBoard)) {
            watch(shownBoard);
            readBoxes(); // its first boxes
        }
    }

    // BUZILKI_SOAK_TRACE=1: every event and what it left, to follow a failing seed.
    void traceEvent()
    {
        std::printf("%ld %s", figures_.events - seedStart_, event_.c_str());
        if (ui::BoardWindow* b = board()) {
            const Race& r = b->board().race();
            const game::BoardState& s = b->board().state();
            std::printf(" | phase %d current %d keyboard %d armed %d box %d timers", int(s.phase),
                        r.current, int(r.keyboard), int(r.armed), int(b->board().boxOpen()));
            for (int t = 0; t < game::kTimerCount; ++t) {
                std::printf("%c", s.timers[t] ? '0' + t : '.');
            }
            for (const game::Racer& x : r.racers) {
                std::printf(" [%s %s %d%s]", x.name.c_str(), describe(x.position).c_str(), x.lives,
                            x.alive ? "" : " dead");
            }
            if (r.pig) {
                std::printf(" pig %s%s", describe(r.pig->node).c_str(),
                            r.pig->exploding ? " exploding" : "");
            }
        }
        std::printf("\n");
    }

    void watch(ui::BoardWindow* w)
    {
        ++figures_.races;
        Watched n;
        n.window = w;
        n.race = w->board().race();
        n.state = w->board().state();
        const game::RaceSettings& s = n.race.settings;
        figures_.realTimePig += s.realTimePig;
        figures_.field += s.field.on;
        figures_.manual += s.manualPlacement;
        figures_.computers += std::count(s.computer.begin(), s.computer.end(), true) > 0;
        figures_.quick += s.pace == game::Pace::Quick;
        if (loading_) {
            ++figures_.loaded;
            checkLoaded(n.race);
        }
        loading_.reset();
        n.firstSeen = w->board().log().events.size();
        n.digestFirstSeen = game::digest(n.race, n.state);
        w->watch([digests = n.digests, w](const game::Event&) {
            digests->push_back(game::digest(w->board().race(), w->board().state()));
        });
        watched_.push_back(std::move(n));
    }

    // The race played again from its log, without a window, is the race that was played: the
    // same state after every event.
    void checkReplay(const Watched& w)
    {
        game::Replay replay(w.window->board().log());
        for (size_t i = 0; i < w.firstSeen; ++i) {
            replay.step();
        }
        const auto describeAt = [&](size_t i) {
            return "event " + std::to_string(i) + " of its log (" +
                   records::eventLine(replay.log().events[i]) + ")";
        };
        if (replay.refused()) {
            breakRule("its replay refused " + describeAt(*replay.refusedAt()));
            return;
        }
        if (game::digest(replay.board().race(), replay.board().state()) != w.digestFirstSeen) {
            breakRule("its replay differs before the soak first saw it");
            return;
        }
        for (size_t k = 0; k < w.digests->size(); ++k) {
            const size_t i = w.firstSeen + k;
            if (!replay.step()) {
                breakRule("its replay refused " + describeAt(i));
                return;
            }
            if (game::digest(replay.board().race(), replay.board().state()) != (*w.digests)[k]) {
                breakRule("its replay differs after " + describeAt(i));
                return;
            }
        }
        if (!replay.atEnd() || !(replay.board().race() == w.window->board().race()) ||
            !(replay.board().state() == w.window->board().state())) {
            breakRule("its replay does not end where the race ended");
        }
        ++figures_.replayed;
        figures_.replayedEvents += static_cast<long>(replay.position());
    }

    // The race read back is the race written, as far as the file keeps it.
    void checkLoaded(const Race& loaded)
    {
        const auto saved = saved_.find(*loading_);
        if (saved == saved_.end()) {
            return; // a file this seed did not write (or wrote nothing into)
        }
        const Race& s = saved->second;
        if (loaded.playerCount() != s.playerCount() || loaded.current != s.current) {
            breakRule("the loaded race has " + std::to_string(loaded.playerCount()) +
                      " players, player " + std::to_string(loaded.current) + " to move; written " +
                      std::to_string(s.playerCount()) + ", " + std::to_string(s.current));
            return;
        }
        const bool sameBoard = loaded.settings.lastColumn == s.settings.lastColumn &&
                               loaded.settings.lastRow == s.settings.lastRow;
        for (int i = 0; i < s.playerCount(); ++i) {
            const game::Racer& a = s.racers[i];
            const game::Racer& b = loaded.racers[i];
            if (a.name != b.name || a.lives != b.lives || a.shells != b.shells ||
                a.mines != b.mines || a.pigs != b.pigs || a.rockets != b.rockets ||
                a.alive != b.alive || a.moved != b.moved ||
                (sameBoard && (a.position != b.position || a.velocity != b.velocity ||
                               a.laidMines != b.laidMines))) {
                breakRule("player " + std::to_string(i) + " comes back from the file changed: " +
                          describe(a.position) + " v" + describe(a.velocity) + " " +
                          std::to_string(a.lives) + " lives, " + std::to_string(a.shells) + "/" +
                          std::to_string(a.mines) + "/" + std::to_string(a.pigs) + "/" +
                          std::to_string(a.rockets) + (a.moved ? " moved" : "") + " written, " +
                          describe(b.position) + " v" + describe(b.velocity) + " " +
                          std::to_string(b.lives) + " lives, " + std::to_string(b.shells) + "/" +
                          std::to_string(b.mines) + "/" + std::to_string(b.pigs) + "/" +
                          std::to_string(b.rockets) + (b.moved ? " moved" : "") + " read");
            }
        }
    }

    void leave(Watched& w, const std::string& how)
    {
        checkReplay(w);
        w.gone = true;
        w.goneHow = how;
        w.goneRace = w.window->board().race();
        w.goneState = w.window->board().state();
        for (QWidget* top : programWindows()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                w.boxesAtGoing.push_back(box);
            }
        }
        if (w.window->board().closed()) {
            for (int t = 0; t < game::kTimerCount; ++t) {
                if (w.window->timerActive(static_cast<Timer>(t))) {
                    breakRule("timer " + std::to_string(t) + " still runs on a closed board");
                }
            }
        }
        probeGone(w);
        // Then it goes, as the event loop deletes it at once; while it waited, a box the
        // program shows would have gone with it.
        flushDeletes();
    }

    // What may still reach a board that has gone: its timers, keys, its menu and weapon window.
    void probeGone(Watched& w)
    {
        auto probe = [&](const std::string& what, auto&& action) {
            if (!w.window || broken_) {
                return;
            }
            action();
            ++figures_.goneProbes;
            ++figures_.events;
            event_ = what + " on a board " + w.goneHow;
            readBoxes();
            checkGone(w);
        };
        for (int t = 0; t < game::kTimerCount; ++t) {
            probe("timer " + std::to_string(t),
                  [&] { w.window->fireTimer(static_cast<Timer>(t)); });
        }
        for (char key : {'5', '8', '\r', '\x1b', ' '}) {
            probe(std::string("key ") + std::to_string(key),
                  [&] { QTest::keyClick(w.window, key); });
        }
        for (const char* item : {"Очистить следы", "Скопировать поле в буффер", "З&акрыть",
                                 "Сохранить гонку...", "Загрузить гонку...", "Выбрать оружие"}) {
            probe(item, [&] {
                if (QAction* a = menuItem(w.window, QString::fromUtf8(item))) {
                    a->trigger();
                }
            });
        }
        probe("a weapon button", [&] {
            if (ui::WeaponWindow* ww = w.window->weaponWindow()) {
                for (QAbstractButton* b : ww->findChildren<QAbstractButton*>()) {
                    if (b->text() != QStringLiteral("&Справка")) {
                        b->click();
                        break;
                    }
                }
            }
        });
    }

    void checkGone(Watched& w)
    {
        if (!w.window) {
            return;
        }
        const game::Board& b = w.window->board();
        if (!(b.race() == w.goneRace)) {
            breakRule("a rule ran on the race of a board " + w.goneHow + " (the race changed)");
        } else if (!(b.state() == w.goneState)) {
            breakRule("a rule ran on the race of a board " + w.goneHow + " (its state changed)");
        }
        for (QWidget* top : programWindows()) {
            if (auto* box = qobject_cast<QMessageBox*>(top);
                box && box->isVisible() && box->parentWidget() == w.window &&
                std::find(w.boxesAtGoing.begin(), w.boxesAtGoing.end(), box) ==
                    w.boxesAtGoing.end()) {
                breakRule("a box of a board " + w.goneHow + " is up: " + box->text().toStdString());
            }
        }
    }

    // The boxes opened since the last event: the deaths they tell.
    void readBoxes()
    {
        for (QWidget* top : programWindows()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible() || box->property("soakRead").toBool()) {
                continue;
            }
            box->setProperty("soakRead", true);
            ++figures_.boxes;
            const auto owner =
                std::find_if(watched_.begin(), watched_.end(), [&](const Watched& w) {
                    return w.window && box->parentWidget() == w.window;
                });
            if (owner == watched_.end() || owner->gone) {
                continue; // checked as a box of a gone board
            }
            const std::string text = box->text().toStdString();
            for (const auto& [start, kind] : kTold) {
                if (text.starts_with(start) || box->windowTitle().toStdString() == start) {
                    ++figures_.told[kind];
                }
            }
            std::string name;
            const std::string killed = "Внимание! Забит игрок ", crashed = "Внимание ! Игрок ",
                              crashedEnd = " врезался!.";
            if (text.starts_with(killed) && text.ends_with("!")) {
                name = text.substr(killed.size(), text.size() - killed.size() - 1);
            } else if (text.starts_with(crashed) && text.ends_with(crashedEnd)) {
                name =
                    text.substr(crashed.size(), text.size() - crashed.size() - crashedEnd.size());
            } else {
                continue;
            }
            ++figures_.deaths;
            const Race& r = owner->window->board().race();
            const auto racer = std::find_if(r.racers.begin(), r.racers.end(),
                                            [&](const game::Racer& x) { return x.name == name; });
            if (racer == r.racers.end()) {
                breakRule("a box tells of the death of nobody: " + text);
            } else if (racer->alive) {
                breakRule("a box tells of the death of a living player: " + text);
            }
            if (++owner->deathsTold[name] > 1) {
                breakRule(name + " dies a second time: " + text);
            }
        }
    }

    void checkLive(Watched& w)
    {
        const ui::BoardWindow& window = *w.window;
        const game::Board& b = window.board();
        const Race& r = b.race();
        const game::BoardState& s = b.state();
        const Race& p = w.race;
        const game::BoardState& ps = w.state;
        const bool racing = s.phase == BoardPhase::Racing;
        const bool quiet = !b.boxOpen(); // no rule waits for an answer
        const int n = r.playerCount();

        if (!(r.settings == p.settings) || n != p.playerCount()) {
            breakRule("the race's settings changed");
            return;
        }
        if (s.phase < ps.phase) {
            breakRule("the board went back to an earlier phase");
        }
        if (r.current < 0 || r.current >= n) {
            breakRule("whose turn it is names no player: " + std::to_string(r.current));
            return;
        }
        if (racing && quiet) {
            if (!r.currentRacer().alive) {
                breakRule("it is the turn of " + r.currentRacer().name + ", who is dead");
            }
            if (r.aliveCount() < 2) {
                breakRule("the race goes on with " + std::to_string(r.aliveCount()) +
                          " players alive");
            }
        }
        if (!b.closed()) {
            for (int t = 0; t < game::kTimerCount; ++t) {
                // A computer's delay is held while a window of the board is up.
                const bool held =
                    static_cast<Timer>(t) == Timer::ComputerTurn && !window.isEnabled();
                if ((s.timers[t] && !held) != window.timerActive(static_cast<Timer>(t))) {
                    breakRule("timer " + std::to_string(t) +
                              " runs in the window but not in the "
                              "rules, or the other way round");
                }
            }
        }
        if (!b.closed() && r.keyboard == game::Keyboard::LockedByExplosion &&
            !s.timerRunning(Timer::Explosion)) {
            breakRule("the keyboard is held for an explosion that is not shown");
        }

        int moved = 0;
        for (int i = 0; i < n; ++i) {
            const game::Racer& x = r.racers[i];
            const game::Racer& was = p.racers[i];
            const std::string who = x.name + " (player " + std::to_string(i) + ")";
            // Stocks: never below nothing, never more than a race starts with, never growing,
            // one at a time.
            const int stocks[4][3] = {{x.shells, was.shells, kStartShells},
                                      {x.mines, was.mines, kStartMines},
                                      {x.pigs, was.pigs, kStartPigs},
                                      {x.rockets, was.rockets, kStartRockets}};
            const char* names[4] = {"shells", "mines", "pigs", "rockets"};
            for (int k = 0; k < 4; ++k) {
                const int now = stocks[k][0], before = stocks[k][1], most = stocks[k][2];
                if (now < 0 || now > most) {
                    breakRule(who + " has " + std::to_string(now) + " " + names[k]);
                } else if (now > before) {
                    breakRule(who + "'s " + names[k] + " grew from " + std::to_string(before));
                } else if (before - now > 1) {
                    breakRule(who + " paid " + std::to_string(before - now) + " " + names[k] +
                              " at once");
                }
            }
            const int laid = (x.laidMines[0] ? 1 : 0) + (x.laidMines[1] ? 1 : 0);
            if (laid > kStartMines - x.mines) {
                breakRule(who + " has more mines on the board than he laid");
            }
            // Lives: below one only for the dead (or while the box of the fatal hit is up),
            // by one hit's worth at most; never growing.
            if (x.lives > kStartLives || x.lives > was.lives) {
                breakRule(who + "'s lives grew to " + std::to_string(x.lives));
            }
            if (was.lives - x.lives > kLargestHit) {
                breakRule(who + " lost " + std::to_string(was.lives - x.lives) + " lives at once");
            }
            if (x.lives < 1 - kLargestHit) {
                breakRule(who + " has " + std::to_string(x.lives) +
                          " lives: hit again after a fatal hit");
            }
            if (x.alive && x.lives < 1 && quiet) {
                breakRule(who + " lives on with " + std::to_string(x.lives) + " lives");
            }
            if (x.alive && !was.alive) {
                breakRule(who + " is alive again");
            }
            // Positions.
            if (r.placing) {
                const bool placed = placementNode(r, x.position);
                if ((i < r.current && !placed) || (i > r.current && x.position != game::kNowhere) ||
                    (i == r.current && !placed && x.position != game::kNowhere)) {
                    breakRule(who + " stands at " + describe(x.position) + " during placement");
                }
                for (int j = 0; j < i; ++j) {
                    if (placed && r.racers[j].position == x.position) {
                        breakRule(who + " was placed on a taken node");
                    }
                }
                continue;
            }
            const bool onBoard = r.onBoard(x.position);
            // A player placed under the panel stands off the board until his first move.
            const bool underPanel = !x.moved && placementNode(r, x.position);
            if (x.alive && !onBoard && !underPanel) {
                breakRule(who + " lives on " + describe(x.position) + ", off the board");
            }
            if (!x.alive && !onBoard && !placementNode(r, x.position)) {
                breakRule(who + " lies dead on " + describe(x.position) + ", which is no node");
            }
            if (!p.placing && x.position != was.position) {
                ++moved;
                if (!x.alive) {
                    breakRule(who + " moved from " + describe(was.position) + " to " +
                              describe(x.position) + " and is dead");
                } else if (x.position != was.position + x.velocity) {
                    breakRule(who + " went from " + describe(was.position) + " to " +
                              describe(x.position) + ", which his velocity does not take him to");
                }
            }
        }
        if (moved > 1) {
            breakRule(std::to_string(moved) + " players moved in one event");
        }
        for (const game::Mark& m : s.drawing.marks()) {
            if (const auto* d = std::get_if<game::Disc>(&m);
                d && d->outline != game::kExplosionRing && !r.onBoard(d->at) &&
                !placementNode(r, d->at)) {
                breakRule("a disc is drawn on " + describe(d->at) + ", off the board");
            }
        }

        // A turn passes once per pause: each pause starts with one step to the next living
        // player; otherwise only the pig hands the turn on, from a player it has just killed.
        if (ps.phase == BoardPhase::Racing && racing && !p.placing) {
            const bool pauseStarted =
                !ps.timerRunning(Timer::TurnPause) && s.timerRunning(Timer::TurnPause);
            const bool changed = r.current != p.current;
            const bool handover =
                changed && !pauseStarted && !r.racers[p.current].alive && r.pig && r.pig->exploding;
            if (pauseStarted) {
                ++figures_.pauses;
                if (!changed) {
                    breakRule("a pause began, and the turn stays with " + r.currentRacer().name);
                }
            } else if (changed && !handover && r.aliveCount() > 1) {
                // (With one player left the turn goes to the winner, as the race ends.)
                breakRule("the turn passed from " + p.currentRacer().name + " to " +
                          r.currentRacer().name + " without a pause of its own");
            }
            if (handover) {
                ++figures_.handovers;
            }
            if (changed) {
                for (int k = (p.current + 1) % n; k != r.current; k = (k + 1) % n) {
                    if (r.racers[k].alive) {
                        breakRule("the turn went from " + p.currentRacer().name + " to " +
                                  r.currentRacer().name + " past " + r.racers[k].name);
                    }
                }
            }
        }

        // The window shows the rules' state.
        const game::BoardView v = game::boardView(r, s);
        if (racing) {
            if (window.windowTitle() != ui::shownText(v.caption)) {
                breakRule("the caption is not the rules' caption");
            }
            // Under a box the roster may lag (a crash is listed at the end of the move); once
            // the rules wait for nobody it lists the living.
            if (quiet && static_cast<int>(v.roster.size()) != r.aliveCount()) {
                breakRule("the roster does not list the living players");
            }
            for (const game::RosterRow& row : v.roster) {
                if (row.text.find("(-") != std::string::npos) {
                    breakRule("the roster shows a count below nothing: " + row.text);
                }
            }
            if (v.panelLives.find('-') != std::string::npos) {
                breakRule("the panel shows a count below nothing: " + v.panelLives);
            }
            auto* roster = findByText<QListWidget>(w.window, QStringLiteral("Игроки"));
            if (!roster || roster->count() != static_cast<int>(v.roster.size())) {
                breakRule("the window's roster is not the rules' roster");
            }
        }

        if (p.armed == game::Weapon::None && r.armed != game::Weapon::None) {
            ++figures_.armed[static_cast<int>(r.armed)];
        } else if (r.pig && !p.pig) {
            ++figures_
                  .armed[static_cast<int>(game::Weapon::Pig)]; // a real-time pig disarms at once
        }
        w.race = r;
        w.state = s;
    }

    // A save that reached its file: the race it holds, for the load that reads it back.
    void noteSaves()
    {
        for (const char* name : {kFiles[0], kFiles[1], kArranged}) {
            const QString file = path(QString::fromUtf8(name) + QStringLiteral(".buz"));
            QFile f(file);
            QByteArray bytes;
            if (f.open(QIODevice::ReadOnly)) {
                bytes = f.readAll();
            }
            if (bytes != written_[name]) {
                written_[name] = bytes;
                if (board() && !bytes.isEmpty()) {
                    saved_[ui::SaveLoadWindow::fileFor(file, true)] = board()->board().race();
                    ++figures_.saves;
                }
            }
        }
    }

    // ---- the events -------------------------------------------------------------------------

    static constexpr const char* kFiles[] = {"eins", "zwei"}; // the soak's saves
    static constexpr const char* kArranged = "drei";          // a race written by the soak
    static constexpr std::pair<const char*, const char*> kTold[] = {
        {"Последствия нашествия свина", "pig explosions"},
        {"БУМ!!!!", "mine hits"},
        {"Уведомление.\nВ результате артобстрела", "shell hits"},
        {"Уведомление.\nВ результате ракетно", "rocket hits"},
        {"Внимание! Забит игрок", "kills"},
        {"Внимание ! Игрок", "crashes"},
        {"Выиграл игрок", "wins"},
        {"Системная защита", "watchdog boxes"},
        {"Это место уже занято", "taken nodes"},
        {"Файл ", "overwrite questions"},
    };

    template <typename W> W* shown()
    {
        for (QWidget* w : programWindows()) {
            if (auto* typed = qobject_cast<W*>(w); typed && typed->isVisible()) {
                return typed;
            }
        }
        return nullptr;
    }

    QAbstractButton* someButton(QWidget* window, const QStringList& except = {})
    {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->isEnabled() && b->isVisibleTo(window) && !except.contains(b->text())) {
                buttons << b;
            }
        }
        return buttons.isEmpty() ? nullptr : buttons[pick(buttons.size())];
    }

    void clickButton(QAbstractButton* b, const std::string& what)
    {
        if (!b) {
            return;
        }
        const std::string text = b->text().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        after(what + " \"" + text + "\"");
    }

    // A timer of a board fires: mostly one that runs, as often as its interval makes it fire
    // beside the others, or any of those that run; now and then one that does not run (the
    // rules must ignore it).
    void fireSomeTimer(ui::BoardWindow* b)
    {
        std::vector<Timer> running;
        std::vector<double> rates;
        for (int t = 0; t < game::kTimerCount; ++t) {
            if (b->timerActive(static_cast<Timer>(t))) {
                running.push_back(static_cast<Timer>(t));
                rates.push_back(1.0 / game::timerInterval(static_cast<Timer>(t)));
            }
        }
        Timer t = static_cast<Timer>(pick(game::kTimerCount));
        if (!running.empty() && !chance(8)) {
            std::discrete_distribution<int> byRate(rates.begin(), rates.end());
            t = chance(4) ? running[pick(running.size())] : running[byRate(rng_)];
        }
        b->fireTimer(t);
        ++figures_.timers;
        after("timer " + std::to_string(static_cast<int>(t)));
    }

    void onBox(QMessageBox* box)
    {
        ui::BoardWindow* b = board();
        const int roll = pick(10);
        if (roll < 5 || !b) {
            QList<QAbstractButton*> buttons = box->buttons();
            QAbstractButton* button = buttons.value(pick(buttons.size()));
            const std::string text = box->text().toStdString();
            // The ways out of a race are taken now and then, not every other time.
            for (const char* leaving : {"Вы уверены,  что хотите прекратить", "Выйти из Гонки?",
                                        "Прервать текущую гонку"}) {
                if (text.starts_with(leaving) && !chance(4)) {
                    button = buttons.value(buttons.size() - 1); // "Нет"
                }
            }
            if (button) {
                button->click();
            }
            after("answer to \"" + text.substr(0, 60) + "\"");
        } else if (roll == 5) {
            const char keys[] = {'\r', '\x1b', ' ', '5'};
            QTest::keyClick(box, keys[pick(4)]);
            after("a key on a box");
        } else {
            fireSomeTimer(b);
        }
    }

    void onBoard(ui::BoardWindow* b)
    {
        const int roll = pick(100);
        if (roll < 32) {
            // Digits most, then space, Enter, letters, Esc least: Esc is the way out.
            static const char keys[] = "1234567891234567891234567895  \r\rabqz\x1b";
            const char key = chance(4) ? keys[pick(sizeof keys - 1)] : keepingOnBoard(b);
            QTest::keyClick(b, key);
            ++figures_.keys;
            after("key " + std::to_string(key));
        } else if (roll < 59) {
            fireSomeTimer(b);
        } else if (roll < 67) {
            switch (pick(3)) {
            case 0:
                b->activateWindow();
                QApplication::processEvents();
                QTest::keyClick(b, Qt::Key_W, Qt::ControlModifier);
                after("Ctrl+W");
                break;
            case 1:
                clickButton(findByText<QAbstractButton>(b, QStringLiteral("Оружие игрока CTRL+W")),
                            "board button");
                break;
            default:
                if (QAction* item = menuItem(b, QStringLiteral("Выбрать оружие"));
                    item && item->isEnabled() && b->isEnabled()) {
                    item->trigger();
                    after("menu \"Выбрать оружие\"");
                }
                break;
            }
        } else if (roll < 72) {
            if (!b->isEnabled()) {
                return; // its menu cannot be reached
            }
            const char* items[] = {"Очистить следы",     "Скопировать поле в буффер",
                                   "З&акрыть",           "Сохранить гонку...",
                                   "Сохранить гонку...", "Загрузить гонку...",
                                   "&Содержание",        "О программе..."};
            const char* item = items[pick(8)];
            if (QAction* a = menuItem(b, QString::fromUtf8(item)); a && a->isEnabled()) {
                a->trigger();
                after(std::string("menu \"") + item + "\"");
            }
        } else if (roll < 82) {
            clickNode(b);
        } else if (roll < 85) {
            auto* roster = findByText<QListWidget>(b, QStringLiteral("Игроки"));
            if (roster && roster->count() > 0 && chance(2)) {
                QTest::mouseClick(
                    roster->viewport(), Qt::LeftButton, {},
                    roster->visualItemRect(roster->item(pick(roster->count()))).center());
                after("a roster row");
            } else {
                clickButton(findByText<QAbstractButton>(b, QStringLiteral("Свойства игрока")),
                            "board button");
            }
        } else if (roll < 86) {
            if (chance(5)) {
                closeBox(b);
                after("the board's close box");
            }
        } else if (roll < 88) {
            flushDeletes();
            after("deferred deletes");
        } else {
            // Something else going on: a board that has gone, or nothing.
            for (Watched& w : watched_) {
                if (w.gone && w.window && chance(2)) {
                    fireSomeTimer(w.window);
                    return;
                }
            }
        }
    }

    // A digit whose move stays on the board, when there is one: players who live longer arm
    // their weapons, meet the pig and each other.
    char keepingOnBoard(ui::BoardWindow* b)
    {
        const Race& r = b->board().race();
        const game::Racer& x = r.currentRacer();
        std::vector<char> keys;
        for (char k = '1'; k <= '9'; ++k) {
            const Point d = game::keyDirection(k);
            if (r.placing || r.armed != game::Weapon::None ||
                r.onBoard(x.position + x.velocity + d)) {
                keys.push_back(k);
            }
        }
        return keys.empty() ? '5' : keys[pick(keys.size())];
    }

    // A click on the board: mostly on the move-choice frame or next to it.
    void clickNode(ui::BoardWindow* b)
    {
        const Race& r = b->board().race();
        const game::Racer& x = r.currentRacer();
        Point node;
        if (r.placing) {
            node = {pick(r.settings.lastColumn + 2) - 1, pick(r.settings.lastRow + 2) - 1};
        } else {
            const Point centre =
                r.armed == game::Weapon::None ? x.position + x.velocity : x.position;
            node = centre + Point{pick(5) - 2, pick(5) - 2};
        }
        const QPointF at = b->canvas()->boardGeometry().centre(node);
        QTest::mouseClick(b->canvas(), Qt::LeftButton, {}, at.toPoint());
        after("a click on node " + describe(node));
    }

    // The secondary windows: weapons, save/load, help, about.
    bool onToolWindow()
    {
        if (auto* w = shown<ui::WeaponWindow>(); w && chance(2)) {
            if (chance(8)) {
                closeBox(w);
                after("the weapon window's close box");
            } else {
                clickButton(someButton(w, {QStringLiteral("&Справка")}), "weapon window");
            }
            return true;
        }
        if (auto* w = shown<ui::SaveLoadWindow>()) {
            auto* name = findByText<QLineEdit>(w, QStringLiteral("Имя файла"));
            if (chance(4) || (name->text().isEmpty() && !chance(4))) {
                const char* names[] = {kFiles[0], kFiles[1], kArranged, kArranged, ""};
                name->setText(QString::fromUtf8(names[pick(5)]));
                after("a file name typed");
            } else if (chance(6)) {
                closeBox(w);
                after("the save/load window's close box");
            } else {
                const bool saving = w->saving();
                QAbstractButton* b = someButton(w, {QStringLiteral("Обзор...")});
                if (b && b->text() == QStringLiteral("Загрузить")) {
                    loading_ = ui::SaveLoadWindow::fileFor(
                        findByText<QLineEdit>(w, QStringLiteral("Имя файла"))->text(), false);
                    ++figures_.loads;
                }
                clickButton(b, saving ? "save window" : "load window");
            }
            return true;
        }
        for (QWidget* w : {static_cast<QWidget*>(shown<ui::HelpWindow>()),
                           static_cast<QWidget*>(shown<ui::AboutBox>())}) {
            if (w && chance(3)) {
                if (chance(2)) {
                    closeBox(w);
                    after("a close box");
                } else {
                    clickButton(someButton(w, {QStringLiteral("&Справка")}), "help or about");
                }
                return true;
            }
        }
        return false;
    }

    // Between races: the dialog set at random, then the start (or a load).
    void onDialog()
    {
        ui::NewRaceDialog& d = dialog();
        if (!d.isEnabled()) {
            if (auto* f = shown<ui::FieldDialog>()) {
                clickButton(findByText<QAbstractButton>(f, QStringLiteral("OK")), "field dialog");
            } else if (auto* h = shown<ui::HelpWindow>()) {
                closeBox(h);
                after("help's close box");
            }
            return;
        }
        if (chance(6)) {
            clickButton(findByText<QAbstractButton>(&d, QStringLiteral("Загрузить гонку...")),
                        "dialog");
            return;
        }
        if (chance(25)) {
            clickButton(findByText<QAbstractButton>(&d, QStringLiteral("?  Помощь")), "dialog");
            return;
        }
        setUpRace();
        if (HasFatalFailure()) {
            return;
        }
        loading_.reset(); // a load that failed reads nothing
        clickButton(findByText<QAbstractButton>(&d, QStringLiteral("Новая гонка!")), "dialog");
        if (!board() || !board()->isVisible()) {
            // Refused, most likely for its size: a size that fits next time.
            type(QStringLiteral("Количество столбцов:"), QStringLiteral("14"));
            type(QStringLiteral("Количество строк:"), QStringLiteral("12"));
        }
    }

    void setUpRace()
    {
        const int players = 2 + (chance(3) ? pick(7) : pick(3));
        const char* counts[] = {"2 игрока",  "3 игрока",  "4 игрока", "5 игроков",
                                "6 игроков", "7 игроков", "8 игроков"};
        check(QString::fromUtf8(counts[players - 2]), true);
        std::vector<QString> names = {"Вася", "Петя", "Маша", "Коля", "Оля", "Дима",
                                      "Аня",  "Гоша", "Лев",  "Ира",  "Юра", "Зоя"};
        std::shuffle(names.begin(), names.end(), rng_);
        const bool allComputers = chance(8);
        for (int i = 0; i < players; ++i) {
            type(QStringLiteral("Имя игрока %1").arg(i + 1), chance(4) ? QString() : names[i]);
            auto* seat =
                findByText<QAbstractButton>(&dialog(), QStringLiteral("Компьютер %1").arg(i + 1));
            ASSERT_NE(seat, nullptr);
            const bool computer = allComputers || chance(4);
            if (seat->isChecked() != computer) {
                QTest::mouseClick(seat, Qt::LeftButton);
            }
        }
        const bool fullScreen = chance(12);
        check(QStringLiteral("Поле на весь экран"), fullScreen);
        if (!fullScreen) {
            const int columns = chance(10) ? pick(60) : 11 + (chance(4) ? pick(20) : pick(4));
            const int rows = chance(10) ? pick(40) : 10 + (chance(4) ? pick(12) : pick(3));
            type(QStringLiteral("Количество столбцов:"), QString::number(columns));
            type(QStringLiteral("Количество строк:"), QString::number(rows));
        }
        auto* scale = findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"));
        ASSERT_NE(scale, nullptr);
        scale->setCurrentIndex(chance(3) ? pick(scale->count()) : 0);
        figures_.scaled += scale->currentIndex() != 0;
        auto* pace = findByText<QComboBox>(&dialog(), QStringLiteral("Темп игры"));
        ASSERT_NE(pace, nullptr);
        pace->setCurrentIndex(chance(3) ? 1 : 0);
        check(QStringLiteral("Включить прикольные выражения"), chance(2));
        check(QStringLiteral("Расставить игроков вручную "), chance(4));
        check(QStringLiteral("Включить систему наведения"), !chance(4));
        check(QStringLiteral("Включить звук"), chance(3));
        check(QStringLiteral("Выводить дополнительные сообщения"), chance(3));
        const bool field = chance(3);
        check(QStringLiteral("Включить магнитное поле"), field);
        const bool realTime = chance(2);
        if (field || realTime != realTimeChosen_ || chance(6)) {
            setFieldDialog(realTime);
        }
    }

    // The field dialog: its choices at random, the real-time pig as asked.
    void setFieldDialog(bool realTime)
    {
        ASSERT_TRUE(click(&dialog(), QStringLiteral("Дополнительно")));
        auto* f = shown<ui::FieldDialog>();
        ASSERT_NE(f, nullptr);
        for (QRadioButton* option : f->findChildren<QRadioButton*>()) {
            if (option->isEnabled() && chance(2)) {
                QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(4, option->height() / 2));
            }
        }
        auto* box = findByText<QAbstractButton>(
            f, QStringLiteral("Включить бета-версию технологии реального времени (для Свина)"));
        ASSERT_NE(box, nullptr);
        if (box->isChecked() != realTime) {
            QTest::mouseClick(box, Qt::LeftButton);
        }
        realTimeChosen_ = realTime;
        ASSERT_TRUE(click(f, chance(6) ? QStringLiteral("Отмена") : QStringLiteral("OK")));
        after("field dialog");
    }

    void step()
    {
        if (QMessageBox* box = BoxAnswerer::open()) {
            onBox(box);
            return;
        }
        if (QApplication::activeModalWidget()) {
            // A modal window that is no box of ours (none is known): it gets closed.
            closeBox(QApplication::activeModalWidget());
            after("a modal window closed");
            return;
        }
        if (chance(3) && onToolWindow()) {
            return;
        }
        ui::BoardWindow* b = board();
        if (b && b->isVisible()) {
            onBoard(b);
        } else if (dialog().isVisible()) {
            onDialog();
        } else if (!onToolWindow()) {
            after("nothing to do");
        }
    }

    // A race in the thick of it, for the load window to find: few lives, weapons ready,
    // players close together on a small board.
    void writeArrangedRace()
    {
        game::RaceSettings s;
        const int players = 2 + pick(5);
        s.names.clear();
        s.computer.clear();
        for (int i = 0; i < players; ++i) {
            s.names.push_back("Игрок " + std::string(1, char('A' + i)));
            s.computer.push_back(chance(3));
        }
        s.lastColumn = 18 + pick(4);
        s.lastRow = 10 + pick(3);
        s.realTimePig = chance(2);
        s.field.on = chance(4);
        Race r = game::newRace(s);
        for (int i = 0; i < players; ++i) {
            game::Racer& x = r.racers[i];
            do {
                x.position = {game::kFirstColumn + pick(s.lastColumn - game::kFirstColumn + 1),
                              pick(s.lastRow + 1)};
            } while (std::any_of(r.racers.begin(), r.racers.begin() + i,
                                 [&](const game::Racer& y) { return y.position == x.position; }));
            x.velocity = {pick(3) - 1, pick(3) - 1};
            x.lives = static_cast<int16_t>(1 + pick(6));
            x.moved = true;
        }
        r.current = pick(players);
        const QString file = path(QString::fromUtf8(kArranged) + QStringLiteral(".buz"));
        ASSERT_FALSE(files::saveRace(file, records::savedRace(r)).has_value());
        saved_[ui::SaveLoadWindow::fileFor(file, true)] = r;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        written_[kArranged] = f.readAll();
    }

    // One seed: a fresh program, races until the seed's events are spent.
    void play(uint32_t seed, long events)
    {
        seed_ = seed;
        seedStart_ = figures_.events;
        rng_.seed(seed);
        random_ = game::Random(seed);
        broken_ = false;
        realTimeChosen_ = false;
        saved_.clear();
        written_.clear();
        loading_.reset();
        for (const char* name : kFiles) {
            QFile::remove(path(QString::fromUtf8(name) + QStringLiteral(".buz")));
        }
        QFile::remove(path(QStringLiteral("tolbix.cfg")));
        writeArrangedRace();

        const bool failedBefore = HasFailure();
        start();
        Clock clock;
        qApp->installEventFilter(&clock);
        boxes_.hold(true); // the soak answers every box itself
        const long until = figures_.events + events;
        while (figures_.events < until && !broken_ && !HasFatalFailure()) {
            step();
        }
        qApp->removeEventFilter(&clock);
        if (broken_ || (!failedBefore && HasFailure())) {
            ++figures_.failedSeeds;
            figures_.failed.push_back(seed);
        }
        watched_.clear();
        program_.reset();
        flushDeletes();
        ++figures_.seeds;
    }

    std::mt19937 rng_;
    uint32_t seed_ = 0;
    long seedStart_ = 0; // the events before this seed's
    bool broken_ = false;
    bool trace_ = qEnvironmentVariableIsSet("BUZILKI_SOAK_TRACE");
    bool realTimeChosen_ = false;
    std::string event_;
    std::vector<Watched> watched_;
    std::optional<QString> loading_; // the file a load was asked from
    std::map<QString, Race> saved_;  // what each file was written with
    std::map<std::string, QByteArray> written_;
    Figures figures_;
};

TEST_F(SoakTest, RacesPlayedAtRandomKeepTheirRules)
{
    const int seeds = fromEnvironment("BUZILKI_SOAK_SEEDS", 24);
    const int events = fromEnvironment("BUZILKI_SOAK_EVENTS", 1500);
    const int seconds = fromEnvironment("BUZILKI_SOAK_SECONDS", 0);
    const auto first = static_cast<uint32_t>(fromEnvironment("BUZILKI_SOAK_SEED", 7001));
    // The CI's run, unless told otherwise: it keeps within its time on any machine.
    const bool bounded = seconds == 0 && !qEnvironmentVariableIsSet("BUZILKI_SOAK_SEEDS");
    QElapsedTimer clock;
    clock.start();
    for (uint32_t k = 0;; ++k) {
        const bool more = seconds > 0 ? clock.elapsed() < seconds * 1000LL : k < uint32_t(seeds);
        if (!more) {
            break;
        }
        if (bounded && clock.elapsed() > kCiSeconds * 1000LL) {
            // A slow machine: the test keeps within its time, and says so.
            std::printf("[soak] stopped after %d s, %u of %d seeds played\n", kCiSeconds, k, seeds);
            break;
        }
        // A crash ends the process: the last seed named here is the one to play again.
        std::fprintf(stderr, "[soak] seed %u\n", first + k);
        play(first + k, events);
        if (seconds > 0 && k % 20 == 19) {
            std::printf("[soak] %ld s: %ld seeds, %ld races, %ld events, %ld invariant breaks\n",
                        static_cast<long>(clock.elapsed() / 1000), figures_.seeds, figures_.races,
                        figures_.events, figures_.breaks);
            std::fflush(stdout);
        }
    }
    const Figures& f = figures_;
    std::ostringstream failed;
    for (uint32_t s : f.failed) {
        failed << ' ' << s;
    }
    std::printf("[soak] %ld seeds from %u in %ld s: %ld races (%ld ended on the board; %ld with "
                "the real-time pig, %ld with the field, %ld placed by hand, %ld with computers, "
                "%ld scaled, %ld at the quick pace), %ld events (%ld keys, %ld timers, %ld boxes "
                "read, %ld probes of "
                "gone boards), %ld pauses, %ld pig hand-overs, %ld deaths told, %ld saves, %ld "
                "loads; %ld invariant breaks, seeds failed:%s\n",
                f.seeds, first, static_cast<long>(clock.elapsed() / 1000), f.races, f.finished,
                f.realTimePig, f.field, f.manual, f.computers, f.scaled, f.quick, f.events, f.keys,
                f.timers, f.boxes, f.goneProbes, f.pauses, f.handovers, f.deaths, f.saves, f.loads,
                f.breaks, failed.str().c_str());
    std::printf("[soak] %ld races loaded; %ld races played again from their logs (%ld events), "
                "every one to the same states\n",
                f.loaded, f.replayed, f.replayedEvents);
    std::printf("[soak] weapons armed: %ld bazookas, %ld mines, %ld pigs, %ld rockets\n",
                f.armed[1], f.armed[2], f.armed[3], f.armed[4]);
    std::printf("[soak] races ended by:");
    for (const auto& [how, count] : f.endedBy) {
        std::printf(" %ld %s;", count, how.c_str());
    }
    std::printf("\n[soak] %ld boards left for a loaded race; boxes told:", f.left);
    for (const auto& [kind, count] : f.told) {
        std::printf(" %ld %s;", count, kind.c_str());
    }
    std::printf("\n");
    RecordProperty("races", static_cast<int>(f.races));
    RecordProperty("events", static_cast<int>(f.events));
    EXPECT_GT(f.races, f.seeds) << "races were really played";
    EXPECT_GT(f.pauses, 0);
    EXPECT_EQ(f.replayed, f.finished + f.left) << "every race that ended was played again";
}

} // namespace
