#pragma once

#include "pipeline/entry.h"

#include <QJsonObject>

#include <vector>

namespace sv::artwork {

/// Stand-ins kept between builds, keyed by the generator's sources and by their manifest entry.
/// Any number of builds may share one folder at the same time.
class Cache {
public:
    Cache(const QString& root, const QString& sourceFolder);

    /// Paints what is missing, on all cores.
    void fill(const std::vector<Entry>& entries) const;
    [[nodiscard]] QString fileOf(const Entry& entry) const;
    [[nodiscard]] QJsonObject recordOf(const Entry& entry) const;

private:
    void make(const Entry& entry) const;

    QString folder;
};

} // namespace sv::artwork
