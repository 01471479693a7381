#include "files/replacefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace files {

namespace {

QString describeFailure(const QFileDevice& file)
{
    QString reason;
    switch (file.error()) {
    case QFileDevice::OpenError:
        reason = QCoreApplication::translate("files", "не удалось создать файл");
        break;
    case QFileDevice::ResourceError:
        reason = QCoreApplication::translate("files", "на диске не хватает места");
        break;
    case QFileDevice::RenameError:
        reason = QCoreApplication::translate("files", "не удалось заменить прежний файл");
        break;
    case QFileDevice::PermissionsError:
        reason = QCoreApplication::translate("files", "нет доступа");
        break;
    default:
        reason = QCoreApplication::translate("files", "ошибка записи");
        break;
    }
    const QString detail = file.errorString();
    if (!detail.isEmpty() && detail != QLatin1String("Unknown error")) {
        reason += QStringLiteral(" (") + detail + QLatin1Char(')');
    }
    return reason;
}

// A short write carries no reason of its own; writing the rest once more gives the system's.
bool writeAll(QFile& file, const QByteArray& bytes)
{
    const qint64 written = file.write(bytes);
    if (written == bytes.size()) {
        return true;
    }
    if (written >= 0) {
        file.write(bytes.constData() + written, bytes.size() - written);
    }
    return false;
}

bool writeAt(QFile& file, qint64 offset, const QByteArray& bytes)
{
    return file.seek(offset) && writeAll(file, bytes);
}

void (*stepHook)(InPlaceStep) = nullptr;

void stepDone(InPlaceStep step)
{
    if (stepHook) {
        stepHook(step);
    }
}

// Blank lines, which our readers pass over: the room claimed beyond a text, and what fills the
// rest of a longer old file until it is cut, so that a write stopped there leaves a file that
// reads as one of the two texts. A lone CR ends a line as CR LF does.
QByteArray blankLines(qint64 size)
{
    QByteArray blank = QByteArray("\r\n").repeated(size / 2);
    if (size % 2 != 0) {
        blank += '\r';
    }
    return blank;
}

bool syncToDisk(QFile& file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return file.flush();
#endif
}

// The file holds exactly bytes: its size and every byte, as read back from it.
bool holdsExactly(QFile& file, const QByteArray& bytes)
{
    return file.size() == bytes.size() && file.seek(0) && file.readAll() == bytes;
}

bool putBack(QFile& file, const QByteArray& old)
{
    return writeAt(file, 0, old) && file.resize(old.size()) && holdsExactly(file, old);
}

// Why writing in place failed, and what became of the old bytes.
struct Failure {
    QString cause;
    QString outcome;
};

// Claims the room beyond the old end first: growing is where a full disk or a size limit stops
// the write, and there the old bytes are still untouched. nullopt when there is room, else the
// reason, with the file cut back to the old bytes.
std::optional<Failure> makeRoom(QFile& file, const QByteArray& old, qint64 size)
{
    if (size <= old.size()) {
        return std::nullopt;
    }
    if (writeAt(file, old.size(), blankLines(size - old.size()))) {
        stepDone(InPlaceStep::RoomMade);
        return std::nullopt;
    }
    const QString cause = describeFailure(file);
    const bool kept = file.resize(old.size()) && holdsExactly(file, old);
    return Failure{cause,
                   kept ? QCoreApplication::translate("files", "прежнее содержимое сохранено")
                        : QCoreApplication::translate("files",
                                                      "прежнее содержимое цело, но в конце файла "
                                                      "могли остаться лишние пустые строки")};
}

// Overwrites the file, which has room enough, with bytes; on any failure the old bytes are
// put back. nullopt on success, else the reason and whether the old bytes came back.
std::optional<Failure> overwrite(QFile& file, const QByteArray& old, const QByteArray& bytes)
{
    // One write of the new text over the whole old length, then the cut: a stop between the
    // two leaves the new text and blank lines, never the new text and the old one's tail.
    const qint64 padding = std::max<qint64>(0, old.size() - bytes.size());
    bool done = writeAt(file, 0, bytes + blankLines(padding));
    if (done) {
        stepDone(InPlaceStep::Written);
        done = file.resize(bytes.size());
    }
    if (done) {
        stepDone(InPlaceStep::Cut);
        done = syncToDisk(file) && holdsExactly(file, bytes);
    }
    if (done) {
        return std::nullopt;
    }
    const QString cause = file.error() != QFileDevice::NoError
                              ? describeFailure(file)
                              : QCoreApplication::translate(
                                    "files", "записанный файл не совпал с тем, что записывалось");
    const bool restored = putBack(file, old) && syncToDisk(file);
    return Failure{
        cause, restored ? QCoreApplication::translate("files", "прежнее содержимое восстановлено")
                        : QCoreApplication::translate("files",
                                                      "прежнее содержимое восстановить не удалось, "
                                                      "файл может быть повреждён")};
}

std::optional<QString> writeInPlace(const QString& path, const QByteArray& bytes,
                                    const QString& whyNotAtomic)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        return QCoreApplication::translate(
                   "files", "в папке нельзя создать временный файл (%1), а сам файл не "
                            "открывается для записи (%2); прежний файл не изменён")
            .arg(whyNotAtomic, file.errorString());
    }
    const QString inPlace =
        QCoreApplication::translate(
            "files",
            "в папке нельзя создать временный файл (%1), поэтому файл записывался на месте")
            .arg(whyNotAtomic);
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return QCoreApplication::translate("files",
                                           "%1, но прежнее содержимое не прочиталось (%2); файл "
                                           "не изменён")
            .arg(inPlace, file.errorString());
    }
    std::optional<Failure> failure = makeRoom(file, old, bytes.size());
    if (!failure) {
        failure = overwrite(file, old, bytes);
    }
    if (failure) {
        return QCoreApplication::translate("files", "%1; %2, и %3")
            .arg(failure->cause, inPlace, failure->outcome);
    }
    return std::nullopt;
}

} // namespace

void setInPlaceStepHook(void (*hook)(InPlaceStep))
{
    stepHook = hook;
}

std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty()) {
        return QCoreApplication::translate("files", "не задано имя файла");
    }
    const QFileInfo info(path);
    if (info.isDir()) {
        return QCoreApplication::translate("files", "на месте файла находится папка");
    }
    // The rename would put a plain file where a device or a pipe was (a link to one is
    // followed): only plain files are ever replaced.
    if (info.exists() && !info.isFile()) {
        return QCoreApplication::translate(
            "files", "это не обычный файл, а устройство, канал или ссылка на них; "
                     "записывать в него игра не будет");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // A folder closed for writing may still hold a file that is open to us.
        if (info.isFile() && info.isWritable()) {
            return writeInPlace(path, bytes, file.errorString());
        }
        return describeFailure(file);
    }
    // commit() renames even when the flush inside it fails (Qt 6.4 keeps that error apart from
    // write errors), so flush here and give up on any failure.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.flush(); // a short write carries no reason; trying the rest again gives the system's
        const QString reason = describeFailure(file);
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return describeFailure(file);
    }
    return std::nullopt;
}

} // namespace files
