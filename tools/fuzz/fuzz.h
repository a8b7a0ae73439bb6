#pragma once

#include <QByteArrayView>
#include <QString>

namespace sv::fuzz {

/// What each target defines. An exception that escapes is a finding, as is a broken `require`.
void feed(QByteArrayView input);

void require(bool holds, const char* rule);

/// Puts `bytes` into the file `name` of a folder that lasts for this process, and gives its path.
QString scratchFile(const QString& name, QByteArrayView bytes);

} // namespace sv::fuzz
