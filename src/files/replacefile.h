#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace files {

// Makes bytes the whole contents of the file at path. nullopt on success, else the reason in
// Russian, without the file's name. Only a plain file is replaced, or a new one made: a folder,
// a device, a pipe or a link to one of them is refused.
//
// Where the folder allows it, the file is replaced at once: a temporary file beside it, then a
// rename, so a failure leaves the old file as it was. In a folder where no file can be created
// but the file itself may be written, it is written in place instead: the file is first grown
// to the new size, so that a full disk stops the write while the old bytes are still whole,
// then overwritten, cut to size and read back. The room claimed and the rest of a longer old
// file are blank lines until the cut (the bytes are a text of ours, whose readers pass over
// blank lines), so a crash between the steps leaves a file that reads as the old text or the
// new one. If a step fails the old bytes are written back, and the reason says whether that
// worked.
std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes);

// The steps of a write in place, after which the tests stop the program to see what is left.
enum class InPlaceStep { RoomMade, Written, Cut };
void setInPlaceStepHook(void (*hook)(InPlaceStep)); // nullptr: none

} // namespace files
