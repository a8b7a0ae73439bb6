/*
 * Turns saved JSON of varying shape into text fit to show, and finds what else the store holds for
 * a record. Display text passes through `text`, on which `first`, `date` and `results` build, so
 * its filter holds for all three. `reviewsOf` and `recordingsOf` match by id and hand back whole
 * objects with nothing filtered.
 */
#include "practice/archive/archived_record.h"

#include <QDateTime>
#include <QRegularExpression>

namespace sv::archived {
namespace {

// Collects lines in the order first seen. Duplicates are compared after trimming, so a step that
// repeats the summary shows once, in the summary's place.
class Lines {
public:
    void add(const Json& value) {
        const QString shown = text(value);
        if (!shown.isEmpty() && !lines_.contains(shown))
            lines_ << shown;
    }
    void addEach(const Json& list) {
        if (list.is_array())
            for (const Json& value : list)
                add(value);
    }
    // The order of the calls is the order on screen. Exercises that are not objects are skipped,
    // and the others go on.
    void analysis(const Json& object) {
        add(valueAt(object, "summary"));
        addEach(valueAt(object, "observations"));
        addEach(valueAt(object, "nextSteps"));
        const Json& practice = objectAt(object, "nextPractice");
        add(valueAt(practice, "title"));
        addEach(valueAt(practice, "instructions"));
        const Json& coaching = objectAt(object, "coaching");
        for (const Json& exercise : listAt(coaching, "exercises")) {
            if (!exercise.is_object())
                continue;
            add(valueAt(exercise, "title"));
            addEach(valueAt(exercise, "steps"));
            add(valueAt(exercise, "successCheck"));
        }
        add(valueAt(coaching, "nextCapture"));
        add(valueAt(object, "limitations"));
    }
    QStringList take() { return std::move(lines_); }

private:
    QStringList lines_;
};

const Json& idOf(const Json& record) {
    return valueAt(record, "id");
}

bool sameSession(const Json& take, const Json& id) {
    return valueAt(objectAt(objectAt(take, "settings"), "session"), "id") == id;
}

} // namespace

// The pattern is tied to the start only, so a sentence that mentions an address further on still
// shows, while one that begins with "/" is hidden whole.
QString text(const Json& value) {
    static const QRegularExpression hidden(
        R"(^(?:[A-Za-z]:[\\/]|/|file:|https?:|coach_[a-z]\d+|[a-f0-9]{8}-[a-f0-9-]{27,}))");
    if (!value.is_string())
        return {};
    const QString trimmed = QString::fromStdString(value.get<std::string>()).trimmed();
    return hidden.match(trimmed).hasMatch() ? QString() : trimmed;
}

QString first(std::initializer_list<const Json*> values) {
    for (const Json* value : values)
        if (QString shown = text(*value); !shown.isEmpty())
            return shown;
    return {};
}

QString date(const Json& record) {
    const QString given =
        first({&valueAt(record, "created"), &valueAt(record, "createdAt"), &valueAt(record, "date")});
    if (given.isEmpty())
        return {};
    QDateTime time = QDateTime::fromString(given, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(given, Qt::ISODate);
    if (!time.isValid()) {
        const QDate day = QDate::fromString(given, Qt::ISODate);
        return day.isValid() ? day.toString("yyyy-MM-dd") : QString();
    }
    // A time with a zone is shown in UTC, one without as the local time it names.
    if (time.timeSpec() != Qt::LocalTime)
        time = time.toUTC();
    // So 2026-01-05T23:30:00-05:00 gives 2026-01-06, and the same text without its offset gives
    // 2026-01-05.
    return time.date().toString("yyyy-MM-dd");
}

QStringList results(const Json& record) {
    Lines lines;
    // "result" may be a text or an object: a text is added here, an object gives nothing here and
    // is read as an analysis below.
    lines.add(valueAt(record, "result"));
    lines.analysis(record);
    lines.analysis(objectAt(record, "result"));
    lines.analysis(objectAt(record, "analysis"));
    lines.analysis(objectAt(objectAt(record, "savedReview"), "analysis"));
    lines.analysis(objectAt(objectAt(record, "savedReview"), "result"));
    return lines.take();
}

QList<Json> reviewsOf(const Json& state, const Json& record) {
    QList<Json> reviews;
    // Two nulls compare equal, so without this check a record with no id would claim reviews whose
    // "sceneSessionId" is null.
    if (idOf(record).is_null())
        return reviews;
    for (const auto& [id, review] : objectAt(state, "aiReviews").items())
        if (review.is_object() && valueAt(review, "sceneSessionId") == idOf(record))
            reviews << review;
    return reviews;
}

QList<Json> recordingsOf(const Json& state, const Json& record) {
    QList<Json> takes;
    if (idOf(record).is_null())
        return takes;
    // Takes keep the order of the store, on which the row numbers of a caller depend.
    for (const Json& take : listAt(state, "takes"))
        if (sameSession(take, idOf(record)) && valueAt(take, "file").is_string())
            takes << take;
    return takes;
}

} // namespace sv::archived
