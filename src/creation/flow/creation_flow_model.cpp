/*
 * Runs the wizard's page: it loads the draft of the current owner and works out titles, guides,
 * notes and choices from the draft's stage and answers. Most edits are launched through `run`,
 * which lets one action in at a time and turns failures into a message; the action changes the
 * draft in memory and `save` then writes it to the store. `start` has to come first, since it
 * fixes the owner and the key on which `save` and the account checks rely.
 */
#include "creation/flow/creation_flow_model.h"

#include "cloud/api/cloud_failure.h"
#include "cloud/catalogs/coach_roster.h"
#include "cloud/catalogs/main_styles.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/content/published_content.h"
#include "core/auth/sign_in_state.h"
#include "core/language/app_language.h"
#include "core/store/corvel_store.h"
#include "creation/first_image/first_image.h"
#include "creation/flow/coach_choice_model.h"
#include "creation/flow/creation_handoff.h"
#include "creation/flow/taste_gate.h"
#include "routes/practice_routes.h"

namespace sv {
namespace {

// One object in the store under this key holds the drafts, each under its own `creationDraftKey`.
constexpr auto draftsKey = "creationFlowDrafts";
// `QT_TR_NOOP` only marks the text for translation and returns it unchanged; `run` has it
// translated when it is shown.
const char* const generalFailure =
    QT_TR_NOOP("저장 또는 연결에 실패했습니다. 선택 내용은 유지됩니다. 다시 시도해 주세요.");

// The way back is photo or prepare, styles, advice, coach, taste. An unknown stage also leads to
// taste.
QString previousStage(const QString& stage) {
    if (stage == u"coach")
        return "taste";
    if (stage == u"advice")
        return "coach";
    if (stage == u"styles")
        return "advice";
    return stage == u"photo" || stage == u"prepare" ? "styles" : "taste";
}

QVariantMap guide(const char* key, bool partner, const char* korean, const char* english) {
    return {{"pageKey", key}, {"partner", partner}, {"korean", korean}, {"english", english}};
}

} // namespace

// The empty draft is only a placeholder until `start` loads the real one.
CreationFlowModel::CreationFlowModel(ScreenContext context, CreationFlowRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)), draft_(Json::object()) {}

void CreationFlowModel::start() {
    // The order matters: the key contains the owner, and the lookup needs both. The owner stays
    // fixed for the life of the page.
    owner_ = isMember() ? memberId() : "guest";
    key_ = creationDraftKey(route_.entryCoach, route_.templateId, owner_);
    draft_ = loadCreationDraft(store().value(draftsKey), key_, owner_, route_.entryCoach, route_.templateId);
    follow(service<SignInState>(), &SignInState::changed);
    follow(service<PublishedContent>(), &PublishedContent::changed);
    // The embedded button reports a changed selection, which `importSelection` then brings into
    // this draft.
    selectionButton_ =
        embed(ReferenceSelectionRoute{.pcLayout = false, .onChanged = [this] { importSelection(); }});
}

bool CreationFlowModel::sameOwner() const {
    const QString current = service<SignInState>().memberId();
    // An empty member id stands for "guest", as in `start`. A guest who signs in therefore no
    // longer matches, and the page stops saving into the guest's draft.
    return (current.isEmpty() ? QStringLiteral("guest") : current) == owner_;
}

QString CreationFlowModel::title() const {
    const QString now = stage();
    if (now == u"preview")
        return tr("나의 이미지 만들기");
    if (now == u"taste")
        return tr("취향 고르기");
    if (now == u"coach")
        return tr("코치와 스타일");
    // The advice stage keeps the title of the stages that follow it.
    return now == u"styles" ? tr("스타일 고르기") : tr("내 사진과 제작 준비");
}

QString CreationFlowModel::shortTitle() const {
    const QString now = stage();
    if (now == u"preview")
        return tr("제작");
    if (now == u"taste")
        return tr("취향");
    if (now == u"coach")
        return tr("코치");
    return now == u"styles" ? tr("스타일") : tr("사진");
}

void CreationFlowModel::setConsent(bool consent) {
    if (busy_ || consent == consent_)
        return;
    // Held by the page and not written into the draft, so it is not restored with a stored draft.
    consent_ = consent;
    redraw();
}

QStringList CreationFlowModel::problems() const {
    QStringList lines;
    if (!error_.isEmpty())
        lines << error_;
    // Tied to the file it was raised for: once another photo is chosen the paths differ and the
    // notice goes away by itself.
    if (!missingNotice_.isEmpty() && missingFor_ == photoPath())
        lines << missingNotice_;
    return lines;
}

