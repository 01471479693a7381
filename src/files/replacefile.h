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
// then overwritten, cut to size and read back. If that goes wrong part-way the old bytes are
// written back, and the reason says whether that worked.
std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes);

} // namespace files
