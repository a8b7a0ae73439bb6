// What the check-in page shows of its state: the guide, the main button, the progress and the result.
#include "coach/checkin/checkin_model.h"
#include "coach/checkin/intake_protocol.h"
#include "core/store/corvel_store.h"

namespace sv {
namespace {

// Reads the record's value as it stands, without the default and the clamp that progress()
// applies, so the text and the bar can differ when a count is missing or too large.
QString shownNumber(const Json& record, const char* key) {
    return textForm(valueAt(record, key));
}

// Null entries are dropped, so a gap in the service's list does not become a line of its own.
QVariantList textLines(const Json& list) {
    QVariantList lines;
    for (const Json& entry : list) {
        if (!entry.is_null())
            lines.append(textForm(entry));
    }
    return lines;
}

} // namespace

// checkReply adopts one other status, "questionnaire"; the functions below treat a held record
// that is not completed as one still asking questions.
bool CoachCheckInModel::isCompleted() const {
    return textAt(record_, "status") == u"completed";
}

bool CoachCheckInModel::isOptionalFinal() const {
    return intake::isOptionalFinal(record_);
}

QString CoachCheckInModel::photoPath() const {
    const QString file = textAt(photo_, "file");
    if (file.isEmpty() || !store().isActive())
        return {};
    // pathFor throws for a name the account folder refuses. The page reads this as a property,
    // where an exception has no one to catch it, so such a photo counts as none.
    try {
        return store().pathFor(file);
    } catch (const Failure&) {
        return {};
    }
}

// The order of the tests is the rule. A journalled request comes before the record's own state,
// because it has to be settled first: with a record held and answers pending, the guide speaks of
// the request and not of the questions. mainLabel() and isMainEnabled() test in the same order, so
// a new state belongs at the same place in all three.
KoEnText CoachCheckInModel::guide() const {
    if (!hasOwner())
        return {"회원 로그인으로 기록을 연결한 뒤 상담을 시작하세요.",
                "Sign in to connect your coaching record before starting."};
    if (isPending())
        return {"접수한 요청이 있어요. 아래 ‘같은 요청 확인’으로 진행 상태를 먼저 확인하세요.",
                "A request is already in progress. Check that same request with the bottom button."};
    // Without a handler for the practice the main button stays disabled, so this text must not
    // point to it.
    if (isCompleted() && !onOpenPractice_)
        return {"아래에서 코치가 정리한 결과와 제안한 연습을 확인하세요.",
                "Read your coaching results and the suggested practice below."};
    if (isCompleted())
        return {"코치가 제안한 연습을 읽어 보세요. 촬영하거나 기존 영상을 가져오려면 아래 연습 버튼을 "
                "사용하세요.",
                "Read your suggested practice. Use the practice button below to record or import a video."};
    if (!hasRecord())
        return {"사용할 사진을 확인하고 배우고 싶은 분야와 목표를 적어 주세요. 자료 보관 안내를 읽고 원할 때 "
                "질문을 "
                "시작하세요.",
                "Check your photo, choose a discipline and write a goal. Review the storage terms before "
                "starting "
                "the questions."};
    if (isOptionalFinal())
        return {"더 전할 말이 있으면 적어 주세요. 없으면 ‘건너뛰고 완료’를 눌러도 돼요.",
                "Add a final note if you want, or select Skip and finish."};
    return {"각 질문에서 답을 고른 뒤 아래 ‘답변 저장하고 다음으로’를 누르세요.",
            "Choose an answer for each question, then tap Save answers and continue below."};
}

QString CoachCheckInModel::mainLabel() const {
    if (busy_.isBusy())
        return koEn("확인 중…", "Checking…");
    if (isPending())
        return koEn("같은 요청 확인", "Check the same request");
    if (isCompleted())
        return koEn("이 연습으로 촬영·영상 가져오기", "Record / import this practice");
    if (!hasRecord())
        return koEn("나에게 맞는 질문 시작", "Start my coaching questions");
    if (isOptionalFinal())
        return koEn("답변 저장하고 완료", "Save and finish");
    return koEn("답변 저장하고 다음으로", "Save answers and continue");
}

bool CoachCheckInModel::isMainEnabled() const {
    if (busy_.isBusy())
        return false;
    // Checking a journalled request needs no new input, so neither consent nor answers are asked
    // for here.
    if (isPending())
        return true;
    if (isCompleted())
        return bool(onOpenPractice_);
    // The goal is trimmed as createBody trims it; a goal of spaces would otherwise enable the
    // button and be sent empty.
    if (!hasRecord())
        return hasOwner() && consent_ && photo_.is_object() && !goal_.trimmed().isEmpty();
    return intake::canAnswer(record_, answers_);
}

// Only an unanswered "create" can be given up. Pending answers belong to a record that exists
// already, so no restart is offered for them.
bool CoachCheckInModel::offersRestart() const {
    return !message_.isEmpty() && textAt(pending_, "kind") == u"create";
}

QString CoachCheckInModel::progressText() const {
    return shownNumber(record_, "round") + " / " + shownNumber(record_, "totalRounds") + " · " +
           shownNumber(record_, "answeredCount") + " / " + shownNumber(record_, "totalQuestionCount");
}

// A missing count is 0 and a missing total 6; a total of 0 or less shows no progress rather than dividing by
// it.
double CoachCheckInModel::progress() const {
    const double answered = numberAt(record_, "answeredCount").value_or(0);
    const double total = numberAt(record_, "totalQuestionCount").value_or(6);
    if (!(total > 0))
        return 0;
    // 3 of 6 gives 0.5; a count above the total, such as 7 of 6, is held at 1.
    return std::clamp(answered / total, 0.0, 1.0);
}

// Does not test isCompleted(): the map has the same keys for any record, so the page must look at
// `completed` before it shows them.
QVariantMap CoachCheckInModel::result() const {
    const Json& analysis = objectAt(record_, "analysis");
    const Json& next = objectAt(analysis, "nextPractice");
    return {{"summary", textAt(analysis, "summary")},
            {"observations", textLines(listAt(analysis, "observations"))},
            {"practiceTitle", textAt(next, "title")},
            {"instructions", textLines(listAt(next, "instructions"))},
            {"limitations", textAt(analysis, "limitations")}};
}

} // namespace sv