QVariant CreationFlowModel::pageGuide() const {
    const QString now = stage();
    if (now == u"taste")
        return guide(
            "creative-taste", false,
            "원하는 분위기의 사진을 누르면 선택 표시가 생겨요. 만들 결과도 고른 뒤 아래 ‘추천 코치 확인’으로 "
            "넘어가세요.",
            "Tap a mood photo to select it. Choose an outcome if prompted, then continue to the "
            "recommended coach.");
    if (now == u"coach")
        return guide(
            "creative-coach", true,
            "코치 소개를 확인하세요. 다른 코치를 고를 수도 있어요. 선택을 마치면 ‘이 코치에게 조언 받기’를 "
            "누르세요.",
            "Meet your recommended coach or choose another. Continue with the advice button when you "
            "are ready.");
    if (now == u"advice")
        return guide(
            "creative-advice", false,
            "취향에 맞는 제안을 읽어보세요. 직접 결정하려면 ‘스타일 직접 고르기’에서 템플릿을 비교할 수 "
            "있어요.",
            "Review the suggestions. To choose for yourself, open the style picker and compare the "
            "templates.");
    if (now == u"styles")
        return guide(
            "creative-styles", false,
            "스타일 이름 하나를 눌러주세요. 다음 화면에서 고른 스타일을 확인하고 내 사진을 준비해요.",
            "Tap a style name. You can review the selected style and prepare your own photo on the next "
            "screen.");
    // The preview stage ends here with an empty map, which means no guide.
    if (now != u"photo" && now != u"prepare")
        return QVariantMap();
    // Asked before the photo, because training can go on without one and needs no upload advice.
    if (isTraining())
        return guide(
            "creative-training", true,
            "코칭을 선택하셨네요. 내 사진 없이도 아래 ‘선택 코치와 훈련 시작’으로 이동할 수 있어요.",
            "You chose coaching. Continue with the selected coach using the training button below, even "
            "without a photo.");
    if (!photoPath().isEmpty())
        return guide(
            "creative-photo", true,
            "사진과 스타일을 확인하세요. 아래 제작 준비 버튼을 누르면 선택한 결과에 맞는 작업실이 열려요.",
            "Check your photo and style, then open the preparation button below for your chosen result.");
    return guide(
        "creative-photo", true,
        "사진 전송 안내를 읽어주세요. 내 사진을 사용하려면 직접 동의한 뒤 ‘사진 올리기’에서 고르세요.",
        "Read the photo upload notice. If you choose to share your photo, give consent and select Upload "
        "photo.");
}

QStringList CreationFlowModel::notes() const {
    const QString now = stage();
    QStringList lines;
    if (now == u"taste" && !isMember())
        lines << translatable("내 사진 업로드는 로그인 후 이어갈 수 있어요.");
    // Read from the style preferences in the store, not from the draft: the tastes chosen there
    // are separate from the examples picked here.
    if (now == u"taste" && isTrueAt(store().value(stylePreferencesKey), "completed"))
        lines << translatable(
            "처음 고른 취향은 저장되어 있어요. 아래 예시는 추가로 골라도 되고 건너뛰어도 돼요.");
    if (now == u"advice")
        lines << translatable("선택한 취향을 바탕으로 한 조언이에요. 사진 분석 결과는 아니에요.");
    if (now == u"photo" || now == u"prepare") {
        lines << translatable("다음 제작 화면에서 이용 조건과 비용을 확인해 주세요.");
        if (!draft_.text("sourceImageId").isEmpty())
            lines << translatable("사진을 올렸어요. 아직 제작을 시작하지 않았어요.");
    }
    return lines;
}

QVariantList CreationFlowModel::tasteExamples() const {
    const Json& picked = listAt(draft_.record(), "tasteImages");
    QVariantList rows;
    for (const Json& example : filteredTasteExamples(tasteFilter(), picked)) {
        // Matched by id alone, so an entry counts as picked even when its other fields differ from
        // the catalog's.
        const bool chosen = std::ranges::any_of(
            picked, [&](const Json& image) { return valueAt(image, "id") == example["id"]; });
        rows.append(QVariantMap{{"id", textAt(example, "id")},
                                {"label", textAt(example, "label")},
                                {"asset", textAt(example, "asset")},
                                {"picked", chosen}});
    }
    return rows;
}

QVariantMap CreationFlowModel::coach() const {
    return coachCard(draft_.effectiveCoach());
}

