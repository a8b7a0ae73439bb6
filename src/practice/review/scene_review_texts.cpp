/*
 * Turns the held review record into the strings and flags that the review page shows. The getters
 * for the analysis's texts go through analysis(), which is null until the record has succeeded, so
 * they need no status check of their own. They cache nothing: a call reads the record, the session
 * and the busy and consent state anew.
 */
#include "practice/review/scene_review_model.h"

#include "practice/analysis/analysis_job.h"
#include "practice/review/scene_review_protocol.h"

namespace sv {
namespace {

QString trimmedText(const Json& object, std::string_view key) {
    return textAt(object, key).trimmed();
}

/// The texts of a list whose trimmed form is not empty, as they are, up to `most`.
QStringList texts(const Json& object, std::string_view key, qsizetype most) {
    QStringList kept;
    // Trimming only decides whether an entry counts, and a blank one uses up no place: with `most`
    // 2, " ", "a", "b", "c" gives "a", "b".
    for (const QString& text : textsAt(object, key))
        if (!text.trimmed().isEmpty() && kept.size() < most)
            kept << text;
    return kept;
}

} // namespace

// A record that says "succeeded" but holds no analysis object counts as having no analysis.
Json SceneReviewModel::analysis() const {
    const Json& analysis = valueAt(record_, "analysis");
    return textAt(record_, "status") == u"succeeded" && analysis.is_object() ? analysis : Json();
}

QString SceneReviewModel::sceneTitle() const {
    const QString title = trimmedText(objectAt(route_.session, "scene"), "title");
    return title.isEmpty() ? "MY SCENE" : title;
}

QString SceneReviewModel::brief() const {
    return trimmedText(objectAt(route_.session, "scene"), "brief");
}

QStringList SceneReviewModel::guideLines() const {
    QStringList lines;
    if (!error_.isEmpty())
        lines << error_;
    // A review that the service has not known for a while has no state to tell: the error line says so.
    if (analysis::isRunning(record_) && unknown_.tellsState())
        lines << translatable("영상을 확인하고 있습니다.");
    const QString status = textAt(record_, "status");
    if (status == u"failed" || status == u"expired")
        lines << textAt(record_, "message", translatable("분석을 완료하지 못했습니다."));
    return lines;
}

QString SceneReviewModel::summary() const {
    return trimmedText(analysis(), "summary");
}

QStringList SceneReviewModel::observations() const {
    return texts(analysis(), "observations", 2);
}

QString SceneReviewModel::nextStep() const {
    return texts(analysis(), "nextSteps", 1).value(0);
}

QString SceneReviewModel::limitations() const {
    return trimmedText(analysis(), "limitations");
}

QStringList SceneReviewModel::criteria() const {
    QStringList lines;
    // The named copy keeps the analysis alive while the loop walks a list that may lie inside it.
    const Json reviewed = analysis();
    for (const Json& criterion : listAt(objectAt(reviewed, "coaching"), "criteria"))
        if (criterion.is_object())
            lines << trimmedText(criterion, "name") + " · " + trimmedText(criterion, "evidence");
    return lines;
}

bool SceneReviewModel::hasMediaReview() const {
    return isMediaReview(analysis());
}

// The first match wins, so a guest is asked to log in before any record is looked at.
QString SceneReviewModel::action() const {
    if (hasAnalysis() || !isCurrent())
        return {};
    if (!isMember())
        return "login";
    if (record_.is_object() && !analysis::isUnconfirmed(record_))
        return "check";
    return record_.is_object() ? "confirm" : "review";
}

bool SceneReviewModel::isActionEnabled() const {
    const QString shown = action();
    // These two go ahead without consent; "review" and "confirm" wait for it.
    if (shown == u"login" || shown == u"check")
        return !busy_.isBusy();
    return !busy_.isBusy() && consent_;
}

} // namespace sv
