#pragma once

#include <QString>
#include <QStringList>

namespace sv {

/// Where an open dialog starts: the folder where the member keeps files of that kind (pictures, videos or
/// music), else the home folder. Never the program's working folder, which is what a dialog shows unasked.
QString openFolderFor(const QStringList& extensions);

/// Where a save dialog starts: where the last file was saved, while that folder exists; else the pictures
/// folder, else home.
QString saveFolderAfter(const QString& lastSaved);

/// The first of the candidates that is an existing folder, else the home folder.
QString firstExistingFolder(const QStringList& candidates);

} // namespace sv
