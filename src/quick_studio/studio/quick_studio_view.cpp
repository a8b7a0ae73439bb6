// What the screen shows of the engine's state, and the choices that it changes.
#include "cloud/api/ids.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/content/published_content.h"
#include "core/store/corvel_store.h"
#include "quick_studio/engine/film_templates.h"
#include "quick_studio/engine/quick_project.h"
#include "quick_studio/studio/quick_studio_model.h"
#include "ui/guides/guide_character.h"

namespace sv {
namespace {

// The literals are UTF-8, so they go through `fromUtf8`. Both languages leave together in one map,
// which keeps the language choice out of `pageGuide`.
QVariantMap guideOf(int speaker, const char* korean, const char* english) {
    return {
        {"speaker", speaker}, {"korean", QString::fromUtf8(korean)}, {"english", QString::fromUtf8(english)}};
}

} // namespace

// Derived from the snapshot on each call and returned by value. `active`, `inReview` and `failed`
// are built on it, so they follow a new snapshot without any cache to refresh.
std::vector<Json> QuickStudioModel::operations() const {
    return quick::operationsOf(snapshot_);
}
std::optional<Json> QuickStudioModel::active() const {
    return quick::activeOperation(operations());
}
std::optional<Json> QuickStudioModel::inReview() const {
    return quick::reviewOperation(operations());
}
std::optional<Json> QuickStudioModel::failed() const {
    return quick::failedOperation(operations());
}

// An empty id and an id whose file is not in `files_` both give an empty path, so callers test for
// a missing file with `isEmpty`.
QString QuickStudioModel::fileOf(const QString& assetId) const {
    return assetId.isEmpty() ? QString() : files_.value(assetId);
}

bool QuickStudioModel::isCandidateAsset(const QString& assetId) const {
    const auto all = operations();
    return std::ranges::any_of(all, [&](const Json& operation) {
        return textAt(operation, "kind") == "candidate" && textAt(operation, "assetId") == assetId;
    });
}

// Picks the picture to show by precedence: the candidate under review, then the selected image,
// then the last candidate in the list. Video-only work has no still to show and gives an empty id.
QString QuickStudioModel::shownResult() const {
    if (videoOnly_)
        return {};
    // A review of any other kind, such as a film, falls through to the selected image.
    if (const auto review = inReview(); review && textAt(*review, "kind") == "candidate")
        return textAt(*review, "assetId");
    if (!selectedImage().isEmpty())
        return selectedImage();
    // The loop runs to the end, so a later candidate replaces an earlier one: with A and then B, B
    // is shown. Candidates whose asset id is not a service id are passed over, so they cannot
    // blank an earlier result.
    QString last;
    for (const Json& operation : operations()) {
        if (textAt(operation, "kind") == "candidate" && isServiceId(textAt(operation, "assetId")))
            last = textAt(operation, "assetId");
    }
    return last;
}

// A creation request counts as pending while its record is an object; null means there is none.
// `setWish` and `setVideoOnly` refuse changes during that time.
bool QuickStudioModel::hasPendingCreate() const {
    return saved()["pendingCreate"].is_object();
}

// Without an entry in the route there is no wish to begin with. Otherwise both the saved style
// wish and the route's own wish go into the result.
QString QuickStudioModel::selectedWish() const {
    return route_.entryId.isEmpty() ? QString()
                                    : quick::initialDetailWish(savedStyleWish(store()), route_.wish);
}

QString QuickStudioModel::eyebrow() const {
    if (!hasProject())
        return quickEnabled() ? "01 / MAKE UP" : "YOUR NEXT SCENE";
    return selectedImage().isEmpty() ? "MY FIRST LOOK" : "02 / FILM";
}

// Makes the same tests as `eyebrow`, in the same order, so the small line and the title change
// stage together.
QString QuickStudioModel::headline() const {
    // Fixed: the studio title is shown as written
    if (!hasProject())
        return quickEnabled() ? "나의 분위기를\n한 장에." : "사진 한 장으로,\n새로운 나를.";
    // Fixed: the studio title is shown as written
    return selectedImage().isEmpty() ? "사진 속 나의 룩" : "이 룩으로,\n나의 콘셉트 필름.";
}

// The first case that fits wins, so the order matters: each later case relies on the earlier ones
// having failed. An empty map means that there is no guide to show.
QVariantMap QuickStudioModel::pageGuide() const {
    // The status lines say what the page has to say in its place.
    if (announce())
        return {};
    constexpr int vevu = CorvelGuideSpeaker::Vevu;
    constexpr int partner = CorvelGuideSpeaker::Partner;
    if (!hasProject()) {
        // Comes before the setup steps: a member whose request is already sent is led back to it
        // rather than asked for a photo again.
        if (hasPendingCreate())
            return guideOf(partner, "아래 ‘접수한 제작 연결’로 이전 요청의 상태를 확인하세요.",
                           "Use the bottom button to check the request you already sent.");
        if (photo_.isEmpty())
            return guideOf(
                vevu,
                "아래 ‘내 사진 선택’에서 사진 한 장을 고르세요. 그런 다음 만들고 싶은 분위기를 고를 수 "
                "있어요.",
                "Tap Select my photo below and choose one portrait. Next you can choose the mood you want.");
        if (videoOnly_ && !quick::singleFilmReady(capabilities_))
            return guideOf(partner,
                           "사진으로 만드는 영상의 연결을 확인하고 있어요. 이미지부터 만들고 싶으면 ‘이미지 "
                           "먼저 만들기’를 선택하세요.",
                           "Video from a photo is currently unavailable. Choose Image first if you would "
                           "like to make a still instead.");
        // `dropBrief` sets the brief to null, so changing the mood, the wish or the mode brings
        // the guide back to this step from the consent step below.
        if (!brief_.is_object())
            return guideOf(vevu,
                           "ROSE·NUDE·CHIC 중 마음에 드는 룩을 골라 보세요. 사진 또는 영상 중 원하는 제작 "
                           "방식을 선택하고 아래 버튼으로 안내를 여세요.",
                           "Choose a look: ROSE, NUDE or CHIC. Pick whether to create an image first or go "
                           "straight to video, then use the bottom button to review the details.");
        return guideOf(partner,
                       "사진 사용 권한과 제작 방식을 읽고 결정하세요. 준비가 되면 아래 제작 버튼으로 지금 "
                       "선택한 이미지나 영상을 요청할 수 있어요.",
                       "Review photo permissions and the creation terms. When ready, use the bottom creation "
                       "button to request the image or video you selected.");
    }
    if (!connected_)
        return guideOf(
            partner, "아래 버튼으로 기존 작업을 다시 연결하세요. 저장한 사진은 ‘내 결과’에서 열 수 있어요.",
            "Reconnect the existing job with the bottom button. Open My results to see photos you saved.");
    if (const auto review = inReview()) {
        // The review exists but its file is not here yet, so the guide asks to load it before it
        // speaks of judging the result.
        if (fileOf(textAt(*review, "assetId")).isEmpty())
            return guideOf(partner,
                           "기존 결과를 다시 불러오려면 아래 버튼을 누르세요. 이미지나 영상이 도착하면 "
                           "결과를 확인할 수 있어요.",
                           "Use the bottom button to load the existing result. Once it arrives, review the "
                           "image or film.");
        // Anything under review that is not a candidate gets the film text below, the same split
        // that `projectView` makes.
        if (textAt(*review, "kind") == "candidate")
            return guideOf(partner,
                           "원본과 결과를 살펴보세요. 사진을 간직하려면 ‘내 결과에 저장’을, 이 모습으로 "
                           "영상을 준비하려면 아래 ‘마음에 들어요 · 영상으로’를 누르세요.",
                           "Compare the original and result. Save it in My results or accept this look with "
                           "the bottom button to prepare a film.");
        return guideOf(
            partner,
            "필름을 확인하고 아래 ‘이 영상으로 확정’을 누르세요. 저장 상태는 ‘내 결과’에서 볼 수 있어요.",
            "Review your film and confirm it with the bottom button. You can check its saved status in My "
            "results.");
    }
    // Reached when nothing is under review, so the film mentioned here is no longer waiting for
    // the member's confirmation.
    if (hasFilmAsset())
        return guideOf(partner,
                       "아래 ‘내 필름 재생’으로 영상을 보고, 저장한 결과는 ‘내 결과’에서 다시 열어 보세요.",
                       "Play your film with the bottom button. You can revisit saved work in My results.");
    if (selectedImage().isEmpty())
        return guideOf(vevu, "다음 이미지에 반영할 분위기를 고르고 아래에서 제작 조건을 확인하세요.",
                       "Choose a direction for the next image, then review the creation terms below.");
    if (isTrueAt(capabilities_, "filmEnabled"))
        return guideOf(vevu,
                       "아래 세 가지 필름 스타일 중 하나를 고르세요. 영상 조건을 확인한 뒤 제작 버튼을 "
                       "누르면 선택한 모습으로 이어집니다.",
                       "Choose one of the three film styles below. Review the video terms before starting "
                       "the film with your chosen look.");
    return guideOf(vevu,
                   "선택한 모습이 준비됐어요. 현재는 아래 ‘내 결과에 저장’으로 사진을 간직할 수 있어요. 영상 "
                   "제작 연결은 준비 중이에요.",
                   "Your look is ready. Save the photo in My results while video production is unavailable.");
}

// Lines are added in the order they are read: message, saving, connection, running work, failure,
// notices on the chosen image, earlier results. Several can apply at once. When a new reason for a
// line should also silence the guide, `announce` needs it too.
QStringList QuickStudioModel::statusLines() const {
    QStringList lines;
    if (!message_.isEmpty())
        lines << message_;
    // The studio has no saving line of its own: the words that this computer cannot save stand alone.
    if (const QString unsaved = owed_.savingLine({}); !unsaved.isEmpty())
        lines << unsaved;
    // Until the capabilities arrive the studio counts as connecting; the second case is for a
    // service that has answered without offering image creation. With a project neither line
    // appears.
    if (!capabilities_.is_object() && !hasProject())
        lines << translatable("제작 스튜디오를 연결하고 있어요.");
    else if (!hasProject() && !quickEnabled())
        lines << translatable(
            "이미지 제작 연결을 준비 중입니다. 연결이 완료되면 여기서 바로 시작할 수 있어요.");
    // A project that the service has not known for a while has no state to tell: the message says so.
    if (const auto operation = active(); operation && gate_.tellsState(textAt(snapshot_, "id"))) {
        const QString state = textAt(*operation, "state");
        const QString phase = textAt(*operation, "phase");
        static const QHash<QString, QString> phases{
            {"direction", translatable("선택한 분위기에 맞춰 스타일을 잡고 있어요")},
            {"image", translatable("나만의 이미지를 만들고 있어요")},
            {"saving", translatable("완성된 결과를 저장하고 있어요")},
            {"film", translatable("내 모습으로 필름을 만들고 있어요")},
            {"coach", translatable("내 목소리를 듣고 있어요")},
            {"voice", translatable("영상에 내 목소리를 담고 있어요")}};
        // The state decides before the phase: "unknown" and "queued" have their own lines whatever
        // the phase says. Otherwise the phase "film" gives the film line, and a phase that is not
        // in the table gives the general one.
        lines << (state == "unknown"  ? translatable("제작이 멈춰 확인이 필요해요")
                  : state == "queued" ? translatable("제작 순서를 기다리고 있어요")
                                      : phases.value(phase, translatable("선택한 장면을 만들고 있어요")));
        if (state == "unknown") {
            const QString said = textForm(valueAt(*operation, "message"));
            // A null message gets the general advice; one that is present is shown in its text
            // form.
            lines << (valueAt(*operation, "message").is_null()
                          ? translatable("결과를 확인하지 못했습니다. 아래에서 작업 상태를 복구해 주세요.")
                          : said);
            lines << translatable("현재 원본 사진이 보이며, 생성 결과는 아직 확인되지 않았습니다.");
        } else {
            lines << translatable("제작 중인 작업은 화면을 나가도 이어집니다.");
        }
    }
    // `operation` stays in scope for the `else if`, which therefore handles a failure that did not
    // end unusable. An unusable result gets its fixed message instead of the operation's own.
    if (const auto operation = failed(); operation && quick::endedUnusable(*operation)) {
        lines << UnusableResult().message();
    } else if (operation) {
        lines << (valueAt(*operation, "message").is_null()
                      ? translatable("사진과 선택은 유지됩니다. 아래에서 다시 시도해 주세요.")
                      : textForm(valueAt(*operation, "message")));
    }
    // The notice that the pictures are AI-made depends on a selected image alone, so it also
    // stands while other work runs or has failed.
    if (!selectedImage().isEmpty()) {
        lines << translatable("AI로 연출한 가상 이미지·영상입니다.");
        if (!isTrueAt(capabilities_, "filmEnabled"))
            lines << translatable("이미지 제작은 가능하며, 영상 엔진 연결은 준비 중입니다.");
    }
    if (const QString earlier = earlierResults(); !earlier.isEmpty())
        lines << earlier;
    return lines;
}

// Decides whether the status lines take the place of the guide. The AI and film engine notices do
// not count here, so a selected image by itself leaves the guide in place.
bool QuickStudioModel::announce() const {
    return !message_.isEmpty() || active() || failed() || !quickEnabled() ||
           !owed_.savingLine({}).isEmpty() || !earlierResults().isEmpty();
}

// A project wins over everything else: it is shown even before the capabilities have arrived.
// Without one, the page is empty until they do, then offers the setup or the preview.
QuickStudioModel::Area QuickStudioModel::area() const {
    if (!capabilities_.is_object() && !hasProject())
        return Area::Empty;
    if (!hasProject())
        return quickEnabled() ? Area::Setup : Area::Preview;
    return Area::Project;
}

QVariantMap QuickStudioModel::briefView() const {
    if (!brief_.is_object())
        return {};
    QVariantList steps;
    for (const Json& step : listAt(brief_, "steps"))
        steps.append(QVariantMap{{"label", textAt(step, "label")}, {"guide", textAt(step, "guide")}});
    // A brief without its days leaves the sentence out rather than show it with a hole.
    const QString days = textForm(valueAt(brief_, "dataDays"));
    // Fixed: the studio shows its own texts as written, in every language.
    const QString kept = "%1 보관 기간: %2일.";
    // The two-argument `arg` fills both places in one pass, so a "%2" inside the scope text would
    // stay as it is. A scope "X" with 30 days reads "X 보관 기간: 30일."
    return {{"notice", textAt(brief_, "notice")},
            {"steps", steps},
            {"dataLine", days.isEmpty() ? QString() : kept.arg(textAt(brief_, "dataScope"), days)},
            {"freeAvailable", isTrueAt(brief_, "freeAvailable")}};
}

// Film options are locked while a call is busy, an operation is active, or the saved record still
// holds an unsettled creation or operation. One copy of the record serves both tests.
bool QuickStudioModel::filmOptionsEnabled() const {
    const Json record = saved();
    return !busy_ && !active() && !valueAt(record, "pendingCreate").is_object() &&
           !valueAt(record, "pendingOperation").is_object();
}

QVariantMap QuickStudioModel::projectView() const {
    if (!hasProject())
        return {};
    const auto running = active();
    const auto review = inReview();
    const QString shown = shownResult();
    const QString projectId = textAt(snapshot_, "id");
    // `busyFree` also needs a wish that is more than blanks. `compareKey` joins project and
    // result, so project p1 with result a2 gives "compare-p1-a2" and another result gives another
    // key.
    QVariantMap view{{"id", projectId},
                     {"busyFree", !running && !review && !busy_ && !wish_.trimmed().isEmpty()},
                     {"shown", shown},
                     {"shownFile", fileOf(shown)},
                     {"sourceFile", fileOf(textAt(snapshot_, "sourceId"))},
                     {"earlierCaption", bool(running)},
                     {"firstResult", !fileOf(shown).isEmpty() && isCandidateAsset(shown)},
                     {"archived", archived_.contains(shown)},
                     {"compareKey", "compare-" + projectId + "-" + shown},
                     {"corrections", !running && !review && selectedImage().isEmpty()},
                     {"filmStyles", !selectedImage().isEmpty()},
                     {"filmStylesEnabled", !busy_ && !running},
                     {"voicePanel", !selectedImage().isEmpty() && hasFilmAsset()},
                     {"audioReady", audioId_.has_value()}};
    // `headline`, `filmReady` and `filmArchived` are missing from the map, not false or empty,
    // when their case does not apply.
    if (review) {
        view["headline"] = textAt(objectAt(*review, "direction"), "headline");
        if (textAt(*review, "kind") != "candidate") {
            view["filmReady"] = true;
            view["filmArchived"] = archived_.contains(textAt(*review, "assetId"));
        }
    }
    QVariantList styles;
    const auto& content = service<PublishedContent>();
    for (const FilmTemplateChoice& choice : quickFilmTemplates())
        styles.append(QVariantMap{{"style", choice.style},
                                  {"title", content.text("template." + choice.id, "title", choice.title)},
                                  {"poster", choice.poster}});
    view["styles"] = styles;
    // The reverse walk needs this named copy: `operations()` returns a new vector each time, and
    // iterators from two calls would not belong together.
    const auto all = operations();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const Json& advice = valueAt(*it, "advice");
        if (advice.is_object()) {
            view["advice"] = QVariantMap{{"observation", textAt(advice, "observation")},
                                         {"action", textAt(advice, "action")},
                                         {"phrase", textAt(advice, "phrase")}};
            // The walk starts at the end of the list, so the last operation that carries advice
            // supplies it and earlier advice is ignored.
            break;
        }
    }
    return view;
}

