/*
 * Resolves texts, media and visibility by asking the operator's overrides before the published
 * content. `pcTr` also remembers which key lies behind each text it gives, so that a text seen on
 * a page can be traced back to the entry to edit. A change in either store is passed on as
 * `changed`.
 */
#include "desktop/lookup/pc_lookup.h"

#include "base/text.h"
#include "cloud/content/published_content.h"
#include "core/language/tr.h"
#include "desktop/admin/admin_override_store.h"

namespace sv {
namespace {

constexpr QLatin1String textKeyPrefix("txt:");

} // namespace

// Both stores are kept by reference and must outlive this object.
PcLookup::PcLookup(const AdminOverrideStore& overrides, const PublishedContent& content)
    : overrides_(overrides), content_(content) {
    connect(&overrides, &AdminOverrideStore::changed, this, &PcLookup::changed);
    connect(&content, &PublishedContent::changed, this, &PcLookup::changed);
}

QString PcLookup::pcTr(const QString& korean, const QString& english) {
    const QString wording = koEn(korean, english);
    // The key contains the wording itself: "Ads" has the key "txt:Ads". If its override is
    // "Spots", "Spots" is returned and recorded as belonging to "txt:Ads". Where two keys show the
    // same text, the latest one wins.
    const QString key = textKeyPrefix + wording;
    const QString shown = overrides_.resolveText(key, wording);
    textKeys_.insert(shown, key);
    return shown;
}

QString PcLookup::pcMedia(const QString& key, const QString& slot, const QString& fallback) const {
    // An override for a video has its own key: "intro" in the slot "video" becomes "intro.video".
    // The published content gets the plain key and the slot.
    if (const auto path = overrides_.mediaFor(slot == "video" ? key + ".video" : key))
        return *path;
    return content_.media(key, slot, fallback);
}

bool PcLookup::pcHidden(const QString& key) const {
    // Either source is enough to hide, so an override cannot bring back what the published content
    // hides.
    return overrides_.hiddenFor(key) || content_.hidden(key);
}

QString PcLookup::defaultTextOf(const QString& textKey) {
    return textKey.startsWith(textKeyPrefix) ? textKey.mid(textKeyPrefix.size()) : textKey;
}

void PcLookup::setEditMode(bool on) {
    if (std::exchange(editMode_, on) != on)
        emit editModeChanged();
}

bool pcIsFilePath(const QString& reference) {
    // A reference that starts with a backslash, as in the network form \\server\share, does not
    // count as a file.
    return isFilePath(reference) && !reference.startsWith('\\');
}

} // namespace sv