QString CreationFlowModel::coachNote() const {
    // The explicit mark decides, not the mere presence of "coachId", since `chooseNow` also stores
    // a coach that the member did not pick.
    if (isTrueAt(draft_.record(), "coachExplicit"))
        return tr("직접 선택한 코치를 유지합니다.");
    return outcome() == u"teaser" ? tr("무대 동작과 퍼포먼스 분야에 맞는 코치입니다.")
                                  : tr("카메라 표현과 스타일 분야에 맞는 코치입니다.");
}

QVariantList CreationFlowModel::styles() const {
    QVariantList rows;
    for (const MainStyle& style : mainStyles())
        rows.append(QVariantMap{{"id", style.id},
                                {"title", style.title(service<PublishedContent>())},
                                {"poster", style.poster(service<PublishedContent>())}});
    return rows;
}

QString CreationFlowModel::styleTitle() const {
    const auto style = mainStyle(draft_.text("templateId"));
    return style ? style->title(service<PublishedContent>()) : tr("스타일 고르기");
}

QString CreationFlowModel::stylePoster() const {
    const auto style = mainStyle(draft_.text("templateId"));
    return style ? style->poster(service<PublishedContent>()) : QString();
}

QString CreationFlowModel::destinationLabel() const {
    if (outcome() == u"makeup")
        return tr("같은 사진으로 메이크업 준비");
    return outcome() == u"teaser" ? tr("선택한 영상 제작 준비") : tr("선택한 화보 제작 준비");
}

// Guards the page's actions: a second one that arrives while the first is waiting is dropped, not
// queued. `action` is taken by value, so the coroutine's frame keeps the lambda and its captured
// values alive across each wait. Failures end here as `error_`, so a caller that awaits `run` goes
// on after a failed action too.
Task<> CreationFlowModel::run(std::function<Task<>()> action) {
    if (busy_)
        co_return;
    busy_ = true;
    // Starting a new action clears the message of the last one.
    error_.clear();
    redraw();
    try {
        co_await action();
    } catch (const CloudFailure& failure) {
        error_ = failure.message();
    } catch (const std::exception&) {
        error_ = translatable(generalFailure);
    }
    // The page may have been closed while the action waited; there is then nothing left to redraw.
    if (isClosed())
        co_return;
    busy_ = false;
    redraw();
}

// Writes the whole record, so it also carries keys that were set without a save of their own, such
// as the taste scroll. Throws when the account has changed; callers leave that to `run` or catch
// it themselves.
Task<> CreationFlowModel::save() {
    if (!sameOwner())
        throw StateError(translatable("계정이 변경되었습니다. 현재 계정에서 다시 열어 주세요."));
    // A snapshot, because `editRequest` may change the draft while the store is still writing.
    const Json record = draft_.record();
    const std::string key = key_.toStdString();
    // An unchanged record causes no write, so callers may save without checking first.
    if (encodeJson(valueAt(store().value(draftsKey), key)) == encodeJson(record))
        co_return;
    co_await store().change([&](Json& state) {
        // Read from the state being changed and not from an earlier copy, so drafts under other
        // keys are kept.
        Json drafts = objectAt(state, draftsKey);
        drafts[key] = record;
        state[draftsKey] = std::move(drafts);
    });
}

// The 200 ms save of a typed request, and the save after an import: dropped when another action runs.
Task<> CreationFlowModel::saveQuietly() {
    // When `run` is busy this save is dropped, but the text is already in the draft and goes out
    // with the next save.
    if (isCurrent() && sameOwner())
        co_await run([this] { return save(); });
}

void CreationFlowModel::choose(const QString& key, const QString& value) {
    launch(run([this, key, value] { return chooseNow(key, value); }));
}

// The arguments are taken by value because the coroutine outlives the call that started it.
Task<> CreationFlowModel::chooseNow(QString key, QString value) {
    draft_.change(key.toStdString(), value);
    // While the member has not picked a coach, the coach follows the outcome: "teaser" stores
    // "coach_d02", "profile" stores "coach_c01". `set` is enough, as the changed outcome has
    // already raised the revision.
    if (key == u"outcome" && !isTrueAt(draft_.record(), "coachExplicit"))
        draft_.set("coachId", preferenceCoach(value));
    co_await save();
}

void CreationFlowModel::chooseFilter(const QString& category) {
    launch(run([this, category] { return setFilterNow(category); }));
}

Task<> CreationFlowModel::setFilterNow(QString category) {
    // The filter only affects which examples are listed; as it is no input, a quote or advice
    // already received stays valid.
    draft_.set("tasteFilter", category);
    co_await save();
}

