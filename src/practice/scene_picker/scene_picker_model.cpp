/*
 * Leads through three questions and then the choice of scene, look and framing, on a working copy
 * of the route's session. The constructor resumes where that session stopped; saveAnswer() stores
 * the draft after an answer, and begin() stores the completed session and hands it to the route's
 * onStart. A new answer reaches draft_ and answers_ only once its save has gone through, and
 * saving_ holds off further choices meanwhile. Cards, labels and canGoOn() are all worked out from
 * step_.
 */
#include "practice/scene_picker/scene_picker_model.h"

#include "cloud/coaching/learner_preferences.h"
#include "cloud/training.h"
#include "core/store/corvel_store.h"

namespace sv {
namespace {

// The step after the last question. answers_ and interestCheckIn() may be indexed with step_ only
// below it.
constexpr int sceneStep = 3;

QVariantList choiceRows(const std::array<SceneChoice, 3>& choices, const QString& current) {
    QVariantList rows;
    for (const SceneChoice& choice : choices)
        rows << QVariantMap{
            {"key", choice.key}, {"label", choice.label}, {"selected", current == choice.key}};
    return rows;
}

/// The number of an "interest-" id; 0 for any other.
qint64 idNumber(const Json& session) {
    const QString id = textAt(session, "id");
    // The prefix has nine characters, so "interest-1700" gives 1700. A rest that is not a number
    // gives 0 as well.
    return id.startsWith("interest-") ? id.mid(9).toLongLong() : 0;
}

// Tests keys that come from a stored session or from the page; callers leave their choice as it
// was when the key is unknown.
bool offers(const std::array<SceneChoice, 3>& choices, const QString& key) {
    return std::ranges::any_of(choices, [&](const SceneChoice& choice) { return key == choice.key; });
}

} // namespace

ScenePickerModel::ScenePickerModel(ScreenContext context, ScenePickerRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)), draft_(route_.session) {
    answers_ = restoredInterestAnswers(draft_);
    const auto unanswered = std::ranges::find_if(answers_, [](const auto& answer) { return !answer; });
    // The position of the first gap is the step: with only the first question answered it is 1,
    // and with no gap it is the scene step.
    step_ = unanswered == answers_.end() ? sceneStep : int(unanswered - answers_.begin());

    const Json& chosenId = valueAt(objectAt(draft_, "scene"), "id");
    // The scene is taken from the field's present list, not from the session. An id that is no
    // longer listed selects nothing, and canGoOn() then waits for a new choice; a session without
    // an id must not match either.
    for (const Json& scene : interestScenesOf(textAt(draft_, "field")))
        if (!chosenId.is_null() && scene["id"] == chosenId && !selectedScene_)
            selectedScene_ = scene;

    // The full framing for dance is only a default for a session without stored choices. Once
    // there are some, an unknown key falls back to "soft" or "half", for dance too.
    const Json& choices = valueAt(draft_, "creativeChoices");
    if (choices.is_object()) {
        if (offers(sceneLooks(), textAt(choices, "look")))
            look_ = textAt(choices, "look");
        if (offers(sceneFramings(), textAt(choices, "framing")))
            framing_ = textAt(choices, "framing");
    } else if (textAt(draft_, "field") == u"dance") {
        framing_ = "full";
    }
}

void ScenePickerModel::start() {
    if (!isAvailable())
        replacement_ = embed(ArchivedTrainingRoute{route_.session});
}

bool ScenePickerModel::isAvailable() const {
    return trainingAvailable(textAt(route_.session, "field"));
}

bool ScenePickerModel::isAnswered() const {
    return std::ranges::none_of(answers_, [](const auto& answer) { return !answer; });
}

QString ScenePickerModel::coachName() const {
    const Json& name = valueAt(route_.session, "coachName");
    return name.is_null() ? QString() : textForm(name);
}

QString ScenePickerModel::stepLine() const {
    // Fixed: the scene picker shows its texts as written
    if (step_ >= sceneStep)
        return "연습 예문 · 2개 중 하나";
    // Steps count from 0 but are shown from 1: the first question's line ends in "1 / 3".
    return textAt(interestCheckIn()[size_t(step_)], "topic") + " · " + QString::number(step_ + 1) + " / 3";
}

QString ScenePickerModel::question() const {
    // Fixed: the scene picker shows its texts as written
    if (step_ >= sceneStep)
        return "어느 장면부터 해볼까요?";
    return textAt(interestCheckIn()[size_t(step_)], "question");
}

QVariantList ScenePickerModel::cards() const {
    QVariantList cards;
    if (step_ < sceneStep) {
        const Json& asked = interestCheckIn()[size_t(step_)];
        int index = 0;
        for (const Json& option : asked["options"]) {
            cards << QVariantMap{{"key", "interest-" + textAt(asked, "id") + "-" + QString::number(index)},
                                 {"title", textAt(option, "label")},
                                 {"body", textAt(option, "example")},
                                 {"selected", answers_[step_] == index},
                                 {"index", index}};
            ++index;
        }
        return cards;
    }
    for (const Json& scene : interestScenesOf(textAt(draft_, "field"))) {
        const QString id = textAt(scene, "id");
        cards << QVariantMap{{"key", "example-" + id},
                             {"title", textAt(scene, "title")},
                             {"body", textAt(scene, "cue") + "\n\n" + textAt(scene, "challenge")},
                             {"selected", selectedScene_ && textAt(*selectedScene_, "id") == id},
                             {"id", id}};
    }
    return cards;
}

