/*
 * Writes a race log to a file and reads one back, using a replay of the race as the check on it.
 * Saving plays the log through game::Replay and stores the digest of the state it ends in; loading
 * parses the text, plays it by the present rules and compares the digests. A loaded log is handed
 * over only when all of this agrees. Otherwise the caller gets a message that names the file.
 */
#include "racelogfile.h"

#include "files/keyvalue.h"
#include "files/replacefile.h"
#include "game/digest.h"
#include "game/replay.h"
#include "racelogtext.h"

#include <QCoreApplication>

namespace records {

namespace {

// Played from the log itself, as parseRaceLog will do it, so that both digests come from the same
// computation.
uint64_t finalDigest(const game::RaceLog& log)
{
    game::Replay replay(log);
    replay.playToEnd();
    return game::digest(replay.board().race(), replay.board().state());
}

QString refused(const QString& path, const QString& why)
{
    return QCoreApplication::translate("records", "Не удалось открыть запись гонки %1: %2.")
        .arg(path, why);
}

} // namespace

std::optional<QString> saveRaceLog(const QString& path, const game::RaceLog& log)
{
    const std::string text = raceLogText(log, finalDigest(log));
    if (const std::optional<QString> failed =
            files::replaceFile(path, QByteArray::fromStdString(text))) {
        return QCoreApplication::translate("records",
                                           "Не удалось записать запись гонки в файл %1: %2")
            .arg(path, *failed);
    }
    return std::nullopt;
}

// The checks go from form to meaning: the text, then each event against the rules, then the final
// state. The first to fail gives the message.
RaceLogLoad parseRaceLog(const QByteArray& text, const QString& path)
{
    RaceLogLoad out;
    records::RaceLogRead read = readRaceLogText(std::string_view(text.constData(), text.size()));
    if (!read.log) {
        out.refusal = refused(path, QString::fromStdString(read.problem));
        return out;
    }
    game::Replay replay(*read.log);
    replay.playToEnd();
    if (replay.refused()) {
        // The message counts events from 1, so a refusedAt of 0 is told as event 1.
        out.refusal =
            refused(path, QCoreApplication::translate(
                              "records", "событие %1 эта версия игры не принимает: запись "
                                         "сделана другой версией или испорчена")
                              .arg(*replay.refusedAt() + 1));
        return out;
    }
    if (game::digest(replay.board().race(), replay.board().state()) != read.finalDigest) {
        out.refusal =
            refused(path, QCoreApplication::translate(
                              "records", "по правилам этой версии игры гонка кончилась бы "
                                         "иначе, чем записано"));
        return out;
    }
    out.log = std::move(read.log);
    return out;
}

RaceLogLoad loadRaceLog(const QString& path)
{
    const files::FileContents contents = files::readTextFile(path, kMaxRaceLogSize);
    if (contents.failure) {
        QString why;
        // There is no default case: a new ReadFailure needs its own text here, or the message
        // would name no cause.
        switch (*contents.failure) {
        case files::ReadFailure::Missing:
            why = QCoreApplication::translate("records", "такого файла нет");
            break;
        case files::ReadFailure::Folder:
            why = QCoreApplication::translate("records", "это папка, а не файл");
            break;
        case files::ReadFailure::NotPlainFile:
            why = QCoreApplication::translate("records", "это не обычный файл");
            break;
        case files::ReadFailure::TooLarge:
            why =
                QCoreApplication::translate("records", "файл больше %1 байт").arg(kMaxRaceLogSize);
            break;
        case files::ReadFailure::Unreadable:
            why = QCoreApplication::translate("records", "файл не читается (%1)")
                      .arg(contents.detail);
            break;
        }
        return {std::nullopt, refused(path, why)};
    }
    return parseRaceLog(contents.bytes, path);
}

} // namespace records
