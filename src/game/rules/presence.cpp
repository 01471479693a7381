#include "presence.h"

namespace game::rules {

bool presenceCanChange(const Race& race, const PresenceChanged& change)
{
    if (change.player < 0 || change.player >= race.playerCount() ||
        race.settings.isComputer(change.player)) {
        return false;
    }
    return change.presence == Presence::Back || !race.racers[change.player].standIn;
}

void changePresence(Context& c, const PresenceChanged& change)
{
    Racer& r = c.race.racers[change.player];
    switch (change.presence) {
    case Presence::Dropped:
        c.shown.statusLine = "Игрок " + r.name + " отключился.";
        return;
    case Presence::StandIn:
        r.standIn = true;
        // His weapon window was on his machine, which is gone.
        if (c.race.current == change.player && !c.shown.preview) {
            c.shown.weaponWindowShown = false;
        }
        c.shown.statusLine = "За игрока " + r.name + " играет компьютер.";
        return;
    case Presence::Back:
        r.standIn = false;
        c.shown.statusLine = "Игрок " + r.name + " вернулся.";
        return;
    }
}

} // namespace game::rules
