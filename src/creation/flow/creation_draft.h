#pragma once

#include "base/json.h"

#include <optional>

namespace sv {

/// Everything a member has told the creation wizard so far, as the one JSON record that the account store
/// keeps and that the studios receive, in part, as the creation context.
///
/// Only a real change of an input counts: `change` compares the JSON text of the old and the new value, and
/// only an input key then raises "inputRevision" and drops what the service derived from the older inputs.
/// Keys that are not inputs, such as the stage, are written with `set`.
class CreationDraft {
public:
    /// The keys whose change makes a new state of the inputs, in this order.
    static const std::array<std::string_view, 11> inputKeys;
    /// What the service derived from the inputs; dropped at each new state of them.
    static const std::array<std::string_view, 4> derivedKeys;

    /// A new draft, not yet stored. A template id decides the entry, stage and outcome; a coach id is kept
    /// as the entry's coach either way.
    static CreationDraft fresh(const std::optional<QString>& coachId, const QString& ownerUid,
                               const std::optional<QString>& templateId);

    /// Over a copy of a stored record. Adds an empty "personalRequest" when there is none, and sets
    /// "quantity" to 1 as a change (so an older record without it gets a new revision).
    explicit CreationDraft(Json record);

    /// Sets one key under the revision rule.
    void change(std::string_view key, const Json& value);
    /// Sets a key that is no input, or one whose revision the caller has already counted.
    void set(std::string_view key, Json value) { record_[std::string(key)] = std::move(value); }

    const Json& record() const { return record_; }
    const Json& operator[](std::string_view key) const { return valueAt(record_, key); }
    QString text(std::string_view key) const { return textAt(record_, key); }

    /// "taste" when none is stored.
    QString stage() const { return textAt(record_, "stage", "taste"); }
    QString id() const { return textAt(record_, "draftId"); }
    qint64 revision() const { return integerAt(record_, "inputRevision").value_or(0); }
    /// The stored coach, or else the one that suits the outcome.
    QString effectiveCoach() const;

    /// What the studios that the wizard opens are told: a new object in a fixed key order.
    Json context() const;

private:
    Json record_;
};

/// The coach that suits an outcome when the member has chosen none.
QString preferenceCoach(const QString& outcome);

/// Where the wizard's outcome leads.
enum class CreationDestination { Makeup, Image, Video, Training, Unselected };
CreationDestination destinationOf(const QString& outcome);

/// The Korean labels of the answers; shown translated, sent as they are.
QString moodLabel(const QString& mood);
QString outcomeLabel(const QString& outcome);

/// The key under which the drafts of one way into the wizard are stored for one owner.
QString creationDraftKey(const std::optional<QString>& coachId, const std::optional<QString>& templateId,
                         const QString& owner);

/// The stored draft of `key` when it belongs to `owner`; a fresh one for the route's arguments otherwise.
CreationDraft loadCreationDraft(const Json& drafts, const QString& key, const QString& owner,
                                const std::optional<QString>& coachId,
                                const std::optional<QString>& templateId);

} // namespace sv
