#pragma once

#include "base/json.h"
#include "cloud/catalogs/stage_catalog.h"

namespace sv {

/// What the member has chosen in Photo Select. No control edits the wishes: they are carried over from the
/// saved record.
class StyleSelection {
public:
    static constexpr int mostImages = 5;
    static constexpr int longestWish = 240;

    StyleSelection() = default;
    /// Images that are no longer `offered`, and options that no longer exist, drop out.
    StyleSelection(const Json& record, const QList<IdolStageEntry>& offered);

    /// In the order in which they were chosen.
    const QList<IdolStageEntry>& entries() const { return entries_; }
    bool contains(const QString& id) const;
    /// False, and nothing changes, when `entry` would be one too many.
    [[nodiscard]] bool toggle(const IdolStageEntry& entry);

    bool hasPortrait() const { return portrait_.is_object(); }
    /// Its name in the account's folder.
    QString portraitFile() const { return textAt(portrait_, "file"); }
    /// What `keepPortrait` gives, or null for none.
    void setPortrait(Json portrait) { portrait_ = std::move(portrait); }

    bool noInputs() const { return !hasPortrait() && entries_.isEmpty(); }
    QString wish() const;
    bool isWishTooLong() const { return wish().size() > longestWish; }

    /// The fields of the saved record; `revision` is that of the published content.
    Json record(qint64 revision) const;

private:
    struct OptionGroup {
        QString name;
        QStringList options;
    };

    static const QList<OptionGroup>& optionTable();

    Json portrait_;
    QList<IdolStageEntry> entries_;
    QList<OptionGroup> optionChoices_;
    QString countryStyle_;
    QString notes_;
};

} // namespace sv
