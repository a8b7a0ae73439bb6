/*
 * Joins the member's projects and films into one list and opens the record that is picked. read()
 * fills records_, items() turns each record into a row, and openItem() takes a row's index back to
 * its record, so rows and records_ must keep the same order. When the projects cannot be read the
 * old records stay, while unreadable films count as none.
 */
#include "account/makeup/makeup_history_model.h"

#include "routes/beauty_routes.h"
#include "routes/studio_routes.h"

namespace sv {
namespace {

// A state outside this list, an empty or unknown one included, counts as still being made.
bool hasEnded(const QString& filmState) {
    static const QStringList endings{"completed", "failed", "attention", "edit_attention"};
    return endings.contains(filmState);
}

QString lookName(const QString& look) {
    static const QHash<QString, QString> names{{"rose", translatable("로즈 모브")},
                                               {"nude", translatable("누디 베이지")},
                                               {"chic", translatable("소프트 스모키")}};
    return tr(names.value(look, translatable("메이크업 영상")));
}

} // namespace

QString makeupRecordDate(const Json& value) {
    // The day is taken after the change to local time: 20:00 UTC on March 7 shows as 2026.03.08
    // where clocks are nine hours ahead.
    const QDateTime time = QDateTime::fromString(optionalText(value).value_or(QString()), Qt::ISODateWithMs);
    return time.toLocalTime().toString("yyyy.MM.dd");
}

QVariantList MakeupHistoryModel::items() const {
    QVariantList rows;
    for (const Record& record : records_) {
        const bool inProgress = record.film && !hasEnded(record.state);
        rows << QVariantMap{
            {"title", record.film ? tr("나의 메이크업 필름") : lookName(record.look)},
            {"subtitle", inProgress ? record.date + " · " + tr("제작 중인 필름") : record.date},
            {"film", record.film}};
    }
    return rows;
}

void MakeupHistoryModel::openItem(int index) {
    // The index must be one of a current row, since at() throws for any other.
    const Record& record = records_.at(index);
    if (record.film)
        open(MakeupFilmRoute{.jobId = record.id});
    else
        open(BeautyStudioRoute{.projectId = record.id, .resume = true});
}

Task<> MakeupHistoryModel::read() {
    if (!isSameUser())
        co_return;
    // A count and not a flag: with two reads at once it goes 1, 2, 1, 0, and loading ends with the
    // last.
    ++reads_;
    emit changed();
    try {
        const Json projects = co_await records("projects", "projects");
        const Json films = co_await readFilms();
        // Both answers are in before the old records go, and nothing is awaited until the new ones
        // are stored, so overlapping reads cannot mix their rows.
        records_.clear();
        for (const Json* list : {&projects, &films}) {
            for (const Json& item : *list) {
                records_.push_back({textAt(item, "id"), list == &films, textAt(item, "look"),
                                    textAt(item, "state"), makeupRecordDate(valueAt(item, "created"))});
            }
        }
        failed_ = false;
    } catch (const Failure&) {
        failed_ = true;
    }
    --reads_;
    emit changed();
}

// The projects are worth showing without the films.
Task<Json> MakeupHistoryModel::readFilms() {
    try {
        co_return co_await records("makeup-film/jobs", "jobs");
    } catch (const Failure&) {
        co_return Json::array();
    }
}

} // namespace sv
