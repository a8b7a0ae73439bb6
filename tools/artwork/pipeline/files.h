#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sv::artwork {

// Each of these throws when the file system refuses.

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
/// Puts `source` at `target` as a hard link where the file system allows one, otherwise as a copy.
void linkFile(const QString& source, const QString& target);
/// The files below a folder, sorted, relative to it.
QStringList filesBelow(const QString& folder);
QString sha256(const QByteArray& bytes);

} // namespace sv::artwork
