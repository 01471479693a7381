#include "presence.h"

#include "announcements.h"

namespace game::rules {

bool presenceCanChange(const Race& race, const PresenceChanged& change)
{
    if (change.player < 0 || change.player >= race.playerCount() ||
        race.settings.isComputer(change.player)) {
        return false;
    }
    return change.presence == Presence::Back || !race.racers[change.player].standIn;
}

namespace {

// Every machine hears of it, and nobody has to answer.
void tellAll(Context& c, const Text& text)
{
    if (c.race.settings.notices) {
        addNotice(c, text);
    } else {
        c.shown.statusLine = text;
    }
}

} // namespace

void changePresence(Context& c, const PresenceChanged& change)
{
    Racer& r = c.race.racers[change.player];
    switch (change.presence) {
    case Presence::Dropped:
        tellAll(c, Text::of(QT_TRANSLATE_NOOP("game", "Игрок %1 отключился."), r.name));
        return;
    case Presence::StandIn: {
        r.standIn = true;
        tellAll(c, Text::of(QT_TRANSLATE_NOOP("game", "За игрока %1 играет компьютер."), r.name));
        // His weapon window was on his machine, which is gone.
        if (c.race.current == change.player && !c.shown.preview) {
            c.shown.weaponWindowShown = false;
        }
        // What he left open is answered as the computer would: no to a question, OK to a
        // refusal. The rules that waited on them go on from here.
        for (const int id : c.boxes.openFor(change.player)) {
            if (const Box* box = c.boxes.find(id)) {
                c.boxes.answer(id, box->buttons == Buttons::YesNo ? Answer::No : Answer::Ok);
            }
        }
        return;
    }
    case Presence::Back:
        r.standIn = false;
        tellAll(c, Text::of(QT_TRANSLATE_NOOP("game", "Игрок %1 вернулся."), r.name));
        return;
    }
}

} // namespace game::rules
