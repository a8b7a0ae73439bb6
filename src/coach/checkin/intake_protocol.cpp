/*
 * Builds the bodies a check-in sends, judges the replies, and finds or removes its traces in the
 * account's JSON state. createBody opens a record, checkReply decides whether a reply may be
 * adopted, canAnswer tells whether the round can be sent, and answersBody turns the stored answers
 * into the next request. A completed record goes through practiceSession to become a practice.
 * expiredEntries only reports what is due, while removeLocalData erases one record by its id. No
 * state is kept between calls, and of the functions open to callers only removeLocalData changes
 * its argument.
 */
#include "coach/checkin/intake_protocol.h"

#include "base/errors.h"
#include "base/media/image_type.h"
#include "cloud/api/cloud_failure.h"
#include "core/language/tr.h"

namespace sv::intake {
namespace {

bool isText(const Json& value) {
    return value.is_string();
}

// Only an explicit boolean false makes a question optional. A missing, null or differently typed
// value, such as the text "false", leaves it required, and the type is tested first because
// get<bool>() throws on anything else.
bool isRequired(const Json& question) {
    const Json& required = valueAt(question, "required");
    return !(required.is_boolean() && !required.get<bool>());
}

[[noreturn]] void refuse(const char* korean, const char* english) {
    throw CloudFailure(koEn(QString::fromUtf8(korean), QString::fromUtf8(english)));
}

// Accepts one or two questions. The version must be text because answersBody sends it back, and
// each id because it is the key under which the answer is stored.
void checkQuestionnaire(const Json& reply) {
    const Json& questionnaire = valueAt(reply, "questionnaire");
    const Json& questions = valueAt(questionnaire, "questions");
    bool valid = questionnaire.is_object() && isText(valueAt(questionnaire, "version")) &&
                 questions.is_array() && !questions.empty() && questions.size() <= 2;
    // When the outer shape is already wrong, the loop runs over an empty array instead of unknown
    // JSON. `valid` only ever turns false, so one question of another kind refuses the whole
    // reply.
    for (const Json& question : valid ? questions : Json::array()) {
        const std::optional<QString> kind = optionalText(valueAt(question, "kind"));
        valid = valid && question.is_object() && isText(valueAt(question, "id")) &&
                isText(valueAt(question, "prompt")) && (kind == u"single" || kind == u"text");
    }
    if (!valid)
        refuse("질문을 확인하지 못했습니다. 같은 요청을 확인해 주세요.",
               "Could not verify the questions. Check the same request.");
}

// The is_string test keeps an entry whose id is missing or not text from matching, whatever textAt
// makes of it.
bool belongsTo(const Json& entry, const QString& id) {
    return entry.is_object() && textAt(objectAt(entry, "record"), "id") == id &&
           valueAt(objectAt(entry, "record"), "id").is_string();
}

// A missing key is left missing: contains() comes first because [] on a mutable object would
// insert a null. The survivors are gathered in a new object, so nothing is erased while iterating.
void removeEntries(Json& state, const char* key, const std::function<bool(const Json&)>& matches) {
    if (!state.contains(key) || !state[key].is_object())
        return;
    Json& map = state[key];
    Json kept = Json::object();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!matches(it.value()))
            kept[it.key()] = it.value();
    }
    map = std::move(kept);
}

} // namespace

QString imageMime(QByteArrayView bytes) {
    const std::optional<ImageType> type = imageTypeOf(bytes);
    return type ? mimeOf(*type) : QString();
}

Json photoMetadata(const Json& photo) {
    return {{"mime", valueAt(photo, "mime")},
            {"sha256", valueAt(photo, "sha256")},
            {"byteLength", valueAt(photo, "byteLength")}};
}

