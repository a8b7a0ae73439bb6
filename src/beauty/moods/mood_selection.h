#pragma once

#include "base/json.h"
#include "cloud/catalogs/stage_catalog.h"
#include "core/continuations/login_continuations.h"

namespace sv {

class PublishedContent;

/// One of the three moods of a look, and what it adds to the member's request.
struct BeautyMoodSelection {
    QString id;
    QString title;
    /// A stage image reference.
    QString image;
    /// "rose", "nude" or "chic".
    QString tone;
    QString korean;
    QString english;

    /// Names the look and its mood for the quick studio.
    QString selectionId() const;
    /// The wish handed to the quick studio, in the current language.
    QString imageWish() const;
    Json filmPlan(const QString& field) const;
    Json filmSurvey(const QString& field, const QString& coachId) const;

    BeautyMoodSnapshot snapshot() const;
    static BeautyMoodSelection from(const BeautyMoodSnapshot& snapshot);
    bool operator==(const BeautyMoodSelection&) const = default;
};

/// The moods of a look, each tied to a catalogue image by a fixed step from the look's own place, so that
/// the same look always shows the same pictures. None when the published content hides the whole catalogue.
QList<BeautyMoodSelection> beautyMoodSelections(const QList<IdolStageEntry>& catalogue,
                                                const PublishedContent& content, const QString& image);

/// The same rule over the packaged archive, for the studio's gallery: always three paths.
QStringList beautyPreviewAssets(const QString& packagedPath);

/// The store key under which the quick studio keeps the selection of one entry.
QString quickStudioSelectionKey(const QString& selection, const QString& variant = {});

/// The three captions of the studio's gallery.
const QStringList& beautyMoodTitles();

} // namespace sv
