/*
 * Shows one old practice record from two sources: the record that came with the route, which stays
 * fixed, and the store, from which reviews and recordings are read anew at each call. Titles,
 * dates and result lines go through the `archived` functions, so hidden values fall back to a
 * fixed sentence. `recordings` and `play` share one list, and a row's position is what links them.
 */
#include "practice/archive/archived_training_model.h"

#include "cloud/training.h"
#include "core/store/corvel_store.h"
#include "practice/archive/archived_record.h"
#include "routes/video_routes.h"

namespace sv {
namespace {

QVariantMap block(const QString& title, const QString& subtitle, const QStringList& lines) {
    return {{"title", title}, {"subtitle", subtitle}, {"lines", lines}};
}

} // namespace

void ArchivedTrainingModel::start() {
    follow(store(), &CorvelStore::changed);
}

QString ArchivedTrainingModel::barTitle() const {
    return koEn("기존 기록", "Existing record");
}

// A title that `text` hides counts as absent, so the title of the scene is tried next.
QString ArchivedTrainingModel::title() const {
    const QString shown =
        archived::first({&valueAt(record_, "title"), &valueAt(objectAt(record_, "scene"), "title")});
    return shown.isEmpty() ? koEn("저장된 연습 기록", "Saved practice record") : shown;
}

QString ArchivedTrainingModel::dateLine() const {
    const QString date = archived::date(record_);
    return date.isEmpty() ? koEn("날짜 기록 없음", "Date not recorded") : koEn("날짜", "Date") + " · " + date;
}

QString ArchivedTrainingModel::coachLine() const {
    const QString coach =
        archived::first({&valueAt(record_, "coachName"), &valueAt(objectAt(record_, "coach"), "name")});
    return coach.isEmpty() ? koEn("코치 이름 기록 없음", "Coach name not recorded")
                           : koEn("코치", "Coach") + " · " + coach;
}

QString ArchivedTrainingModel::unavailable() const {
    return trainingUnavailableMessage();
}

// The record's own results come first, then one block for each review that has lines to show. A
// review without any gets no block, not an empty heading.
QVariantList ArchivedTrainingModel::blocks() const {
    QVariantList blocks;
    const QStringList own = archived::results(record_);
    if (!own.isEmpty())
        blocks << block(koEn("저장된 결과", "Saved result"), {}, own);
    const auto state = store().data();
    for (const Json& review : archived::reviewsOf(*state, record_)) {
        const QStringList lines = archived::results(review);
        if (!lines.isEmpty())
            blocks << block(koEn("저장된 피드백", "Saved feedback"), archived::date(review), lines);
    }
    // Keeps the list from being empty: the screen gets at least one block that says so.
    if (blocks.isEmpty())
        blocks << block(koEn("저장된 결과", "Saved result"), {},
                        {koEn("이 기록에는 확인할 수 있는 결과 내용이 없습니다.",
                              "No result text is available in this record.")});
    return blocks;
}

QString ArchivedTrainingModel::recordingsTitle() const {
    return koEn("원본 영상", "Original recordings");
}

QVariantList ArchivedTrainingModel::recordings() const {
    QVariantList rows;
    const auto state = store().data();
    int index = 0;
    for (const Json& take : archived::recordingsOf(*state, record_)) {
        // The label counts from 1 and the key from 0, so the first row is "archive-play-0" with
        // the number 1.
        QString label = koEn("원본 재생", "Play original") + ' ' + QString::number(index + 1);
        if (const QString date = archived::date(take); !date.isEmpty())
            label += " · " + date;
        rows << QVariantMap{{"key", "archive-play-" + QString::number(index++)}, {"label", label}};
    }
    return rows;
}

void ArchivedTrainingModel::play(int index) {
    // The list is built again at the press, so the index is checked against what the store holds
    // now and one out of range does nothing.
    const QList<Json> takes = archived::recordingsOf(*store().data(), record_);
    if (index < 0 || index >= takes.size())
        return;
    // A `Failure` while finding or opening the file becomes a notice, and the screen stays as it
    // is.
    try {
        open(VideoPageRoute{.file = store().pathFor(textAt(takes[index], "file")),
                            .title = koEn("원본 영상", "Original recording"),
                            .exportable = true,
                            .finished = false});
    } catch (const Failure& failure) {
        notify({failure.message()});
    }
}

} // namespace sv
