// The race-log reader on any text: it either refuses with a message or gives a log that is
// written and read back unchanged, and that the rules play through without harm, whatever its
// events ask of them.
#include "fuzzcheck.h"

#include "game/replay.h"
#include "records/racelogfile.h"
#include "records/racelogtext.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const records::RaceLogRead read = records::readRaceLogText(text);
    if (!read.log) {
        check(read.problem.rfind("строка ", 0) == 0, "a refusal names its line",
              QString::fromStdString(read.problem));
        return 0;
    }
    const game::RaceLog& log = *read.log;
    check(log.start.playerCount() >= 2 && log.start.playerCount() <= 8, "2 to 8 players");
    const std::string written = records::raceLogText(log, read.finalDigest);
    const records::RaceLogRead again = records::readRaceLogText(written);
    check(again.log.has_value(), "what was written is not refused",
          QString::fromStdString(again.problem));
    check(*again.log == log && again.finalDigest == read.finalDigest,
          "what was written reads back the same", QString::fromStdString(written));

    // The whole check a replay makes: the rules take or refuse each event, and never crash.
    const records::RaceLogLoad load =
        records::parseRaceLog(QByteArray(text.data(), qsizetype(text.size())), "fuzz.buzlog");
    check(load.log.has_value() ||
              load.refusal.startsWith("Не удалось открыть запись гонки fuzz.buzlog: "),
          "a refused replay names the file", load.refusal);
    return 0;
}
