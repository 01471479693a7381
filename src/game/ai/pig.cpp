// The battle pig walks at random and goes off next to the first players it meets, its owner
// included: its prospects are counted over walks played out with numbers drawn for this
// decision, so that the same race and random state give the same answer.
#include "situation.h"

#include <cstdint>

namespace game::ai {

namespace {

constexpr int kWalks = 96;
constexpr int kSteps = 100;        // its time limit is a hundred steps
constexpr int kNear = 10;          // opponents further away are not worth a pig
constexpr double kLikelyHit = 0.5; // below this chance of hurting somebody it stays home

struct Numbers { // splitmix64
    uint64_t state;
    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
};

// As the pig's own step: slower beyond three cells, then one cell more or less.
int32_t nextSpeed(int32_t v, Numbers& n)
{
    if (v > 3) {
        --v;
    } else if (v < -3) {
        ++v;
    }
    return v + ((n.next() >> 63) != 0 ? 1 : -1);
}

} // namespace

namespace {

struct Walks {
    int hits = 0;    // walks that hurt somebody else
    int ownHits = 0; // walks that hurt the owner
    double total = 0;
};

Walks walk(const Situation& s, Point d, uint64_t seed)
{
    Numbers numbers{seed};
    Walks w;
    std::vector<int> damage(s.opponents.size());
    for (int walk = 0; walk < kWalks; ++walk) {
        Point node = s.self.position + 2 * d;
        Point v = d;
        for (int step = 0; step < kSteps; ++step) {
            v.x = nextSpeed(v.x, numbers);
            v.y = nextSpeed(v.y, numbers);
            node += v;
            if (!onBoard(s.settings, node)) {
                break;
            }
            bool hit = false;
            for (size_t i = 0; i < s.opponents.size(); ++i) {
                damage[i] = isNeighbourOrSame(s.opponents[i].state.position, node) ? kPigDamage : 0;
                hit = hit || damage[i] != 0;
            }
            const bool ownHit = isNeighbourOrSame(s.self.position, node);
            if (hit || ownHit) {
                w.hits += hit ? 1 : 0;
                w.ownHits += ownHit ? 1 : 0;
                w.total += (hit ? s.hitValue(damage) : 0) - (ownHit ? s.ownLoss(kPigDamage) : 0);
                break;
            }
        }
    }
    return w;
}

} // namespace

Shot aimPig(const Situation& s, Random& random)
{
    Shot best{Weapon::Pig, {1, 0}, 0};
    bool near = false;
    for (const Opponent& o : s.opponents) {
        near = near || chebyshev(o.state.position, s.self.position) <= kNear;
    }
    if (!near) {
        return best;
    }
    const uint64_t seed = static_cast<uint64_t>(random.uniform(0, INT32_MAX)) << 16;
    const auto likely = [&s](const Walks& w) {
        return w.hits >= kLikelyHit * kWalks && w.ownHits <= s.skill.pigRisk * kWalks;
    };
    for (Point d : kKeys) {
        if (d == Point{}) {
            continue;
        }
        const Walks w = walk(s, d, seed ^ static_cast<uint64_t>(keyCode(d)));
        const double value = w.total / kWalks;
        if (likely(w) && value > best.value) {
            best = {Weapon::Pig, d, value};
        }
    }
    // The best of eight guesses is a lucky one: walks of its own must bear it out.
    if (best.value > 0 && !likely(walk(s, best.direction, ~seed))) {
        best.value = 0;
    }
    return best;
}

} // namespace game::ai
