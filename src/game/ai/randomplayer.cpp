// The tournament's opponent: he only takes care not to leave the board.
#include "ai.h"
#include "model.h"

#include <vector>

namespace game::ai {

// Looks two moves ahead to sort the keys, then draws one at random from the best group that is not
// empty.
int randomMoveKey(const Race& race, Random& random)
{
    const RaceSettings& s = race.settings;
    const Racer& r = race.currentRacer();
    const State from{r.position, r.velocity};
    std::vector<Point> lasting, landing;
    for (Point k : kKeys) {
        const State to = afterMove(s, from, k);
        if (!onBoard(s, to.position)) {
            continue;
        }
        landing.push_back(k);
        for (Point next : kKeys) {
            if (onBoard(s, afterMove(s, to, next).position)) {
                lasting.push_back(k);
                break;
            }
        }
    }
    const std::vector<Point> all(kKeys.begin(), kKeys.end());
    // Keys with a second move on the board come first, then keys that merely land on it; with
    // neither, the full list keeps the range of the draw from being empty.
    const std::vector<Point>& pool = !lasting.empty() ? lasting : !landing.empty() ? landing : all;
    return keyCode(pool[random.uniform(0, static_cast<int>(pool.size()) - 1)]);
}

} // namespace game::ai
