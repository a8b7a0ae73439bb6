#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace sv::test {

/// A file that some page once took as a member's photo.
struct BadPhoto {
    const char* what;
    QString path;
};

/// A real PNG, as a sample to spoil.
QByteArray samplePng();

/// Writes into `folder` an empty file, 200 MB that only begin as a JPEG, a PNG signature with nothing of a
/// picture after it, a PNG whose body is garbage, and a link to a system file.
std::vector<BadPhoto> writeBadPhotos(const QString& folder);

} // namespace sv::test
