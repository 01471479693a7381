#include "files/terminal.h"

#include "files/cp1251.h"

#include <QFile>
#include <QFileInfo>

namespace files {

std::optional<QByteArray> readTextFile(const QString& path)
{
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // Only regular files: opening a pipe would wait for a writer, a device may never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxTextFileSize) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // The size may have changed since the check; never take more than the limit.
    QByteArray contents = file.read(kMaxTextFileSize + 1);
    if (file.error() != QFileDevice::NoError || contents.size() > kMaxTextFileSize) {
        return std::nullopt;
    }
    return contents;
}

QString findIniValue(const QByteArray& contents, const QString& section, const QString& key)
{
    const QString text = fromCp1251(contents);
    // One character per byte, so positions in the text are positions in the bytes.
    if (text.size() != contents.size()) {
        return {};
    }
    const QString header = QLatin1Char('[') + section.toUpper() + QLatin1Char(']');
    const qsizetype headerLength = section.size() + 2;
    const QString keyUpper = key.toUpper();
    const qsizetype keyLength = key.size();

    bool inSection = section.isEmpty();
    qsizetype pos = 0;
    while (pos < text.size()) {
        // CR LF or a lone CR ends a line; a lone LF is part of it.
        qsizetype end = text.indexOf(QLatin1Char('\r'), pos);
        if (end < 0) {
            end = text.size();
        }
        const QStringView line = QStringView(text).sliced(pos, end - pos);
        pos = end + 1;
        if (pos < text.size() && text[pos] == QLatin1Char('\n')) {
            ++pos;
        }

        if (!inSection) {
            inSection = line.size() >= headerLength &&
                        line.first(headerLength).toString().toUpper() == header;
            continue;
        }
        if (line.size() > keyLength && line[keyLength] == QLatin1Char('=') &&
            line.first(keyLength).toString().toUpper() == keyUpper) {
            return line.sliced(keyLength + 1).toString();
        }
    }
    return {};
}

QString readIniValue(const QString& path, const QString& section, const QString& key)
{
    if (path.isEmpty()) {
        return {};
    }
    const std::optional<QByteArray> contents = readTextFile(path);
    if (!contents) {
        return {};
    }
    return findIniValue(*contents, section, key);
}

std::string GetIniValue(const std::string& path, const std::string& section, const std::string& key)
{
    if (path.empty()) {
        return {};
    }
    return readIniValue(QString::fromStdString(path), QString::fromStdString(section),
                        QString::fromStdString(key))
        .toStdString();
}

bool FileExists(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    const QFileInfo info(QString::fromStdString(path));
    return info.isFile() && !info.isHidden();
}

} // namespace files
