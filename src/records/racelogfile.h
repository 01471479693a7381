#pragma once

#include "game/racelog.h"

#include <QString>

#include <optional>

// Race logs as files: what "Сохранить запись..." writes and a replay reads.
namespace records {

inline constexpr const char* kRaceLogExtension = ".buzlog";
inline constexpr qint64 kMaxRaceLogSize = 128 * 1024 * 1024;

// Writes the log of a race (see racelogtext.h) by atomic replace. nullopt on success, else the
// message for the box, naming the file and the cause.
std::optional<QString> saveRaceLog(const QString& path, const game::RaceLog& log);

struct RaceLogLoad {
    std::optional<game::RaceLog> log;
    QString refusal; // when log is empty: the message for the box, naming the file and why
};

// Reads a log and plays it through the rules: a log that is broken, truncated, of another
// version, or that these rules would play into another race than the one it records, is
// refused. A race is never played differently from how it was played.
RaceLogLoad loadRaceLog(const QString& path);

// The check of loadRaceLog on a text already read; path only names the file.
RaceLogLoad parseRaceLog(const QByteArray& text, const QString& path);

} // namespace records
