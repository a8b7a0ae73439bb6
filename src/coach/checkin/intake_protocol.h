#pragma once

#include "base/json.h"

#include <QDateTime>
#include <QSet>

/// The check-in's conversation with the service: the draft entry, the request journal, the bodies, and the
/// rules by which a record is accepted. Plain functions on JSON, so that each rule can be tested alone.
namespace sv::intake {

/// Context key ("field:coachId") → draft entry.
inline constexpr auto draftsKey = "coachingIntakeDrafts";
/// Record id → a copy of the draft entry that holds it; what deletion and expiry search.
inline constexpr auto recordsKey = "coachingIntakes";
inline constexpr auto surveyVersion = "coaching-intake-choice-v2";
inline constexpr auto consentVersion = "coaching-intake-r64-v1";
inline constexpr auto photoPrefix = "coaching-photo-";
inline constexpr qint64 photoLimit = 6'291'456;

/// "image/jpeg", "image/png" or "image/webp" by the first bytes; empty for anything else. No fallback.
QString imageMime(QByteArrayView bytes);

/// What leaves the device of the photo record: its type, digest and length, never the file.
Json photoMetadata(const Json& photo);

/// The record's "expires" has come. A value without a zone is local time; one that does not parse never
/// expires.
bool isExpired(const Json& record, const QDateTime& now);

/// The question objects of the record's questionnaire, in order.
Json questionsOf(const Json& record);
/// The last round holds a single optional note.
bool isOptionalFinal(const Json& record);
bool isSatisfied(const Json& question, const Json& answers);
bool canAnswer(const Json& record, const Json& answers);

Json createBody(const QString& requestId, const QString& field, const QString& coachId,
                const QString& language, const QString& goal, const Json& photo, const Json& learnerContext);
/// `skip` answers the optional questions with an empty text.
Json answersBody(const QString& requestId, const Json& record, const Json& answers, bool skip);

/// Throws `CloudFailure` with the member's message unless `reply` is a record of this check-in that can be
/// adopted. `held` is the record held so far, or null.
void checkReply(const Json& reply, const QString& field, const QString& coachId, const Json& held);

/// Removes every trace of the check-in from the account's state: its drafts and index entries, its practice
/// sessions, the survey coaching filed from its answers, and the link of the takes recorded in it (the takes
/// stay).
void removeLocalData(Json& state, const QString& id);

/// The practice that a completed check-in hands on. Throws `FormatError` for any other record.
Json practiceSession(const Json& record, const QString& coachName);

/// The owner's expired check-ins of every coach: their record ids and their photo files, plain names only.
struct Expired {
    QSet<QString> ids;
    QSet<QString> photos;
};
Expired expiredEntries(const Json& state, const Json& owner, const QDateTime& now);

} // namespace sv::intake
