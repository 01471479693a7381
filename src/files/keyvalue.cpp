#include "files/keyvalue.h"

#include "files/cp1251.h"

#include <QFile>
#include <QFileInfo>

namespace files {

namespace {

FileContents failed(ReadFailure failure, const QString& detail = {})
{
    FileContents contents;
    contents.failure = failure;
    contents.detail = detail;
    return contents;
}

// The first length characters of line, upper-cased, equal upper (already upper-cased). Length
// counts the characters as they stand in the file: upper-casing may change it (ß is SS).
bool startsWithUpper(QStringView line, qsizetype length, const QString& upper)
{
    if (line.size() < length) {
        return false;
    }
    // Most lines differ in their first character; an ASCII one upper-cases to one character,
    // so those are told apart without building a string.
    if (length > 0 && !upper.isEmpty() && line[0].unicode() < 0x80 &&
        line[0].toUpper() != upper[0]) {
        return false;
    }
    return line.first(length).toString().toUpper() == upper;
}

// The lines of a text one after the other: CR LF or a lone CR ends a line; a lone LF is part
// of it. The last line needs no line end.
class Lines {
  public:
    explicit Lines(QStringView text) : text_(text) {}
    bool next(QStringView& line)
    {
        if (pos_ >= text_.size()) {
            return false;
        }
        qsizetype end = text_.indexOf(QLatin1Char('\r'), pos_);
        if (end < 0) {
            end = text_.size();
        }
        line = text_.sliced(pos_, end - pos_);
        pos_ = end + 1;
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\n')) {
            ++pos_;
        }
        return true;
    }

  private:
    QStringView text_;
    qsizetype pos_ = 0;
};

// Moves lines past the first line that begins with "[section]"; false when there is none.
bool findHeader(Lines& lines, QStringView section)
{
    const QString header = QLatin1Char('[') + section.toString().toUpper() + QLatin1Char(']');
    QStringView line;
    while (lines.next(line)) {
        if (startsWithUpper(line, section.size() + 2, header)) {
            return true;
        }
    }
    return false;
}

} // namespace

FileContents readTextFile(const QString& path, qint64 limit)
{
    if (path.isEmpty()) {
        return failed(ReadFailure::Missing);
    }
    // Only regular files: opening a pipe would wait for a writer, a device may never end.
    const QFileInfo info(path);
    if (!info.exists()) {
        return failed(ReadFailure::Missing);
    }
    if (info.isDir()) {
        return failed(ReadFailure::Folder);
    }
    if (!info.isFile()) {
        return failed(ReadFailure::NotPlainFile);
    }
    if (info.size() > limit) {
        return failed(ReadFailure::TooLarge);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failed(ReadFailure::Unreadable, file.errorString());
    }
    // The size may have changed since the check; never take more than the limit.
    FileContents contents;
    contents.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        return failed(ReadFailure::Unreadable, file.errorString());
    }
    if (contents.bytes.size() > limit) {
        return failed(ReadFailure::TooLarge);
    }
    return contents;
}

QString findValue(QStringView text, QStringView section, QStringView key)
{
    Lines lines(text);
    if (!section.isEmpty() && !findHeader(lines, section)) {
        return {};
    }
    const QString keyUpper = key.toString().toUpper();
    const qsizetype keyLength = key.size();
    QStringView line;
    while (lines.next(line)) {
        if (line.size() > keyLength && line[keyLength] == QLatin1Char('=') &&
            startsWithUpper(line, keyLength, keyUpper)) {
            return line.sliced(keyLength + 1).toString();
        }
    }
    return {};
}

bool hasSection(QStringView text, QStringView section)
{
    Lines lines(text);
    return findHeader(lines, section);
}

QString readValue(const QString& path, QStringView section, QStringView key)
{
    const FileContents contents = readTextFile(path);
    if (contents.failure) {
        return {};
    }
    return findValue(fromCp1251(contents.bytes), section, key);
}

bool isPlainFile(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

} // namespace files
