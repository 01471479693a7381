// The race-save reader on any file: it either refuses with a message or gives a race the game
// can play (names the name boxes hold, lives and stocks a race can come to) that is written and
// read back unchanged.
#include "fuzzcheck.h"

#include "files/cp1251.h"
#include "files/racesave.h"

#include <QByteArray>

// Parses the input, checks each value of the race, then writes the race out and parses that text
// again. A broken check aborts, so a line below a check may rely on what it tested.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = QStringLiteral("fuzz.sav");
    const files::RaceLoad load = files::parseRaceSave(contents, path);
    // A refusal is a normal outcome and ends the run here; only a wrongly worded one aborts.
    if (!load.race) {
        check(load.refusal.startsWith(QStringLiteral("Не удалось загрузить гонку из файла ") +
                                      path + QStringLiteral(": ")),
              "a refusal names the file", load.refusal);
        return 0;
    }
    check(load.refusal.isEmpty(), "a race comes without a refusal");
    const files::SavedRace& race = *load.race;
    check(race.players.size() >= 2 && race.players.size() <= 8, "2 to 8 players");
    for (const files::SavedPlayer& p : race.players) {
        check(p.name.size() <= files::kNameLength, "a name fits its box", p.name);
        check(files::cp1251CanHold(p.name), "a name can be written back", p.name);
        // An absent count is not checked. A count of 0 passes for a dead player but aborts for a
        // living one.
        if (p.lives) {
            check(*p.lives <= files::kStartLives && (!p.alive || *p.lives >= 1),
                  "a living player has 1 to 10 lives, nobody more", QString::number(*p.lives));
        }
        // Pairs each optional stock with its own ceiling, so that one loop can test all four.
        const struct {
            std::optional<int16_t> stock;
            int16_t most;
        } stocks[] = {{p.shells, files::kStartShells},
                      {p.minesLeft, files::kStartMines},
                      {p.pigs, files::kStartPigs},
                      {p.rockets, files::kStartRockets}};
        for (const auto& s : stocks) {
            // The detail argument is built even when the check holds, so an absent stock needs the
            // fallback; a plain dereference would be undefined there.
            check(!s.stock || (*s.stock >= 0 && *s.stock <= s.most),
                  "a stock between none and what a race starts with",
                  QString::number(s.stock.value_or(0)));
        }
    }

    // Starts false, so the check below passes only if the encoder reports success.
    bool encoded = false;
    const QString text = files::raceSaveText(race);
    const QByteArray written = files::toCp1251(text, &encoded);
    check(encoded, "what was read can be encoded", text);
    const files::RaceLoad again = files::parseRaceSave(written, path);
    check(again.race.has_value(), "what was written is not refused", again.refusal);
    // The dereference relies on the check above having aborted if there was no race.
    check(*again.race == race, "what was written reads back the same", text);
    return 0;
}
