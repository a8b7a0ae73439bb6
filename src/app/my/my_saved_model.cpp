/*
 * Lists the account's saved takes and coaching reviews, and plays, remakes or deletes them. A
 * store change raises the model's own change signal, which rebuilds both row lists from one
 * snapshot. Actions receive the id of a row and look the record up again, so they work on the
 * present state and not on what the row showed. Deletions just write to the store; the rows follow
 * through the same signal.
 */
#include "app/my/my_saved_model.h"

#include "core/store/corvel_store.h"
#include "routes/common_routes.h"
#include "routes/practice_routes.h"
#include "routes/studio_routes.h"
#include "routes/video_routes.h"
#include "ui/text/counted.h"

namespace sv {
namespace {

// Decides between the finished and the original label, the title of the player and its finished
// flag. A take without settings or with another kind counts as an original.
bool isFinished(const Json& take) {
    const QString kind = textAt(objectAt(take, "settings"), "kind");
    return kind == "processed" || kind == "photo_studio";
}

// Works on the text alone, without parsing or changing the time zone: "T09:30:15.482" becomes "
// 09:30:15". Without a fraction there is no dot to cut at, and whatever follows the seconds stays.
QString toTheSecond(QString isoTime) {
    if (const qsizetype separator = isoTime.indexOf('T'); separator >= 0)
        isoTime[separator] = ' ';
    return isoTime.section('.', 0, 0);
}

QString fieldLabel(const QString& field) {
    return field == "dance" || field == "acting" ? field.toUpper() : field;
}

} // namespace

void MySavedModel::start() {
    follow(store(), &CorvelStore::changed);
    // refresh() must not raise changed itself, or it would call itself without end.
    follow(*this, &ScreenModel::changed, [this] { refresh(); });
    refresh();
}

void MySavedModel::refresh() {
    // Both lists are read from this one snapshot, so they agree with each other even if the store
    // moves on.
    const CorvelStore::Snapshot state = store().data();
    QList<QVariantMap> takes;
    for (const Json& take : listAt(*state, "takes")) {
        const QString kind = isFinished(take) ? tr("완성본") : tr("원본");
        takes.append({{"key", textAt(take, "id")},
                      {"line", kind + " · " + toTheSecond(textAt(take, "created"))},
                      {"finished", isFinished(take)}});
    }
    takes_.setRows(takes);

    QList<QVariantMap> reviews;
    for (const auto& [key, review] : objectAt(*state, "aiReviews").items()) {
        const QString id = QString::fromStdString(key);
        const Json& analysis = objectAt(review, "analysis");
        QStringList steps;
        for (const QString& step : textsAt(analysis, "nextSteps"))
            steps.append(tr("제안") + " · " + step);
        reviews.append({{"key", id},
                        {"line", fieldLabel(textAt(review, "field")) + " · " + textAt(review, "created")},
                        {"summary", textAt(analysis, "summary")},
                        {"steps", steps.join('\n')},
                        {"limitations", textAt(analysis, "limitations")},
                        {"report", QVariant::fromValue(reportFor(id, valueAt(analysis, "coaching")))}});
    }
    reviews_.setRows(reviews);
}

// The rows are rebuilt on every change, so a report screen is embedded once for an id and then
// reused. A review whose coaching is no object, and which has no screen yet, gets null.
ScreenModel* MySavedModel::reportFor(const QString& id, const Json& coaching) {
    if (coaching.is_object() && !reports_.contains(id))
        reports_.insert(id, embed(CoachingReportRoute{.coaching = coaching}));
    return reports_.value(id);
}

QString MySavedModel::summary() const {
    const CorvelStore::Snapshot state = store().data();
    return counted(qint64(listAt(*state, "takes").size()), QT_TR_NOOP("%1 영상"), QT_TR_NOOP("1 영상")) +
           " · " +
           counted(qint64(listAt(*state, "sessions").size()), QT_TR_NOOP("%1 연습 계획"),
                   QT_TR_NOOP("1 연습 계획"));
}

// Searches a local copy of the takes and returns the match by value, because the iterator ends
// with that copy. An unknown id gives a null Json.
Json MySavedModel::takeWith(const QString& id) const {
    const Json takes = store().takes();
    const auto found =
        std::ranges::find_if(takes, [&](const Json& take) { return textAt(take, "id") == id; });
    return found == takes.end() ? Json() : *found;
}

std::optional<QString> MySavedModel::fileOf(const Json& take) {
    try {
        return store().pathFor(textAt(take, "file"));
    } catch (const Failure& failure) {
        message(messageOf(failure));
        return std::nullopt;
    }
}

void MySavedModel::play(const QString& id) {
    const Json take = takeWith(id);
    if (const auto file = fileOf(take)) {
        open(VideoPageRoute{.file = *file,
                            .title = isFinished(take) ? translatable("완성본") : translatable("저장한 영상"),
                            .exportable = true,
                            .finished = isFinished(take)});
    }
}

void MySavedModel::remake(const QString& id) {
    const Json take = takeWith(id);
    const Json& session = objectAt(objectAt(take, "settings"), "session");
    // A take whose session names no field is remade as "acting".
    if (const auto file = fileOf(take))
        open(VideoRemakeRoute{.source = *file, .field = textAt(session, "field", "acting")});
}

// The id is taken by value: the coroutine goes on after the dialog, when the caller's string may
// be gone.
Task<> MySavedModel::confirmAndRemoveTake(QString id) {
    const std::optional<bool> confirmed = co_await open(
        ConfirmRoute{.title = tr("이 영상을 삭제할까요?"),
                     .text = tr("이 기기의 앱 보관함에서 삭제합니다. 내보낸 파일은 유지됩니다."),
                     .cancelLabel = tr("취소"),
                     .confirmLabel = tr("삭제")});
    // Both a refusal and a dialog closed without an answer keep the take.
    if (confirmed != true)
        co_return;
    try {
        co_await store().removeTake(id);
    } catch (const Failure&) {
        message("삭제를 완료하지 못했습니다.");
    }
}

Task<> MySavedModel::removeReview(QString id) {
    try {
        // The check inside the change matters: indexing a state without "aiReviews" would add a
        // null entry, and erasing from that throws. An id that is already gone is simply not
        // found.
        co_await store().change([key = id.toStdString()](Json& state) {
            if (valueAt(state, "aiReviews").is_object())
                state["aiReviews"].erase(key);
        });
    } catch (const Failure&) {
        message("분석 기록을 삭제하지 못했습니다.");
    }
}

} // namespace sv
