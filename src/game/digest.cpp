/*
 * Boils a race and its board state down to one 64-bit number by feeding their fields, one after
 * another, into a single running hash. digest() sends the race first and the board second through
 * the same Hasher, and the add() overloads walk the structures and hand each value to the
 * operators, which break it into bytes. The order of the fields is part of the result: moving a
 * line, or feeding one more value unconditionally, changes the digest of every state.
 */
#include "digest.h"

#include <string>
#include <variant>

namespace game {

namespace {

// FNV-1a over the fields one by one.
class Hasher {
  public:
    uint64_t value() const { return h_; }

    // Every number goes in as eight bytes, lowest first, taken by shifts, so neither its declared
    // width nor the machine's byte order matters. 258 feeds 2, 1 and six zeros; -1 feeds eight
    // bytes of 255.
    Hasher& operator<<(int64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            byte(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
        }
        return *this;
    }
    // The length goes first to mark where a string ends: without it the names "ab", "c" and "a",
    // "bc" would feed the same bytes.
    Hasher& operator<<(const std::string& s)
    {
        *this << static_cast<int64_t>(s.size());
        for (const char c : s) {
            byte(static_cast<uint8_t>(c));
        }
        return *this;
    }
    // A text as it reads in Russian: the state's fingerprint is the same in every language,
    // and the same as before the texts were kept translatable.
    Hasher& operator<<(const Text& t) { return *this << russian(t); }
    Hasher& operator<<(Point p) { return *this << p.x << p.y; }
    Hasher& operator<<(Rgb c) { return *this << c.r << c.g << c.b; }
    // The flag keeps an empty optional apart from one that holds zero: the first feeds 0, the
    // second 1 and then 0.
    template <typename T> Hasher& operator<<(const std::optional<T>& v)
    {
        *this << v.has_value();
        return v ? *this << *v : *this;
    }

  private:
    void byte(uint8_t b)
    {
        // FNV-1a takes the xor before the multiplication; the product wraps modulo 2^64, which
        // unsigned arithmetic defines.
        h_ ^= b;
        h_ *= 1099511628211ull;
    }
    uint64_t h_ = 14695981039346656037ull;
};

// Scoped enums do not turn into integers by themselves, so they reach the hasher through this
// cast; container sizes take the same way.
template <typename E> int64_t as(E e)
{
    return static_cast<int64_t>(e);
}

// A new field in these must be added below as well: the sizes remind whoever adds one.
static_assert(sizeof(RaceSettings) == 104, "add the new setting to the digest");
static_assert(sizeof(Racer) == 88, "add the new field of the racer to the digest");
static_assert(sizeof(Race) == 232, "add the new field of the race to the digest");
static_assert(sizeof(BoardState) == 704, "add the new field of the board's state to the digest");

void add(Hasher& h, const Race& race)
{
    const RaceSettings& s = race.settings;
    h << as(s.names.size());
    for (const std::string& name : s.names) {
        h << name;
    }
    h << s.lastColumn << s.lastRow << s.phrases << s.guidance << s.sound << s.extraMessages
      << s.field.on << s.field.large << s.field.vertical << s.field.hatched << s.realTimePig
      << s.manualPlacement << as(s.computerLevel) << as(s.pace) << s.notices
      << as(s.computer.size());
    for (const bool c : s.computer) {
        h << c;
    }
    h << as(race.racers.size());
    for (const Racer& r : race.racers) {
        h << r.name << r.position << r.velocity << r.lives << r.shells << r.mines << r.pigs
          << r.rockets << r.laidMines[0] << r.laidMines[1] << r.moved << r.alive;
        if (r.standIn) {
            h << as(0x57a9d1); // only when set: the logs of races without one keep their digests
        }
    }
    h << race.current << race.placing << as(race.keyboard) << as(race.armed) << race.weaponUsed;
    // Shell, rocket and pig have no operator of their own for the optional overload to call, so
    // the flag and the fields are written out here in the same pattern.
    h << race.shell.has_value();
    if (race.shell) {
        h << race.shell->node << race.shell->direction << race.shell->steps;
    }
    h << race.rocket.has_value();
    if (race.rocket) {
        h << race.rocket->node << race.rocket->direction << race.rocket->steps
          << race.rocket->flying;
    }
    h << race.pig.has_value();
    if (race.pig) {
        h << race.pig->node << race.pig->velocity << race.pig->owner << race.pig->running
          << race.pig->exploding;
    }
}

void add(Hasher& h, const Mark& mark)
{
    // The kind goes first, as its place in Mark: a Cross at (8, 3) feeds 2, 8, 3 and a MineStamp
    // there 3, 8, 3. Reordering the alternatives of Mark therefore changes digests.
    h << as(mark.index());
    if (const Disc* d = std::get_if<Disc>(&mark)) {
        h << d->at << as(d->size) << d->outline << d->fill;
    } else if (const Trail* t = std::get_if<Trail>(&mark)) {
        h << t->from << t->to << t->color;
    } else if (const Cross* c = std::get_if<Cross>(&mark)) {
        h << c->at;
    } else if (const MineStamp* m = std::get_if<MineStamp>(&mark)) {
        h << m->at;
    }
}

void add(Hasher& h, const BoardState& s)
{
    h << as(s.phase) << s.statusLine << s.turnLine << s.turnLineVisible << s.panelPlayer
      << s.view.caption << s.view.panelName << s.view.panelLives << s.view.previewEnabled
      << as(s.view.roster.size());
    for (const RosterRow& row : s.view.roster) {
        h << row.text << row.player;
    }
    h << s.moveFrame << s.mineExplosion << s.placementMarker << s.placementMarkerShown
      << s.placementAnnounced << s.whitePhaseShown << s.lockedTicks << s.rosterSelection
      << s.weaponControlsEnabled << s.preview << s.weaponWindowShown << s.held;
    h << s.computerChoice.has_value();
    if (s.computerChoice) {
        h << s.computerChoice->player << as(s.computerChoice->action.weapon)
          << s.computerChoice->action.key;
    }
    // Hashed in list order, so the same rockets stopped in another order give another digest, just
    // as they compare unequal in BoardState.
    h << as(s.stoppedRockets.size());
    for (const Rocket& r : s.stoppedRockets) {
        h << r.node << r.direction << r.steps << r.flying;
    }
    h << as(s.notices.size());
    for (const Notice& n : s.notices) {
        h << n.round << n.text;
    }
    h << s.round << s.pigBlast;
    // No length goes before these, as the array's size is fixed; one more timer still lengthens
    // the input and changes every digest.
    for (const bool t : s.timers) {
        h << t;
    }
    // Only the marks count, as in Drawing's ==: two boards that look alike agree even when
    // clears() and added() differ.
    h << as(s.drawing.marks().size());
    for (const Mark& m : s.drawing.marks()) {
        add(h, m);
    }
}

} // namespace

uint64_t digest(const Race& race, const BoardState& shown)
{
    Hasher h;
    add(h, race);
    add(h, shown);
    return h.value();
}

} // namespace game
