// What the beauty studio shows: its screen, guide, survey results, brief, offer and mood cards.
#include "beauty/studio/studio_model.h"

#include "beauty/moods/mood_selection.h"
#include "beauty/studio/sharing_grant.h"
#include "cloud/catalogs/camera_cut_selection.h"

namespace sv {
namespace {

// The ellipsis counts towards the limit: with 48, a text of 60 characters becomes its first 47 and
// "…", while one of exactly 48 stays whole.
QString cut(const QString& text, int longest) {
    return text.size() <= longest ? text : text.left(longest - 1) + "…";
}

} // namespace

// The order decides: a changed account hides everything else, then a page that was not resumed
// shows the makeup film, and only then does a held project win over the set-up.
BeautyStudioModel::Screen BeautyStudioModel::screen() const {
    if (!ownerHolds())
        return Screen::AccountNotice;
    if (!route_.resume)
        return Screen::MakeupFilm;
    return project_.is_object() ? Screen::Project : Screen::SetUp;
}

// A hand-over gets exactly one line, the message before the state. Without one, the lines add up,
// so several conditions can speak at once.
QStringList BeautyStudioModel::guideLines() const {
    if (route_.selection) {
        if (!message_.isEmpty())
            return {sv::tr(message_)};
        return {busy_.isBusy() ? sv::tr("메이크업 준비")
                : isEnabled()  ? sv::tr("메이크업 선택")
                               : sv::tr("제작 연결 확인")};
    }
    QStringList lines;
    if (!message_.isEmpty())
        lines << sv::tr(message_);
    // Asks for a connection only when nothing is running and no message explains the missing
    // capabilities already.
    if (!capabilitiesLoaded() && !busy_.isBusy() && message_.isEmpty())
        lines << sv::tr("나의 설문과 제작 상태를 불러오기 위해 연결이 필요합니다.");
    if (capabilitiesLoaded() && !isEnabled())
        lines << sv::tr("제작 서비스가 열리기 전까지 스타일 예시를 둘러보세요.")
              << sv::tr("AI 스타일 예시 · 눌러서 크게 보기");
    // With no survey results and no message, this line and the next one both appear, in this
    // order.
    if (isEnabled() && surveyResults_.empty())
        lines << sv::tr(
            "먼저 코칭 설문 분석을 완료해 주세요. 이전 결과가 만료되었다면 다시 분석해야 합니다.");
    if (isEnabled() && message_.isEmpty())
        lines << sv::tr("사진과 설문을 확인하고 이용 조건을 살펴보세요. 결과는 제작 후에 확인할 수 있어요.");
    return lines;
}

// True for a message or while creation is not enabled, which includes the time before the
// capabilities have enabled it.
bool BeautyStudioModel::guideAnnounces() const {
    return !message_.isEmpty() || !isEnabled();
}

QString BeautyStudioModel::framing() const {
    if (!route_.selection)
        return {};
    const Json& camera = objectAt(*route_.selection, "camera");
    // Plans of this version carry a numbered camera cut and get their label from
    // CameraCutSelection. Other plans are described by their angle below.
    if (textAt(camera, "version") == "camera-cuts-v1")
        return "CAM " + textForm(valueAt(camera, "camera")) + " · " +
               sv::tr(CameraCutSelection::fromJson(camera).label());
    // An angle other than "quarter", a missing one included, is shown as the front view.
    return sv::tr("구도") + " · " +
           (textAt(camera, "angle") == "quarter" ? sv::tr("사선 30°") : sv::tr("정면"));
}

// Results without a text id are left out, because the id is the value that chooseSurveyResult()
// takes. The label joins field and creation time, held to 48 characters.
QVariantList BeautyStudioModel::surveyResults() const {
    QVariantList choices;
    for (const Json& result : surveyResults_)
        if (valueAt(result, "id").is_string())
            choices << QVariantMap{
                {"value", textAt(result, "id")},
                {"label",
                 cut(textForm(valueAt(result, "field")) + " · " + textForm(valueAt(result, "created")), 48)}};
    return choices;
}

// Joins the questions of the service's policy with the answers given so far. An unanswered
// question has an empty "answer", so the page can tell it from a chosen option.
QVariantList BeautyStudioModel::questions() const {
    QVariantList questions;
    const Json& asked = objectAt(objectAt(capabilities_, "policy"), "questions");
    for (const auto& [key, question] : asked.items()) {
        QVariantList options;
        for (const auto& [option, label] : objectAt(question, "options").items())
            options << QVariantMap{{"value", QString::fromStdString(option)}, {"label", textForm(label)}};
        const QString id = QString::fromStdString(key);
        const auto answered = answers_.find(id);
        questions << QVariantMap{{"key", id},
                                 {"label", textAt(question, "label")},
                                 {"options", options},
                                 {"answer", answered == answers_.end() ? QString() : answered->second}};
    }
    return questions;
}

// Keeps a fixed order: the reasons, then the guide text of the steps, then the notice if there is
// one. Reasons are plain values, while steps are objects.
QStringList BeautyStudioModel::briefLines() const {
    QStringList lines;
    for (const Json& reason : listAt(brief_, "reasons"))
        lines << textForm(reason);
    for (const Json& step : listAt(brief_, "steps"))
        lines << textAt(step, "guide");
    if (const QString notice = textAt(brief_, "notice"); !notice.isEmpty())
        lines << notice;
    return lines;
}

// Fixed: the set-up screen shows this line in Korean in every language.
QString BeautyStudioModel::briefSummary() const {
    const QString summary = textAt(objectAt(objectAt(brief_, "sourceSurvey"), "analysis"), "summary");
    return "기준 설문 결과: " +
           (summary.isEmpty() ? QString("완료된 설문 분석 결과를 반영합니다.") : summary);
}

// A missing price counts as 0, which paidLabel() shows as a price that is not set yet.
qint64 BeautyStudioModel::briefPrice() const {
    return integerAt(brief_, "priceKrw").value_or(0);
}

// Fixed: the set-up screen shows its usage choices in Korean in every language.
QString BeautyStudioModel::paidLabel() const {
    if (briefPrice() < 1)
        return "유료 제작 · 가격 설정 준비 중";
    return "동의하지 않고 유료 제작 · " + QString::number(briefPrice()) + "원";
}

// Fixed: the set-up screen shows its data lines in Korean in every language. A brief without its days leaves
// that phrase out rather than show it with a hole.
QString BeautyStudioModel::keepingLine() const {
    const QString days = textForm(valueAt(brief_, "dataDays"));
    return (days.isEmpty() ? QString() : "데이터 보관: " + days + "일 · ") +
           "제작 후 활용 동의를 철회할 수 있습니다.";
}

// Photo, photo consent and guidance are needed in both flows. A hand-over also needs the sharing
// consent, and the normal flow a chosen usage. This decides on the button alone; createProject()
// makes its own checks.
bool BeautyStudioModel::offersCreate() const {
    if (photo_.isEmpty() || !photoConsent_ || !guidanceAccepted_)
        return false;
    return route_.selection ? publicSharingConsent_ : usage_ != Unset;
}

QString BeautyStudioModel::createLabel() const {
    // Shown through the action button, which translates its label.
    return !route_.selection && usage_ == Paid ? translatable("유료 제작 준비")
                                               : translatable("무료 제작 접수");
}

// Works through three cases: a project with a sharing policy, a creation or project without one,
// and a new creation from a hand-over. createProject() relies on the last case before it sends a
// shared request.
bool BeautyStudioModel::freeCreationConfirmed() const {
    if (!ownerHolds())
        return false;
    const Json& policy = valueAt(project_, "policy");
    // The project's own policy is judged here together with the latest grant, so the answer turns
    // false once that grant expires.
    if (policy.is_object() && valueAt(policy, "publicSharing").is_object())
        return sharingProjectConfirmed(policy, sharing_, nowMs());
    if (!route_.selection || project_.is_object()) {
        // Before a project exists, the user's choice counts; afterwards the stored policy does,
        // which must be free and carry the data consent.
        if (!project_.is_object())
            return freeAvailable() && usage_ == Free;
        return policy.is_object() && textAt(policy, "mode") == "free" && isTrueAt(policy, "dataConsent");
    }
    const Json& offered = objectAt(brief_, "sharingEligibility");
    // The brief and the grant must name the same version, or the user would have agreed to other
    // terms. Two missing versions cannot match here, since sharingGrantConfirmed() has already
    // required one.
    return publicSharingConsent_ && sharingGrantConfirmed(sharing_, nowMs()) &&
           isTrueAt(offered, "eligible") && valueAt(offered, "version") == valueAt(sharing_, "version");
}

QString BeautyStudioModel::projectGuide() const {
    // Every status but "finished" gets the progress line.
    return textAt(project_, "status") == "finished" ? sv::tr("나의 필름이 완성됐어요.")
                                                    : sv::tr("진행 상황을 다시 확인하고 있어요.");
}

// Single results without a final film still want a look; once there is a master, they are no
// longer shown.
bool BeautyStudioModel::resultsNeedCheck() const {
    return textAt(project_, "master").isEmpty() && !results_.isEmpty();
}

QVariantList BeautyStudioModel::moodCards() const {
    QVariantList cards;
    const QStringList pictures = beautyPreviewAssets(route_.previewAsset);
    // Titles and pictures are paired by position, so beautyMoodTitles() needs at least as many
    // entries as there are pictures.
    for (int i = 0; i < pictures.size(); ++i)
        cards << QVariantMap{{"title", beautyMoodTitles()[i]}, {"image", pictures[i]}};
    return cards;
}

} // namespace sv
