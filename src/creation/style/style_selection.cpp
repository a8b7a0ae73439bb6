/*
 * Holds what was chosen and converts it to and from the saved record. The constructor filters a
 * record down to what is still valid, toggle() keeps the images unique and within the limit, and
 * record() writes the fields back. The wish is not kept as a member: it is put together from the
 * options, country style and notes at each call.
 */
#include "creation/style/style_selection.h"

#include "cloud/catalogs/style_preferences.h"

#include <algorithm>

namespace sv {

const QList<StyleSelection::OptionGroup>& StyleSelection::optionTable() {
    // Fixed: stored, and sent in the wish, as they stand here, whatever the language.
    static const QList<OptionGroup> table{
        {"얼굴 특징", {"부드러운 인상", "선명한 인상", "자연스러운 표정"}},
        {"헤어·메이크업", {"자연스럽게", "컬러 헤어", "화려하게"}},
        {"의상·분위기", {"Y2K", "스트리트", "클래식", "무대", "일상"}},
        {"마음에 든 부분", {"얼굴", "헤어", "의상", "전체 분위기"}},
    };
    return table;
}

StyleSelection::StyleSelection(const Json& record, const QList<IdolStageEntry>& offered)
    : countryStyle_(textAt(record, "countryStyle").trimmed()), notes_(textAt(record, "notes").trimmed()) {
    if (const Json& portrait = valueAt(record, "portrait"); portrait.is_object())
        portrait_ = portrait;
    for (const IdolStageEntry& entry : selectedStyleEntries(offered, record)) {
        // Establishes the limit and uniqueness that toggle() then keeps, whatever the record
        // contains: of seven different matching images the first five stay.
        if (entries_.size() < mostImages && !contains(entry.id))
            entries_ << entry;
    }
    // Each known group gets an entry, possibly with no options; without an options object the list
    // stays empty.
    if (const Json& options = valueAt(record, "options"); options.is_object()) {
        for (const OptionGroup& group : optionTable()) {
            QStringList chosen = textsAt(options, group.name.toStdString());
            chosen.removeIf([&](const QString& option) { return !group.options.contains(option); });
            chosen.removeDuplicates();
            optionChoices_.append({group.name, chosen});
        }
    }
}

bool StyleSelection::contains(const QString& id) const {
    return std::ranges::find(entries_, id, &IdolStageEntry::id) != entries_.end();
}

bool StyleSelection::toggle(const IdolStageEntry& entry) {
    // Removal goes first, so at five images a chosen one can still be taken off.
    if (entries_.removeIf([&](const IdolStageEntry& chosen) { return chosen.id == entry.id; }) > 0)
        return true;
    if (entries_.size() >= mostImages)
        return false;
    entries_ << entry;
    return true;
}

QString StyleSelection::wish() const {
    QStringList parts;
    for (const OptionGroup& group : optionChoices_) {
        if (!group.options.isEmpty())
            parts << group.name + ": " + group.options.join(", ");
    }
    // Fixed: part of the wish sent to the service
    if (!countryStyle_.isEmpty())
        parts << "국가·문화 스타일: " + countryStyle_;
    if (!notes_.isEmpty())
        parts << notes_;
    // Labels and separators count towards the limit of 240: the option 클래식 with the notes abc
    // gives "의상·분위기: 클래식 / abc", which is 17 long.
    return parts.join(" / ");
}

Json StyleSelection::record(qint64 revision) const {
    Json selected = Json::array();
    for (const IdolStageEntry& entry : entries_)
        selected.push_back({{"id", entry.id}, {"imageRef", entry.image}, {"title", entry.title}});
    Json options = Json::object();
    for (const OptionGroup& group : optionChoices_)
        options[group.name.toStdString()] = group.options;
    // The constructor does not read wish back but derives it anew from the other fields.
    return {{"portrait", portrait_}, {"revision", revision},          {"selected", selected},
            {"options", options},    {"countryStyle", countryStyle_}, {"notes", notes_},
            {"wish", wish()}};
}

} // namespace sv
