#include "atomicfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace files {

namespace {
QString describeFailure(const QSaveFile& file)
{
    QString reason;
    switch (file.error()) {
    case QFileDevice::OpenError:
        reason = QStringLiteral("не удалось создать файл");
        break;
    case QFileDevice::ResourceError:
        reason = QStringLiteral("на диске не хватает места");
        break;
    case QFileDevice::RenameError:
        reason = QStringLiteral("не удалось заменить прежний файл");
        break;
    case QFileDevice::PermissionsError:
        reason = QStringLiteral("нет доступа");
        break;
    default:
        reason = QStringLiteral("ошибка записи");
        break;
    }
    const QString detail = file.errorString();
    if (!detail.isEmpty()) {
        reason += QStringLiteral(" (") + detail + QLatin1Char(')');
    }
    return reason;
}
} // namespace

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty()) {
        return QStringLiteral("не задано имя файла");
    }
    if (QFileInfo(path).isDir()) {
        return QStringLiteral("на месте файла находится папка");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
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
