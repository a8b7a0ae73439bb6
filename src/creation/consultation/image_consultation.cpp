/*
 * Holds the questions, reads the stored answers back against them and joins the answers to the
 * member's wish. All three steps rely on one order: position 0 is the same question in the array,
 * in the stored list and in the sentence. The length limit applies to the joined text, not to the
 * wish alone.
 */
#include "creation/consultation/image_consultation.h"

#include "base/errors.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"

namespace sv {
namespace {

constexpr qsizetype longestWish = 240;

} // namespace

const std::array<ConsultationQuestion, 3>& imageConsultationQuestions() {
    // Fixed: the card shows its coaches, questions, answers and replies as written, in every language.
    static const std::array<ConsultationQuestion, 3> questions{{
        {"아린 베일 · 비주얼 디렉션",
         "어떤 화보 분위기에 마음이 끌리세요?",
         {"맑고 자연스럽게", "우아하고 영화처럼", "대담하고 선명하게"},
         "좋아요! 고른 분위기를 색감과 조명 방향에 담을게요.",
         "분위기"},
        {"소하 문 · 이야기와 표정",
         "사진 속에서 어떤 감정을 표현하고 싶으세요?",
         {"편안한 미소", "차분하고 깊은 눈빛", "당당하고 생기 있게"},
         "표정이 정해졌네요. 과장하지 않고 자연스럽게 표현하도록 전달할게요.",
         "표정"},
        {"리아 서 · 카메라와 포즈",
         "이번 작품은 어떤 시선으로 담아볼까요?",
         {"정면 클로즈업", "살짝 돌아선 45도", "정면 부감샷"},
         "구도까지 준비됐어요! 이제 코치가 선택한 사진과 답변을 함께 살펴볼 차례예요.",
         "구도"},
    }};
    return questions;
}

QStringList imageAnswers(const CorvelStore& store) {
    const Json stored = store.value(imageConsultationKey);
    QStringList answers;
    // Gives one entry per question whatever is stored, so callers can use a question's index on
    // the result.
    for (std::size_t index = 0; index < imageConsultationQuestions().size(); ++index) {
        QString answer;
        if (stored.is_array() && index < stored.size() && stored[index].is_string())
            answer = stored[index].get<QString>();
        // Answers are stored as the option's text, so rewording an option makes the answers saved
        // with the old words read as empty.
        answers << (imageConsultationQuestions()[index].options.contains(answer) ? answer : QString());
    }
    return answers;
}

QString consultationWish(const QStringList& answers, const QString& wish) {
    if (std::ranges::all_of(answers, &QString::isEmpty))
        return wish;
    // Fixed: the consultation sentence is sent to the service in Korean.
    const QString consultation = "화보 상담: 분위기 " + answers.value(0) + "; 표정 " + answers.value(1) +
                                 "; 구도 " + answers.value(2) +
                                 ". 자연스러운 피부 질감, 정교한 빛과 색, 완성도 있는 화보.";
    const QString result = wish.isEmpty() ? consultation : wish + '\n' + consultation;
    // Beside a consultation of 100 units the wish may have 240 - 1 - 100 = 139, since 139 + 1 +
    // 100 is exactly 240 and passes.
    if (result.size() <= longestWish)
        return result;
    // The longest wish that still fits beside the line break and the consultation.
    throw StateError(tr("상담 내용을 함께 보내려면 분위기 설명을 %1자 이내로 줄여 주세요.")
                         .arg(longestWish - 1 - consultation.size()));
}

QString consultationWish(const CorvelStore& store, const QString& wish) {
    return consultationWish(imageAnswers(store), wish);
}

} // namespace sv