QStringList ScenePickerModel::chosenLines() const {
    QStringList lines;
    try {
        for (const Json& response : interestResponsesFor(answers_))
            lines << textAt(response, "topic") + " · " + textAt(response, "answer");
    } catch (const Failure&) {
        // Answers that no longer fit show nothing here; the main button says what to do.
    }
    return lines;
}

QVariantList ScenePickerModel::looks() const {
    return choiceRows(sceneLooks(), look_);
}

QVariantList ScenePickerModel::framings() const {
    return choiceRows(sceneFramings(), framing_);
}

QString ScenePickerModel::mainLabel() const {
    // Fixed: the scene picker shows its texts as written
    if (saving_)
        return "저장 중…";
    // Fixed: the scene picker shows its texts as written
    if (step_ >= sceneStep)
        return "이 예문으로 시작";
    // Fixed: the scene picker shows its texts as written
    return step_ == sceneStep - 1 ? "예문 고르기" : "다음";
}

bool ScenePickerModel::canGoOn() const {
    if (saving_)
        return false;
    if (step_ < sceneStep)
        return answers_[step_].has_value();
    // A question needs just its own answer, but the last step needs the whole set, because begin()
    // passes all answers on.
    return selectedScene_.has_value() && isAnswered();
}

// With the clock at 5000, a draft "interest-3000" gives 5000 and a draft "interest-7000" gives
// 7001.
qint64 ScenePickerModel::idTime() const {
    // A record that replaces the shown one never takes its id, however fast the member is.
    return std::max(clock().microsecondsSinceEpoch(), idNumber(draft_) + 1);
}

void ScenePickerModel::moveTo(int step) {
    // Clamping makes goBack() on the first question stay at 0.
    step_ = std::clamp(step, 0, sceneStep);
    errorText_.clear();
    emit changed();
}

void ScenePickerModel::setError(const QString& text) {
    errorText_ = text;
    emit changed();
}

void ScenePickerModel::chooseAnswer(int index) {
    if (!isAvailable() || saving_ || step_ >= sceneStep)
        return;
    launch(saveAnswer(index));
}

// Does not move to the next step; the member does that with the main button, and can change the
// answer until then.
Task<> ScenePickerModel::saveAnswer(int index) {
    saving_ = true;
    errorText_.clear();
    emit changed();
    // The change is made on a copy, so a failed save leaves the earlier answer selected and the
    // draft matching it.
    InterestAnswers next = answers_;
    next[step_] = index;
    std::optional<QString> failure;
    try {
        const Json record = interestDraftFor(draft_, next, idTime());
        co_await store().saveSession(record);
        if (isCurrent()) {
            draft_ = record;
            answers_ = next;
        }
    } catch (const Failure&) {
        // Fixed: the scene picker shows its texts as written
        failure = "답변을 저장하지 못했습니다. 다시 선택해 주세요.";
    }
    if (!isCurrent())
        co_return;
    saving_ = false;
    errorText_ = failure.value_or(QString());
    emit changed();
}

void ScenePickerModel::chooseScene(const QString& id) {
    if (saving_)
        return;
    // An id that is not in the list leaves the selection alone. The choice is held in memory until
    // begin() stores it.
    for (const Json& scene : interestScenesOf(textAt(draft_, "field")))
        if (textAt(scene, "id") == id)
            selectedScene_ = scene;
    errorText_.clear();
    emit changed();
}

void ScenePickerModel::chooseLook(const QString& key) {
    if (!saving_ && offers(sceneLooks(), key)) {
        look_ = key;
        emit changed();
    }
}

void ScenePickerModel::chooseFraming(const QString& key) {
    if (!saving_ && offers(sceneFramings(), key)) {
        framing_ = key;
        emit changed();
    }
}

void ScenePickerModel::goOn() {
    if (!canGoOn())
        return;
    if (step_ < sceneStep)
        moveTo(step_ + 1);
    else if (isAvailable())
        launch(begin());
}

// Needs a selected scene, which it dereferences unchecked: goOn() calls it only after canGoOn()
// has made sure of one.
Task<> ScenePickerModel::begin() {
    saving_ = true;
    errorText_.clear();
    emit changed();
    std::optional<Json> started;
    try {
        const Json context = coachLearnerContext(*store().data(), textAt(draft_, "field"));
        const Json record = completeInterestSceneSession(draft_, answers_, *selectedScene_, look_, framing_,
                                                         context, idTime());
        co_await store().saveSession(record);
        // Set after the save, so an empty value below means that the session was not stored.
        started = record;
    } catch (const Failure&) {
        // Shown below.
    }
    if (!isCurrent())
        co_return;
    saving_ = false;
    if (started) {
        // The saved record is the one to change from now on: choosing again after coming back makes a new
        // session beside it, so its takes and reviews stay with the scene that they were made for.
        draft_ = *started;
        emit changed();
        // The callback comes last, when saving_ and draft_ are settled, since what it opens is up
        // to the route.
        if (route_.onStart)
            route_.onStart(*started);
    } else {
        // Fixed: the scene picker shows its texts as written
        setError("선택을 저장하지 못했습니다. 다시 시도해 주세요.");
    }
}

} // namespace sv