void CreationFlowModel::toggleExample(const QString& id) {
    const Json& examples = sv::tasteExamples();
    const auto example =
        std::ranges::find_if(examples, [&](const Json& each) { return textAt(each, "id") == id; });
    // An id that is not in the catalog is ignored.
    if (example == examples.end())
        return;
    // The new list is worked out before the launch but applied inside `run`, so a tap during
    // another action changes nothing.
    const Json images = toggledTasteImages(listAt(draft_.record(), "tasteImages"), *example);
    launch(run([this, images] { return changeTasteImages(images); }));
}

void CreationFlowModel::clearExamples() {
    launch(run([this] { return changeTasteImages(Json::array()); }));
}

Task<> CreationFlowModel::changeTasteImages(Json images) {
    draft_.change("tasteImages", images);
    co_await save();
}

void CreationFlowModel::editRequest(const QString& text) {
    // Cut to 500 UTF-16 units and put into the draft at once, even while an action is running;
    // only the save waits.
    draft_.change("personalRequest", text.left(500));
    // Each edit replaces the timer held here.
    requestSave_ = after(std::chrono::milliseconds(200), [this] { launch(saveQuietly()); });
    redraw();
}

void CreationFlowModel::rememberTasteScroll(double offset) {
    // Kept in memory without a save of its own. At other stages the offset belongs to a different
    // list and would overwrite the one to return to.
    if (stage() == u"taste")
        draft_.set("tasteScroll", offset);
}

void CreationFlowModel::importSelection() {
    const auto images = importedTasteImages(store().value(stylePreferencesKey));
    // With nothing to import, the examples already picked stay and only the page is redrawn.
    if (images) {
        // Importing the same images again raises no revision, and the save that follows then finds
        // nothing new to write.
        draft_.change("tasteImages", *images);
        launch(saveQuietly());
    }
    redraw();
}

void CreationFlowModel::move(const QString& stage) {
    launch(run([this, stage] { return moveNow(stage); }));
}

// The new stage is shown only once it is stored; a failed save throws to `run` before `showStage`
// is reached.
Task<> CreationFlowModel::moveNow(QString stage) {
    draft_.set("stage", stage);
    co_await save();
    // The page can be closed while the save is under way.
    if (!isClosed())
        showStage();
}

// Gives the embedded advice page, made on first demand and kept for as long as its key stays the
// same. There is none for guests, outside the advice stage or when the coach has no profile.
ScreenModel* CreationFlowModel::advice() {
    if (stage() != u"advice" || !isMember() || isClosed())
        return nullptr;
    const auto profile = r64CoachProfile(draft_.effectiveCoach());
    if (!profile)
        return nullptr;
    if (advice_ && adviceFor_ == adviceKey())
        return advice_;
    // The outdated page is released before its pointer is overwritten; otherwise it would stay
    // embedded beside the new one.
    if (advice_)
        unembed(advice_);
    // Set before embedding, because the route below carries it as its key.
    adviceFor_ = adviceKey();
    advice_ = embed(SurveyCoachingRoute{.survey = creationSurvey(draft_, *profile),
                                        .onSelectStyle = [this](const QString& id) { selectStyle(id); },
                                        .key = adviceFor_});
    return advice_;
}

QVariantList CreationFlowModel::firstImageSamples() const {
    return firstImageSampleRows();
}

QStringList CreationFlowModel::tasteCategories() const {
    return sv::tasteCategories();
}

QVariantList CreationFlowModel::choices(const QString& key) const {
    // A key other than "mood" gets the outcome values.
    const QStringList values = key == u"mood" ? QStringList{"fresh", "chic", "natural"}
                                              : QStringList{"profile", "makeup", "teaser", "training"};
    QVariantList rows;
    for (const QString& value : values) {
        rows.append(QVariantMap{{"value", value},
                                {"label", key == u"mood" ? moodLabel(value) : outcomeLabel(value)},
                                {"image", optionImage(key, value)}});
    }
    return rows;
}

// True lets the page itself be left, which happens only from the first stages. Elsewhere the
// answer is false and the wizard steps back by one stage: from "advice" it moves to "coach".
bool CreationFlowModel::mayGoBack() {
    const QString now = stage();
    if (now == u"taste" || now == u"preview")
        return true;
    // During an action the step back is swallowed, so the stage does not change under it.
    if (!busy_)
        move(previousStage(now));
    return false;
}

void CreationFlowModel::sourceMissing() {
    const QString file = photoPath();
    // Reports about the same file count once, which avoids a redraw for each repeated report.
    if (isClosed() || file.isEmpty() || missingFor_ == file)
        return;
    missingFor_ = file;
    missingNotice_ = translatable("보관 사진을 다시 선택해 주세요.");
    redraw();
}

} // namespace sv
