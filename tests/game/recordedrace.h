#pragma once

// Races played on a virtual clock with people who act at random through every kind of input a
// window sends, and computers: what the tests of replays and race logs play.

#include "game/ai/ai.h"
#include "game/board.h"
#include "racehelpers.h"
#include "simhost.h"

#include <functional>
#include <string>
#include <vector>

namespace gametest {

using namespace game; // the tests speak of the game's things by their names

struct Recorded {
    Race race;
    BoardState state;
};

// Plays a race on a virtual clock: the computers by themselves, the people at random through
// every kind of input a window sends (keys, clicks, weapons, the roster, the weapon window,
// another window held up, the menu commands), the boxes answered by the host.
class RecordedRace {
  public:
    // seatsChangeHands: the people's machines drop out and come back now and then, as in a race
    // over the network, and the computer stands in for them meanwhile.
    RecordedRace(Race start, uint32_t seed, bool seatsChangeHands = false)
        : board_(std::move(start), host_, seed), people_(seed + 17),
          seatsChangeHands_(seatsChangeHands)
    {
        host_.attach(board_);
        host_.yesNoAnswer = Answer::No;
        board_.watch([this](const Event&) { after_.push_back({board_.race(), board_.state()}); });
        board_.handle(Begin{});
    }

    void play(int maxEvents = 4000)
    {
        for (int i = 0; i < maxEvents && !board_.closed(); ++i) {
            if (personMayAct() && people_.uniform(0, 2) > 0) {
                actAsAPerson();
            } else if (!host_.advance()) {
                if (!personMayAct()) {
                    break;
                }
                actAsAPerson(); // nothing runs by itself: placement waits for the players
            }
        }
    }

    const Board& board() const { return board_; }
    const std::vector<Recorded>& states() const { return after_; }

  private:
    bool personMayAct() const
    {
        return !board_.computerToMove() && board_.state().phase != BoardPhase::Preparing;
    }

    void actAsAPerson()
    {
        const Race& race = board_.race();
        if (seatsChangeHands_ && people_.uniform(0, 9) == 0) {
            board_.handle(PresenceChanged{people_.uniform(0, race.playerCount() - 1),
                                          static_cast<Presence>(people_.uniform(0, 2))});
            return;
        }
        switch (people_.uniform(0, 19)) {
        case 0:
            board_.handle(WeaponChosen{static_cast<Weapon>(people_.uniform(1, 4))});
            break;
        case 1:
            board_.handle(RosterRowChosen{people_.uniform(-1, 3)});
            break;
        case 2:
            board_.handle(PreviewAsked{});
            break;
        case 3:
            board_.handle(WeaponWindowAsked{});
            break;
        case 4:
            board_.handle(WeaponWindowClosed{});
            break;
        case 5:
            board_.handle(WindowHeld{people_.uniform(0, 1) == 0});
            break;
        case 6:
            host_.copyError =
                people_.uniform(0, 1) ? std::optional<std::string>("занято") : std::nullopt;
            board_.handle(
                CommandGiven{people_.uniform(0, 1) ? Command::CopyBoard : Command::ClearTraces});
            break;
        case 7: {
            const Racer& r = race.currentRacer();
            const Point node =
                r.position + r.velocity + Point{people_.uniform(-2, 2), people_.uniform(-2, 2)};
            board_.handle(NodeClicked{node});
            break;
        }
        case 8:
            board_.handle(KeyPressed{people_.uniform(0, 3) == 0 ? 27 : 13});
            break;
        default:
            if (race.placing) {
                board_.handle(KeyPressed{people_.uniform('1', '9')});
            } else if (race.armed != Weapon::None || people_.uniform(0, 3) == 0) {
                board_.handle(KeyPressed{people_.uniform('1', '9')});
            } else {
                board_.handle(KeyPressed{ai::randomMoveKey(race, people_)});
            }
            break;
        }
    }

    SimHost host_;
    Board board_;
    Random people_;
    bool seatsChangeHands_ = false;
    std::vector<Recorded> after_;
};

inline game::Race raceOf(int players, const std::function<void(game::RaceSettings&)>& set = {})
{
    game::RaceSettings s = smallRace(players);
    s.phrases = true;
    s.computer.assign(players, false);
    if (set) {
        set(s);
    }
    return game::newRace(s);
}

} // namespace gametest
