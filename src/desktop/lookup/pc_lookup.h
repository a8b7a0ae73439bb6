#pragma once

#include <QHash>
#include <QObject>

namespace sv {

class AdminOverrideStore;
class PublishedContent;

/// Every label and picture of the desktop pages passes through here, which is what makes it editable in
/// place. Models reach it through `PcModel`, views through `Pc`.
class PcLookup : public QObject {
    Q_OBJECT

public:
    PcLookup(const AdminOverrideStore& overrides, const PublishedContent& content);

    /// The wording for the current language, or the operator's replacement for it.
    QString pcTr(const QString& korean, const QString& english);
    /// The operator's replacement, else the published medium in `slot`, else `fallback`.
    QString pcMedia(const QString& key, const QString& slot, const QString& fallback) const;
    bool pcHidden(const QString& key) const;

    /// The key of a text that `pcTr` has given in this run; empty for any other.
    QString textKeyOf(const QString& shownText) const { return textKeys_.value(shownText); }
    static QString defaultTextOf(const QString& textKey);

    bool pcEditMode() const { return editMode_; }
    void setEditMode(bool on);

signals:
    /// An override or the published content has changed.
    void changed();
    void editModeChanged();

private:
    const AdminOverrideStore& overrides_;
    const PublishedContent& content_;
    QHash<QString, QString> textKeys_;
    bool editMode_ = false;
};

/// Whether a picture reference names a local file.
bool pcIsFilePath(const QString& reference);

} // namespace sv