bool isExpired(const Json& record, const QDateTime& now) {
    const std::optional<QString> expires = optionalText(valueAt(record, "expires"));
    if (!expires)
        return false;
    QDateTime moment = QDateTime::fromString(*expires, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(*expires, Qt::ISODate);
    // A record is expired at the very moment it names, not only after it.
    return moment.isValid() && moment <= now;
}

// Entries that are not objects are dropped, so callers can read keys from each one without testing
// it. The result is a copy.
Json questionsOf(const Json& record) {
    Json questions = Json::array();
    for (const Json& question : listAt(objectAt(record, "questionnaire"), "questions")) {
        if (question.is_object())
            questions.push_back(question);
    }
    return questions;
}

bool isOptionalFinal(const Json& record) {
    const Json questions = questionsOf(record);
    // The size is tested before questions[0], since indexing an empty constant array is undefined.
    return textAt(record, "version") == surveyVersion && questions.size() == 1 && !isRequired(questions[0]);
}

// A choice needs an option id, a text more than white space; an optional question is satisfied
// even with no answer stored.
bool isSatisfied(const Json& question, const Json& answers) {
    if (!isRequired(question))
        return true;
    const Json& answer = objectAt(answers, textAt(question, "id").toStdString());
    if (textAt(question, "kind") == u"single")
        return isText(valueAt(answer, "optionId"));
    return !textAt(answer, "text").trimmed().isEmpty();
}

bool canAnswer(const Json& record, const Json& answers) {
    const Json questions = questionsOf(record);
    // all_of is true for an empty range, so without the first test a record with no questions
    // would count as answerable.
    return !questions.empty() && std::ranges::all_of(questions, [&answers](const Json& question) {
        return isSatisfied(question, answers);
    });
}

// The consent flags are fixed here and not passed in, so the caller must have the member's consent
// before building this body. Any language other than "ko" is sent as "en".
Json createBody(const QString& requestId, const QString& field, const QString& coachId,
                const QString& language, const QString& goal, const Json& photo, const Json& learnerContext) {
    return {{"requestId", requestId},
            {"surveyVersion", surveyVersion},
            {"field", field},
            {"coachId", coachId},
            {"responseLanguage", language == u"ko" ? "ko" : "en"},
            {"goal", goal.trimmed()},
            {"photo", photoMetadata(photo)},
            {"learnerContext", learnerContext},
            {"consent",
             {{"version", consentVersion},
              {"coaching", true},
              {"photoAnalysis", false},
              {"dataCollection", true}}}};
}

// Gives one answer for each question, in the questionnaire's order. Skipping goes before a stored
// answer, but only for optional questions: with option "b" stored for a required question and a
// note typed for an optional one, a skip sends "b" and an empty text.
Json answersBody(const QString& requestId, const Json& record, const Json& answers, bool skip) {
    Json list = Json::array();
    for (const Json& question : questionsOf(record)) {
        const std::string id = textAt(question, "id").toStdString();
        Json answer = {{"questionId", valueAt(question, "id")}};
        const Json& stored = valueAt(answers, id);
        if (skip && !isRequired(question))
            answer["text"] = "";
        else if (stored.is_object())
            answer.update(stored);
        else
            answer["text"] = "";
        list.push_back(std::move(answer));
    }
    return {{"requestId", requestId},
            {"questionnaireVersion", valueAt(objectAt(record, "questionnaire"), "version")},
            {"answers", std::move(list)},
            {"consentVersion", consentVersion}};
}

// With no record held, any text id is accepted; once one is held, the reply must carry the same
// id. Field and coach must match in both cases, so an answer for another check-in cannot replace
// this one.
void checkReply(const Json& reply, const QString& field, const QString& coachId, const Json& held) {
    const std::optional<QString> status = optionalText(valueAt(reply, "status"));
    const bool linked = isText(valueAt(reply, "id")) &&
                        (status == u"questionnaire" || status == u"completed") &&
                        optionalText(valueAt(reply, "field")) == field &&
                        optionalText(valueAt(reply, "coachId")) == coachId &&
                        (!held.is_object() || valueAt(held, "id") == valueAt(reply, "id"));
    if (!linked)
        refuse("코칭 기록의 연결 정보를 확인하지 못했습니다.", "Could not verify this coaching record.");
    // The test above leaves two statuses, so the other branch deals with a completed record, which
    // must bring an analysis based on the member's own answers.
    if (status == u"questionnaire")
        checkQuestionnaire(reply);
    else if (textAt(objectAt(reply, "analysis"), "basis") != u"self_report" ||
             !valueAt(reply, "analysis").is_object())
        refuse("답변 기반 결과를 확인하지 못했습니다.", "Could not verify the result based on your answers.");
}

// Changes only the JSON passed in. Writing it to disk and deleting the photo file are left to the
// caller.
void removeLocalData(Json& state, const QString& id) {
    const auto ofRecord = [&id](const Json& entry) { return belongsTo(entry, id); };
    removeEntries(state, draftsKey, ofRecord);
    removeEntries(state, recordsKey, ofRecord);
    // Survey coaching filed from the result keeps its answers and the record id in the body it sent.
    removeEntries(state, "surveyCoaching", [&id](const Json& entry) {
        return textAt(objectAt(objectAt(entry, "body"), "survey"), "coachingIntakeId") == id &&
               valueAt(objectAt(objectAt(entry, "body"), "survey"), "coachingIntakeId").is_string();
    });
    if (state.contains("sessions") && state["sessions"].is_array()) {
        Json& sessions = state["sessions"];
        Json kept = Json::array();
        for (const Json& session : sessions) {
            // practiceSession writes the id that is matched here. Entries that are not objects are
            // kept untouched.
            if (!(session.is_object() && valueAt(session, "coachingIntakeId") == Json(id)))
                kept.push_back(session);
        }
        sessions = std::move(kept);
    }
    if (state.contains("takes") && state["takes"].is_array()) {
        for (Json& take : state["takes"]) {
            if (!objectAt(objectAt(take, "settings"), "session").contains("coachingIntakeId") ||
                valueAt(objectAt(objectAt(take, "settings"), "session"), "coachingIntakeId") != Json(id))
                continue;
            // Both levels are known to exist, since the id was just found in them, so [] inserts
            // nothing.
            Json& session = take["settings"]["session"];
            // Keeps a short list of keys rather than removing known ones, so the scene, whose text
            // comes from the result, goes too: coachId, coachingIntakeId and scene become coachId
            // and the deleted mark. A second call finds no id and leaves the take alone.
            Json link = Json::object();
            for (const char* key : {"id", "field", "coach", "coachId", "coachName"}) {
                if (session.contains(key))
                    link[key] = session[key];
            }
            link["coachingIntakeDeleted"] = true;
            session = std::move(link);
        }
    }
}

// Repeats the checks for a completed record instead of relying on checkReply having seen this one.
Json practiceSession(const Json& record, const QString& coachName) {
    if (textAt(record, "status") != u"completed" || !isText(valueAt(record, "id")) ||
        !valueAt(record, "analysis").is_object() ||
        textAt(objectAt(record, "analysis"), "basis") != u"self_report")
        throw FormatError("Complete this coaching check-in first.");
    const QString id = textAt(record, "id");
    const Json& next = objectAt(objectAt(record, "analysis"), "nextPractice");
    const QString trimmed = textAt(next, "title").trimmed();
    const QString title = trimmed.isEmpty() ? QString("MY PRACTICE") : trimmed;
    const QStringList instructions = textsAt(next, "instructions");
    // A blank title with the instructions "Breathe in" and "Hold" gives the title and focus "MY
    // PRACTICE", a challenge of two lines and the cue "Breathe in". Without instructions the cue
    // is the title.
    return {{"id", "coaching-" + id},
            {"field", valueAt(record, "field")},
            {"coach", valueAt(record, "coachId")},
            {"coachId", valueAt(record, "coachId")},
            {"coachName", coachName},
            {"coachingIntakeId", id},
            {"intakeVersion", consentVersion},
            {"complete", true},
            {"scene",
             {{"id", "coaching-practice-" + id},
              {"field", valueAt(record, "field")},
              {"title", title},
              {"reference", "SELF-REPORTED GOAL · FIRST PRACTICE"},
              {"challenge", instructions.join('\n')},
              {"cue", instructions.isEmpty() ? title : instructions.first()},
              {"focus", Json::array({title.left(120)})}}}};
}

// The same record can stand in both maps; the sets merge it into one id and one photo.
Expired expiredEntries(const Json& state, const Json& owner, const QDateTime& now) {
    Expired expired;
    for (const char* key : {draftsKey, recordsKey}) {
        for (const Json& entry : objectAt(state, key)) {
            const Json& record = valueAt(entry, "record");
            if (!entry.is_object() || valueAt(entry, "owner") != owner || !isText(valueAt(record, "id")) ||
                !isExpired(record, now))
                continue;
            // The id is added before the photo's name is judged, so a record with an unusable name
            // is still reported as expired.
            expired.ids.insert(textAt(record, "id"));
            const QString photo = textAt(objectAt(entry, "photo"), "file");
            // A name that the account folder refuses would end the purge before the other photos are gone,
            // after the records that name them: it is left out, as no file of the check-in's own.
            const bool plain = !photo.contains('/') && !photo.contains('\\') && !photo.contains("..");
            if (photo.startsWith(photoPrefix) && plain)
                expired.photos.insert(photo);
        }
    }
    return expired;
}

} // namespace sv::intake
