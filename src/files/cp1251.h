#pragma once

#include <QByteArray>
#include <QString>

// The game's files are Windows-1251, one byte per character.
namespace files {

// ok is false when a character has no Windows-1251 byte (it would come out as 0x1A).
QByteArray toCp1251(const QString& text, bool* ok = nullptr);

// ok is false when a byte is not a Windows-1251 character (0x98).
QString fromCp1251(const QByteArray& bytes, bool* ok = nullptr);

// The name boxes hold this many characters; a name from any of our files is cut to it.
inline constexpr int kNameLength = 20;

// True when the text can be written to a file and read back unchanged: every character has a
// Windows-1251 byte and none is a control character. The name boxes refuse anything else.
bool cp1251CanHold(const QString& text);

} // namespace files
