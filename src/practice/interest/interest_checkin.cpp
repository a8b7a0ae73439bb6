/*
 * Turns a member's three either-or answers into a session record and completes that record with a
 * practice scene. The questions, scenes, looks and framings are fixed tables; an answer is the
 * index of an option, and a record keeps both that index and the option's id. interestDraftFor
 * lays the profile and responses over a copy of the session, and completeInterestSceneSession
 * calls it before adding the scene choices. Both decide whether the record goes on under its id or
 * starts a new one that points back. No state is kept between calls besides the constant tables.
 */
#include "practice/interest/interest_checkin.h"

#include "base/errors.h"
#include "core/language/tr.h"

namespace sv {
namespace {

// The inner braces hold two bare strings rather than key-value pairs, so the JSON library makes
// "tags" an array of two.
Json option(const char* id, const char* label, const char* example, const char* tag1, const char* tag2) {
    return {{"id", id}, {"label", label}, {"example", example}, {"tags", {tag1, tag2}}};
}

Json question(const char* id, const char* topic, const char* text, Json first, Json second) {
    return {
        {"id", id}, {"topic", topic}, {"question", text}, {"options", {std::move(first), std::move(second)}}};
}

Json scene(const char* id, const char* field, const char* title, const char* reference, const char* challenge,
           const char* focus1, const char* focus2, const char* cue) {
    return {{"id", id},
            {"field", field},
            {"title", title},
            {"reference", reference},
            {"challenge", challenge},
            {"focus", {focus1, focus2}},
            {"cue", cue}};
}

const QString answersMessage = translatable("관심사 세 가지를 다시 선택해 주세요.");
const QString sceneMessage = translatable("연습 예문과 촬영 설정을 다시 확인해 주세요.");

// An id is only as unique as the caller's time: two records started with the same value would
// share one.
QString newId(qint64 nowMicroseconds) {
    return "interest-" + QString::number(nowMicroseconds);
}

bool hasKey(const std::array<SceneChoice, 3>& choices, const QString& key) {
    return std::ranges::any_of(choices, [&](const SceneChoice& choice) { return key == choice.key; });
}

/// Texts compared as the serialised JSON, so key order counts.
bool sameText(const Json& first, const Json& second) {
    return first.dump() == second.dump();
}

// Callers validate first, so index is 0 or 1; a negative one would become a huge size_t and at()
// would throw. The result refers into the static table and is not a copy.
const Json& optionOf(size_t question, int index) {
    return interestCheckIn().at(question)["options"].at(size_t(index));
}

} // namespace

// An option's position is the answer's index, and validateInterestAnswers accepts 0 and 1, so each
// question needs exactly two options. Ids and tags end up in the stored profile: changing one
// makes equal answers give a different profile text, and interestDraftFor would then take an older
// completed record as changed.
const Json& interestCheckIn() {
    // Fixed: the scene picker asks its questions and shows their answers as written, in every language.
    static const Json questions = {
        question("idol", "아이돌", "아이돌의 어떤 순간에 더 끌리세요?",
                 option("stage", "무대에 서는 순간", "춤이나 노래로 나만의 무대를 만들어보고 싶어요.",
                        "performance", "stage"),
                 option("camera", "카메라에 잡히는 순간", "표정과 포즈로 시선을 끄는 장면을 찍어보고 싶어요.",
                        "expression", "camera")),
        question("variety", "예능", "예능에 나온다면 어떤 장면을 해보고 싶으세요?",
                 option("talk", "토크·리액션", "재치 있는 한마디와 리액션으로 분위기를 살려보고 싶어요.",
                        "talk", "reaction"),
                 option("sketch", "상황극·챌린지", "짧은 상황극이나 챌린지로 색다른 모습을 보여주고 싶어요.",
                        "sketch", "challenge")),
        question("appearance", "외모·스타일", "내 모습을 새롭게 보여준다면, 먼저 시도하고 싶은 것은?",
                 option("beauty", "헤어·메이크업",
                        "헤어와 메이크업으로 나에게 어울리는 분위기를 찾아보고 싶어요.", "hair", "makeup"),
                 option("styling", "의상·포즈", "의상과 포즈를 바꿔 사진 속 내 매력을 찾아보고 싶어요.",
                        "outfit", "pose"))};
    return questions;
}

// QT_TR_NOOP marks a string for the translation tools and returns it unchanged, so the title and
// challenge in a template, and in a record that copies it, are the source text. The outer keys
// must equal the "field" inside their scenes, because completeInterestSceneSession looks scenes up
// by the one and compares the other.
const Json& interestSceneTemplates() {
    // Fixed: what is left unmarked, each scene's source, focus and line to perform, is kept as written.
    static const Json templates = {
        {"acting",
         {scene("acting-idol-intro", "acting", QT_TR_NOOP("한마디 자기소개"), "창작 자기소개 예문",
                QT_TR_NOOP("같은 한마디를 차분하게, 자신 있게 표현해보세요."), "시선", "대사 전달",
                "오늘은 제가 주인공이에요."),
          scene("acting-variety-reaction", "acting", QT_TR_NOOP("뜻밖의 한마디"), "창작 상황극 예문",
                QT_TR_NOOP("뜻밖의 말을 들은 순간, 잠깐의 쉼과 표정으로 반응해보세요."), "반응", "표정",
                "잠깐만요, 방금 그 말 진심이에요?")}},
        {"dance",
         {scene("dance-idol-entrance", "dance", QT_TR_NOOP("나만의 등장"), "창작 8카운트 예시",
                QT_TR_NOOP("카메라 앞에 등장해 한 번 멈추고, 나만의 포즈로 마무리하세요."), "동작 연결",
                "시선", "네 박 걸어오기 → 두 박 멈춤 → 두 박 포즈."),
          scene("dance-variety-switch", "dance", QT_TR_NOOP("표정 바꾸는 포인트"), "창작 포인트 동작 예시",
                QT_TR_NOOP("편한 동작 하나에 표정만 바꿔 두 가지 느낌을 보여주세요."), "표정", "동작 마무리",
                "작은 바운스 → 포인트 동작 → 카메라를 보고 표정 전환.")}},
        {"vocal",
         {scene("vocal-idol-line", "vocal", QT_TR_NOOP("내 목소리 한 구절"),
                "창작 연습 예문 · 멜로디는 편한 음역에서",
                QT_TR_NOOP("예문을 먼저 말한 뒤, 편한 음역의 짧은 멜로디로 불러보세요."), "가사 전달", "호흡",
                "오늘의 나를 천천히 보여줄게요."),
          scene("vocal-camera-message", "vocal", QT_TR_NOOP("카메라에 건네는 말"),
                "창작 연습 예문 · 멜로디는 편한 음역에서",
                QT_TR_NOOP("카메라를 향해 한마디를 건네듯, 구절 끝까지 자연스럽게 이어보세요."), "프레이징",
                "카메라 표현", "지금 이 순간, 내 목소리를 들어주세요.")}},
        {"rap",
         {scene("rap-idol-intro", "rap", QT_TR_NOOP("두 줄 자기소개"), "창작 랩 예문",
                QT_TR_NOOP("두 줄에서 강조할 단어를 하나씩 정하고, 편한 박자로 읽어보세요."), "발음", "강세",
                "처음 보는 나, 이름보다 장면으로 / 내 박자에 맞춰 오늘을 열어."),
          scene("rap-variety-switch", "rap", QT_TR_NOOP("한마디, 두 가지 흐름"), "창작 랩 예문",
                QT_TR_NOOP("같은 문장을 쉼이나 강세 하나만 바꿔 두 번 표현해보세요."), "플로", "쉼",
                "잠깐, 내 차례야 / 지금부터 내 리듬이야.")}},
        {"trot",
         {scene("trot-idol-story", "trot", QT_TR_NOOP("한 소절의 이야기"),
                "창작 연습 예문 · 멜로디는 편한 음역에서",
                QT_TR_NOOP("예문을 말하듯 읽고, 전하고 싶은 단어 하나를 골라 노래해보세요."), "가사 전달",
                "강조", "오늘도 내 마음은 당신께 갑니다."),
          scene("trot-camera-greeting", "trot", QT_TR_NOOP("관객에게 첫인사"),
                "창작 연습 예문 · 멜로디는 편한 음역에서",
                QT_TR_NOOP("듣는 사람에게 인사하듯, 한 소절과 마지막 시선을 함께 담아보세요."), "시선",
                "프레이징", "반가운 마음을 한 소절에 담아요.")}}};
    return templates;
}

const Json& interestScenesOf(const QString& field) {
    return listAt(interestSceneTemplates(), field.toStdString());
}

// Records store the key and not the label, so a renamed key would make the look of an earlier
// record count as changed.
const std::array<SceneChoice, 3>& sceneLooks() {
    // Fixed: the scene picker shows its choices as written.
    static const std::array<SceneChoice, 3> looks{
        {{"soft", "자연스럽게"}, {"chic", "차분하게"}, {"bold", "선명하게"}}};
    return looks;
}

const std::array<SceneChoice, 3>& sceneFramings() {
    // Fixed: the scene picker shows its choices as written.
    static const std::array<SceneChoice, 3> framings{
        {{"face", "얼굴 중심"}, {"half", "상반신"}, {"full", "전신"}}};
    return framings;
}

// With complete false a gap is allowed: {0, nothing, 1} passes, and throws once complete is true.
// {0, 2, 1} and a list of two answers throw either way.
void validateInterestAnswers(const InterestAnswers& answers, bool complete) {
    const size_t questions = interestCheckIn().size();
    const bool valid =
        size_t(answers.size()) == questions && std::ranges::all_of(answers, [&](const auto& answer) {
            return answer ? (*answer == 0 || *answer == 1) : !complete;
        });
    if (!valid)
        throw FormatError(answersMessage);
}

// Validates first, so the lookups below stay in range. Unanswered questions leave no trace, and
// tags follow in question order: {0, nothing, 1} gives choices idol "stage" and appearance
// "styling", with tags performance, stage, outfit, pose.
Json interestProfileFor(const InterestAnswers& answers) {
    validateInterestAnswers(answers);
    Json choices = Json::object();
    Json tags = Json::array();
    for (size_t index = 0; index < interestCheckIn().size(); ++index) {
        if (!answers[qsizetype(index)])
            continue;
        const Json& chosen = optionOf(index, *answers[qsizetype(index)]);
        choices[interestCheckIn()[index]["id"].get<std::string>()] = chosen["id"];
        for (const Json& tag : chosen["tags"])
            tags.push_back(tag);
    }
    return {
        {"version", interestCheckInVersion}, {"source", "self_report"}, {"choices", choices}, {"tags", tags}};
}

// The question and example are copied in as text, so a saved response keeps the wording it was
// answered with even if the table changes later.
Json interestResponsesFor(const InterestAnswers& answers) {
    validateInterestAnswers(answers);
    Json responses = Json::array();
    for (size_t index = 0; index < interestCheckIn().size(); ++index) {
        if (!answers[qsizetype(index)])
            continue;
        const Json& asked = interestCheckIn()[index];
        const Json& chosen = optionOf(index, *answers[qsizetype(index)]);
        responses.push_back({{"questionId", asked["id"]},
                             {"topic", asked["topic"]},
                             {"question", asked["question"]},
                             {"optionId", chosen["id"]},
                             {"answer", chosen["example"]}});
    }
    return responses;
}

// Works from the option ids in the profile, not from the indexes in "answers", so it does not
// depend on the order in which the options stood when the record was saved.
InterestAnswers restoredInterestAnswers(const Json& session) {
    InterestAnswers answers(qsizetype(interestCheckIn().size()));
    const Json& profile = valueAt(session, "interestProfile");
    if (!profile.is_object() || valueAt(profile, "version") != interestCheckInVersion ||
        valueAt(profile, "source") != "self_report" || !valueAt(profile, "choices").is_object())
        return answers;
    const Json& choices = profile["choices"];
    for (size_t index = 0; index < interestCheckIn().size(); ++index) {
        const Json& chosen = valueAt(choices, interestCheckIn()[index]["id"].get<std::string>());
        const Json& options = interestCheckIn()[index]["options"];
        // An id that matches no option leaves that answer empty. A profile with only idol "camera"
        // gives {1, nothing, nothing}.
        for (size_t entry = 0; entry < options.size(); ++entry)
            if (chosen.is_string() && chosen == options[entry]["id"])
                answers[qsizetype(index)] = int(entry);
    }
    return answers;
}

// Gaps stay as nulls so that positions still match the questions: {0, nothing, 1} becomes [0,
// null, 1].
Json interestAnswersJson(const InterestAnswers& answers) {
    Json list = Json::array();
    for (const auto& answer : answers)
        list.push_back(answer ? Json(*answer) : Json(nullptr));
    return list;
}

// Building the profile comes first because it validates: bad answers throw before anything else is
// worked out.
Json interestDraftFor(const Json& session, const InterestAnswers& answers, qint64 nowMicroseconds) {
    const Json profile = interestProfileFor(answers);
    // The version is part of the compared text, so a profile of another version differs even when
    // its choices are the same.
    const bool sameProfile = sameText(valueAt(session, "interestProfile"), profile);
    const Json& version = valueAt(session, "intakeVersion");
    const Json& earlier = valueAt(session, "answers");
    // Equal answers never start a new record. Changed ones do if the record was completed or
    // belongs to another check-in; without a version, that is judged by a non-empty "answers"
    // list, so a session holding just an id goes on under it. An unfinished record of this version
    // is changed in place.
    const bool startsNew = !sameProfile && (isTrueAt(session, "complete") ||
                                            (!version.is_null() && version != interestCheckInVersion) ||
                                            (version.is_null() && earlier.is_array() && !earlier.empty()));

    // Keys that are not written below, such as "field" or "scene", carry over from the session,
    // even into a new record. A session that is no object counts as empty.
    Json record = session.is_object() ? session : Json::object();
    // Read from the session and not from record, so it still holds the old id after record["id"]
    // has been replaced.
    const Json& id = valueAt(session, "id");
    record["id"] = startsNew || id.is_null() ? Json(newId(nowMicroseconds)) : id;
    if (startsNew && !id.is_null())
        record["previousSessionId"] = id;
    record["intakeVersion"] = interestCheckInVersion;
    record["interestProfile"] = profile;
    record["answers"] = interestAnswersJson(answers);
    record["responses"] = interestResponsesFor(answers);
    // Giving the same answers again keeps a finished record finished; a changed answer makes it
    // unfinished.
    record["complete"] = sameProfile && isTrueAt(session, "complete");
    return record;
}

Json completeInterestSceneSession(const Json& session, const InterestAnswers& answers, const Json& scene,
                                  const QString& look, const QString& framing, const Json& learnerContext,
                                  qint64 nowMicroseconds) {
    // All three answers are required here, while interestDraftFor alone would accept gaps.
    validateInterestAnswers(answers, true);
    const QString field = textAt(session, "field");
    const Json& templates = interestScenesOf(field);
    // The scene passed in serves only to name a template by its id, within the session's own
    // field. An id from another field is not found.
    const auto found = std::ranges::find_if(
        templates, [&](const Json& entry) { return valueAt(entry, "id") == valueAt(scene, "id"); });
    if (found == templates.end() || valueAt(scene, "field") != valueAt(session, "field") ||
        !hasKey(sceneLooks(), look) || !hasKey(sceneFramings(), framing))
        throw FormatError(sceneMessage);
    // The built-in template goes into the record, so texts altered in the passed scene have no
    // effect.
    const Json& chosen = *found;

    const Json draft = interestDraftFor(session, answers, nowMicroseconds);
    const Json& choices = valueAt(session, "creativeChoices");
    // The scene is compared by id alone. The is_object test has to come before session["scene"],
    // since reading a missing key of a const JSON value with [] is undefined.
    const bool unchanged = valueAt(session, "scene").is_object() &&
                           valueAt(session["scene"], "id") == chosen["id"] && choices.is_object() &&
                           valueAt(choices, "look") == look.toStdString() &&
                           valueAt(choices, "framing") == framing.toStdString() &&
                           sameText(valueAt(session, "learnerContext"), learnerContext);
    const Json& id = valueAt(session, "id");
    // Comparing the ids shows whether interestDraftFor has already started a new record because of
    // changed answers; a second start would be redundant. If a completed "interest-5" keeps its
    // answers but goes from "soft" to "bold", the draft still has "interest-5", so the new id is
    // given here and "previousSessionId" becomes "interest-5".
    const bool startsNew = isTrueAt(session, "complete") && !unchanged && draft["id"] == id;

    Json record = draft;
    if (startsNew) {
        record["id"] = newId(nowMicroseconds);
        if (!id.is_null())
            record["previousSessionId"] = id;
    }
    record["scene"] = chosen;
    record["creativeChoices"] = {{"look", look}, {"framing", framing}};
    record["learnerContext"] = learnerContext;
    record["complete"] = true;
    // The draft copied this key along with the rest of the session, so it has to be removed
    // explicitly. Erasing an absent key does nothing.
    record.erase("productionDirection");
    return record;
}

} // namespace sv