// A brief describes the choices it was made for, so a setter that changes one drops it. This also
// emits `changed`; callers store their new value first, so that listeners read it.
void QuickStudioModel::dropBrief() {
    brief_ = nullptr;
    emit changed();
}

void QuickStudioModel::setMood(const QString& mood) {
    if (busy_)
        return;
    mood_ = mood;
    dropBrief();
}
void QuickStudioModel::setChange(const QString& change) {
    if (busy_)
        return;
    change_ = change;
    dropBrief();
}
void QuickStudioModel::setWish(const QString& wish) {
    if (busy_ || hasPendingCreate())
        return;
    // Counts UTF-16 units: a text of 250 loses its last ten, and an emoji outside the basic plane
    // takes two.
    wish_ = wish.left(240);
    dropBrief();
}
void QuickStudioModel::setVideoOnly(bool videoOnly) {
    if (busy_ || hasPendingCreate())
        return;
    videoOnly_ = videoOnly;
    // The earlier tick was given for the other way of creating, so the member has to confirm the
    // guidance again.
    guidanceChecked_ = false;
    dropBrief();
}
void QuickStudioModel::setGuidanceChecked(bool checked) {
    guidanceChecked_ = checked;
    emit changed();
}
void QuickStudioModel::setRightsConfirmed(bool checked) {
    rightsConfirmed_ = checked;
    emit changed();
}
void QuickStudioModel::setDataConsent(bool checked) {
    // Consent can be given only while the brief offers the free option. Withdrawing it passes this
    // test in any state.
    if (checked && !isTrueAt(brief_, "freeAvailable"))
        return;
    // Withdrawn consent is stored as no value, not as false, so readers must treat an empty
    // optional as not given.
    dataConsent_ = checked ? std::optional(true) : std::nullopt;
    emit changed();
}
void QuickStudioModel::setVoiceConsent(bool checked) {
    voiceConsent_ = checked;
    emit changed();
}
void QuickStudioModel::setCorrection(const QString& correction) {
    correction_ = correction;
    emit changed();
}
void QuickStudioModel::setFilm(const QString& film) {
    film_ = film;
    emit changed();
}
void QuickStudioModel::setSeconds(int seconds) {
    seconds_ = seconds;
    emit changed();
}
void QuickStudioModel::setFilmMode(const QString& mode) {
    filmMode_ = mode;
    emit changed();
}
void QuickStudioModel::setPrompt(const QString& prompt) {
    prompt_ = prompt.left(500);
    emit changed();
}

} // namespace sv
