/*
 * Ranks the players from the race's final state and the tally's eliminations. The rows are filled
 * in three passes: those still alive, the eliminated from last to first, then whoever neither pass
 * listed. Places after the first pass come from the number of rows already there, so the passes
 * can't be reordered.
 */
#include "results.h"
#include "text.h"

#include <algorithm>

namespace game {

RaceResults raceResults(const Race& race, const Tally& tally)
{
    RaceResults out;
    out.end = tally.end();
    out.lives = tally.lives();
    out.endedMidRound = tally.endedMidRound();
    if (out.end == RaceEnd::Won) {
        out.winner = race.firstAlive();
    }

    auto row = [&](int p) {
        const Racer& r = race.racers[p];
        ResultRow x;
        x.player = p;
        x.name = r.name;
        x.computer = race.settings.isComputer(p);
        x.out = !r.alive;
        x.livesLeft = r.alive ? std::max(0, int(r.lives)) : 0;
        // A seat the tally has no entry for keeps the default figures.
        if (p < int(tally.players().size())) {
            x.figures = tally.players()[p];
        }
        return x;
    };

    for (int p = 0; p < race.playerCount(); ++p) {
        if (race.racers[p].alive) {
            out.rows.push_back(row(p)); // the winner, or all who were left
        }
    }
    const std::vector<Elimination>& gone = tally.eliminations();
    // With one survivor and two players out by the last blow, there is one row and both get place
    // 2; the next one out finds three rows and gets place 4.
    for (auto e = gone.rbegin(); e != gone.rend();) {
        // One blow's players share the place after those ranked above them, in seat order.
        const int place = static_cast<int>(out.rows.size()) + 1;
        std::vector<Elimination> together;
        const int blow = e->blow;
        // Only neighbours are gathered, so the eliminations of one blow must stand next to each
        // other in the tally's list.
        for (; e != gone.rend() && e->blow == blow; ++e) {
            together.push_back(*e);
        }
        std::sort(together.begin(), together.end(),
                  [](const Elimination& a, const Elimination& b) { return a.player < b.player; });
        for (const Elimination& g : together) {
            ResultRow x = row(g.player);
            x.place = place;
            x.how = g;
            out.rows.push_back(std::move(x));
        }
    }
    // Out before the race began (a loaded race): last of all.
    for (int p = 0; p < race.playerCount(); ++p) {
        const bool listed = std::any_of(out.rows.begin(), out.rows.end(),
                                        [p](const ResultRow& x) { return x.player == p; });
        if (!listed) {
            ResultRow x = row(p);
            // Counted anew for each player, so unlike one blow's victims these don't share a
            // place.
            x.place = static_cast<int>(out.rows.size()) + 1;
            out.rows.push_back(std::move(x));
        }
    }
    return out;
}

// The words are marked for translation but returned untranslated, so whoever shows them has to
// translate them.
const char* causeName(Cause cause)
{
    switch (cause) {
    case Cause::Edge:
        return QT_TRANSLATE_NOOP("game", "край поля");
    case Cause::Ram:
        return QT_TRANSLATE_NOOP("game", "таран");
    case Cause::Shell:
        return QT_TRANSLATE_NOOP("game", "снаряд");
    case Cause::Rocket:
        return QT_TRANSLATE_NOOP("game", "ракета");
    case Cause::Mine:
        return QT_TRANSLATE_NOOP("game", "мина");
    case Cause::Pig:
        return QT_TRANSLATE_NOOP("game", "свин");
    }
    return "";
}

} // namespace game
