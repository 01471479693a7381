#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// Small file utilities of the game: the key/value reader and the file test.
namespace files {

// Our files have a few dozen lines; anything larger is not one of them.
inline constexpr qint64 kMaxTextFileSize = 1024 * 1024;

// The whole contents of a plain file of at most kMaxTextFileSize bytes; nullopt for anything
// else (missing, a directory, a pipe or device, too large, unreadable). Never blocks.
std::optional<QByteArray> readTextFile(const QString& path);

// The value of key in section of a Windows-1251 text; empty when there is none.
QString findIniValue(const QByteArray& contents, const QString& section, const QString& key);

// Reads the file anew on every call; every problem gives the empty text.
QString readIniValue(const QString& path, const QString& section, const QString& key);

// Path, section, key and result in UTF-8.
std::string GetIniValue(const std::string& path, const std::string& section,
                        const std::string& key);

// A plain file that is not hidden; directories and the like do not count.
bool FileExists(const std::string& path);

} // namespace files
