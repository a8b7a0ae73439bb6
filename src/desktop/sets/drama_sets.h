#pragma once

#include "core/language/ko_en_text.h"

#include <QMap>
#include <QStringList>

namespace sv {

class Services;

/// A set that five cameras film. A studio set has a `kind`; a plain set has none.
struct DramaSet {
    QString setId;
    QString group;
    KoEnText title;
    KoEnText description;
    QString kind = {};
    QMap<int, KoEnText> camLabels = {};

    /// What the operator's slots and the published ids of its cameras begin with. Empty for a plain set.
    QString mediaKey() const;
    /// The operator's slot of camera `n`. Empty for a plain set.
    QString editKey(int n) const;

    // Both prefer the operator's override to the published medium, and that to our own, as they are now.
    QString cam(const Services& services, int n) const;
    /// Empty when the camera has no clip.
    QString camVideo(const Services& services, int n) const;
};

/// The nine plain sets.
const QList<DramaSet>& dramaSets();
const DramaSet& sofaStudioSet();
const DramaSet& hallAStudioSet();
const DramaSet& theaterStudioSet();

/// Any of the twelve sets; null for an unknown id.
const DramaSet* dramaSetById(const QString& setId);

/// The plain sets whose stills are packaged, and which therefore have a page on the drama view.
const QStringList& dramaSetsWithPcStills();

/// The packaged still of a studio's camera; empty for any other `kind`.
QString pcStudioStill(const QString& kind, int n);

} // namespace sv
