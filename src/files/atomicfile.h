#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace files {

// Replaces the file at once: a temporary file in the same folder, then a rename, so a failure
// leaves the old file as it was. nullopt on success, else the reason in Russian.
std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace files
