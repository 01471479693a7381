#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// The game's small text files: "[section]" header lines and "key=value" lines, one byte per
// character in Windows-1251, lines ended by CR LF or a lone CR (a lone LF belongs to its line).
namespace files {

// Our files have a few dozen lines; anything larger is not one of them.
inline constexpr qint64 kMaxTextFileSize = 1024 * 1024;

// Why a file gave no contents.
enum class ReadFailure { Missing, Folder, NotPlainFile, TooLarge, Unreadable };

struct FileContents {
    QByteArray bytes;                   // the whole file when failure is empty
    std::optional<ReadFailure> failure; // set: bytes is empty
    QString detail;                     // the system's own words for Unreadable
};

// The whole contents of a plain file of at most limit bytes. Never blocks: pipes and devices
// are refused without being opened.
FileContents readTextFile(const QString& path, qint64 limit = kMaxTextFileSize);

// The value of key in section of a decoded text (see fromCp1251); empty when there is none.
// Names and keys are compared upper-cased. The header is the first line that begins with
// "[section]"; the key is the first line after it that begins with "key=", in that section
// or any later one. An empty section searches from the first line.
QString findValue(QStringView text, QStringView section, QStringView key);

// True when the text has the header line of section, as findValue looks for it.
bool hasSection(QStringView text, QStringView section);

// findValue on the file, read and decoded anew on every call; every problem gives the empty
// text.
QString readValue(const QString& path, QStringView section, QStringView key);

// A plain file that is not hidden (a link to one counts); folders, pipes, devices and missing
// files do not. The file is not opened.
bool isPlainFile(const QString& path);

} // namespace files
