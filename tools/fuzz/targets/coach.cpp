/*
 * Tests the check-in's protocol from two sides: `reply` treats the input as a record from the
 * service, and `state` treats it as the account's stored data. The readers must cope with records
 * that `checkReply` refuses, so `reply` goes on after a refusal. Field, coach and time are fixed,
 * which makes each finding repeatable.
 */
#include "coach/checkin/intake_protocol.h"
#include "fuzz/fuzz.h"

#include <QDateTime>

namespace sv::fuzz {
namespace {

const QString field = "dance";
const QString coach = "coach-rin";

/// A record that the service sent back to the check-in, held or not.
void reply(const Json& record, const Json& held, const Json& answers) {
    const bool adopted = readOrRefused([&] { intake::checkReply(record, field, coach, held); });
    if (adopted)
        require(textAt(record, "field") == field && textAt(record, "coachId") == coach,
                "an adopted record is of this check-in");
    // Not limited to adopted records: whatever the input is, this has to give an array of objects.
    const Json questions = intake::questionsOf(record);
    require(questions.is_array() && std::ranges::all_of(questions, &Json::is_object),
            "questions are objects");
    intake::isOptionalFinal(record);
    intake::canAnswer(record, answers);
    // With true, the body must hold one answer for each question, even where `answers` has none;
    // the call with false below is only run.
    require(listAt(intake::answersBody("r-1", record, answers, true), "answers").size() == questions.size(),
            "every question is answered");
    intake::answersBody("r-1", record, answers, false);
    intake::isExpired(record, QDateTime::fromMSecsSinceEpoch(1'800'000'000'000));
    Json session;
    // A refusal leaves `session` null, so the title is required only of a practice that was made.
    if (readOrRefused([&] { session = intake::practiceSession(record, "Rin"); }))
        require(!textAt(objectAt(session, "scene"), "title").isEmpty(), "a practice has a title");
}

/// The account's state, with the check-in's drafts and records.
void state(Json stored) {
    // `stored` is this function's own copy, as the removals below change it. The expired ids are
    // collected beforehand, so the loop does not depend on what it removes.
    const intake::Expired expired =
        intake::expiredEntries(stored, "mina", QDateTime::fromMSecsSinceEpoch(1'800'000'000'000));
    for (const QString& photo : expired.photos)
        require(photo.startsWith(intake::photoPrefix) && !photo.contains('/') && !photo.contains('\\') &&
                    !photo.contains(".."),
                "only the check-in's own photos, by plain names, are removed");
    for (const QString& id : expired.ids) {
        intake::removeLocalData(stored, id);
        // Reads the entries afresh after each removal, to find an id that survives in some other
        // part of the state.
        require(intake::expiredEntries(stored, "mina", QDateTime::fromMSecsSinceEpoch(1'800'000'000'000))
                        .ids.contains(id) == false,
                "a removed check-in leaves no entry");
    }
    // This id is the input's choice, so it may be empty or match no entry.
    intake::removeLocalData(stored, textAt(stored, "id"));
    intake::photoMetadata(valueAt(stored, "photo"));
}

} // namespace

/// The input is a record of the service, or the account's state; "held" and "answers" are read from it too.
void feed(QByteArrayView input) {
    const Json document = jsonOf(input);
    reply(document, valueAt(document, "held"), valueAt(document, "answers"));
    // Reads a nested record too, so that the held one and the answers can vary apart from it.
    reply(valueAt(document, "record"), valueAt(document, "held"), valueAt(document, "answers"));
    state(document);
}

} // namespace sv::fuzz
