// The action bar's one next step, the production menu, and what a result offers.
#include "base/async/background.h"
#include "beauty/saved/saved_results_repository.h"
#include "cloud/api/beauty_api.h"
#include "cloud/content/published_content.h"
#include "core/store/corvel_store.h"
#include "platform/platform.h"
#include "quick_studio/engine/film_templates.h"
#include "quick_studio/engine/quick_project.h"
#include "quick_studio/studio/quick_studio_model.h"
#include "routes/account_routes.h"
#include "routes/beauty_routes.h"
#include "routes/creation_routes.h"
#include "routes/film_routes.h"
#include "routes/video_routes.h"

namespace sv {

// Wraps a step so that it goes through run(): it is dropped while another step is busy, and its
// failure becomes the page's message. The const_cast lets the const views build actions; the model
// changes only when an action is called.
std::function<void()> QuickStudioModel::running(std::function<Task<>(QuickStudioModel*)> step) const {
    auto* self = const_cast<QuickStudioModel*>(this);
    return [self, step] { self->launch(self->run([self, step] { return step(self); })); };
}

// The first condition that holds decides the step, so the order of the branches is the order of
// urgency: account, connection, creation, running work, review, keeping, then new work. barView(),
// barAction() and barSecondaryAction() each call this, so label and action follow the same rules.
QuickStudioModel::BarStep QuickStudioModel::barStep() const {
    auto* self = const_cast<QuickStudioModel*>(this);
    if (!sameUser())
        return {translatable("가입 · 로그인"), "guide", [self] { self->open(LoginRoute{}); }};
    if (!capabilities_.is_object() || !quickEnabled())
        return {translatable("연결 다시 확인"), "guide", running([](auto* m) { return m->load(); })};
    if (!hasProject()) {
        // Comes before the photo branch because a stored create request already names its uploaded
        // source, and pickPhoto() refuses to change the photo while that request is pending.
        if (hasPendingCreate())
            return {translatable("접수한 제작 연결"), "guide",
                    running([](auto* m) { return m->resumeCreate(); }),
                    translatable("기존 사진과 선택 장면으로 접수 상태를 확인합니다.")};
        if (photo_.isEmpty())
            return {translatable("내 사진 선택"), "upload", running([](auto* m) { return m->pickPhoto(); })};
        if (videoOnly_ && !quick::singleFilmReady(capabilities_))
            return {translatable("사진 영상 연결 준비 중"), "guide",
                    running([](auto* m) { return m->load(); })};
        if (!brief_.is_object())
            return {translatable("이 분위기로 시작하기"), "guide",
                    running([](auto* m) { return m->prepare(); })};
        // An unset dataConsent_ counts as not given. The action only reveals the brief section,
        // since create() would return without doing anything while one of these confirmations is
        // absent.
        if (!guidanceChecked_ || !rightsConfirmed_ || !dataConsent_.value_or(false))
            return {translatable("안내 · 제작 방식 확인하기"), "guide",
                    [self] { emit self->reveal("brief"); }};
        return {videoOnly_ ? translatable("사진 한 장으로 영상 만들기")
                           : translatable("나의 첫 이미지 만들기"),
                "generate", running([](auto* m) { return m->create(); })};
    }
    // A project can be on show from the stored snapshot or after a failed poll while connected_ is
    // false. This branch holds back every later step, as generate() also refuses an unconnected
    // project.
    if (!connected_)
        return {translatable("기존 작업 연결 확인"), "guide", running([](auto* m) { return m->load(); }),
                translatable("보관된 사진은 내 결과에서 다시 볼 수 있어요.")};
    // The "unknown" state changes only the wording and the hint. Both cases call
    // refreshOperation(), which asks about the existing operation and sends no generate request.
    if (const auto operation = active()) {
        const bool unknown = textAt(*operation, "state") == "unknown";
        return {unknown ? translatable("작업 상태 복구") : translatable("진행 상태 확인"), "guide",
                running([operation](auto* m) { return m->refreshOperation(*operation); }),
                unknown ? translatable("확인만 진행하며 새 제작을 요청하지 않습니다.") : ""};
    }
    if (const auto operation = inReview()) {
        const QString asset = textAt(*operation, "assetId");
        BarStep step{textAt(*operation, "kind") == "candidate" ? translatable("마음에 들어요 · 영상으로")
                                                               : translatable("이 영상으로 확정"),
                     "guide", running([operation](auto* m) { return m->review(*operation, true); })};
        // Without its file the result cannot be looked at, so the whole step, acceptance included,
        // gives way to a reload. The decline action is set after this replacement and therefore
        // stays on offer in both cases.
        if (fileOf(asset).isEmpty())
            step = {translatable("결과 다시 불러오기"), "guide", running([](auto* m) { return m->load(); })};
        step.secondary = translatable("다른 방향으로 바꿀래요");
        step.secondaryAction = running([operation](auto* m) { return m->review(*operation, false); });
        return step;
    }
    // A result that is still on its way holds every paid step until it is kept.
    if (keepingResults())
        return {translatable("결과 다시 불러오기"), "guide", running([](auto* m) { return m->load(); }),
                translatable("결과를 보관하고 있어요. 보관을 마치면 다음 제작을 할 수 있어요.")};
    // A failed operation switches off all the branches below up to the retry at the end. With both
    // a failure and a stored pendingOperation, for example, the member gets the retry, and
    // retryFailed() drops the stored request.
    const auto lastFailed = failed();
    // The request was stored but no answer to it was recorded. generate() finds the stored body
    // and sends it again with its first request id.
    if (!lastFailed && saved()["pendingOperation"].is_object()) {
        const QString kind = textAt(saved()["pendingOperation"], "kind");
        return {translatable("접수했던 요청 이어가기"), "generate",
                running([kind](auto* m) { return m->generate(kind); })};
    }
    if (!lastFailed && !hasFilmAsset() && selectedImage().isEmpty())
        return {translatable("새 이미지 만들기"), "generate",
                running([](auto* m) { return m->generate("candidate"); })};
    if (!lastFailed && !hasFilmAsset()) {
        // When films are not offered the action is an empty function: the label still shows, but
        // barView() reports hasAction as false and barAction() does nothing.
        const bool offered =
            isTrueAt(capabilities_, "filmEnabled") && (!videoOnly_ || quick::singleFilmReady(capabilities_));
        return {translatable("이 모습으로 AI 쇼츠 만들기"), "generate",
                offered ? running([](auto* m) { return m->generate("film"); }) : std::function<void()>()};
    }
    if (!lastFailed) {
        // The film with the member's voice is preferred; the plain film is the fallback.
        const QString film = textAt(snapshot_, "voicedAsset", textAt(snapshot_, "filmAsset"));
        return {translatable("내 필름 재생"), "guide", [self, film] { self->launch(self->play(film)); }};
    }
    return {translatable("제작 다시 시도"), "generate",
            running([lastFailed](auto* m) { return m->retryFailed(*lastFailed); }),
            translatable("선택한 사진과 분위기로 새 제작을 요청합니다.")};
}

// Only steps of the "generate" role depend on the cost: until freeCreationConfirmed() holds they
// are shown as not allowed and without a price. Other roles are allowed at once.
QVariantMap QuickStudioModel::barView() const {
    const BarStep step = barStep();
    const bool generating = step.role == "generate";
    const bool confirmed = freeCreationConfirmed();
    const bool settled = !active() && !inReview() && !failed();
    // The highlight is for a free step that can be taken now: choosing a photo, or playing a
    // finished film while nothing runs, awaits review or has failed. A "generate" step never gets
    // it.
    const bool highlight = !busy_ && step.action && sameUser() && !generating && quickEnabled() &&
                           (step.role == "upload" || (hasFilmAsset() && settled));
    return {{"label", step.label},
            {"role", step.role},
            {"allowed", generating ? confirmed : true},
            {"price", generating && confirmed ? sv::tr("서버 확인 무료 제작") : QString()},
            {"hasAction", bool(step.action)},
            {"hint", sv::tr(step.hint)},
            {"highlight", highlight},
            {"secondary", sv::tr(step.secondary)}};
}

// The step is worked out anew at the press instead of being kept from the last view, so a press
// acts on the present state even if the label on screen is older.
void QuickStudioModel::barAction() {
    if (busy_)
        return;
    if (const BarStep step = barStep(); step.action)
        step.action();
}

void QuickStudioModel::barSecondaryAction() {
    if (busy_)
        return;
    if (const BarStep step = barStep(); step.secondaryAction)
        step.secondaryAction();
}

// Fixed: the production menu reads its entries as written, in every language; menuView translates only the
// entry that waits for its cost.
std::vector<QuickStudioModel::Entry> QuickStudioModel::menuEntries() const {
    // The position of an entry is its identity: menuView() shows this list and chooseMenu() picks
    // from a fresh one by index. An entry that must wait is therefore marked as cost gated, not
    // left out.
    auto* self = const_cast<QuickStudioModel*>(this);
    std::vector<Entry> entries{{"내 결과 · 다시보기", [self] { self->openGallery(); }}};
    if (!hasProject()) {
        if (!photo_.isEmpty())
            entries.push_back({"사진 바꾸기", running([](auto* m) { return m->pickPhoto(); })});
        // One entry a project: two made in the same minute share a label, yet each opens its own.
        for (const Json& project : projects_.mid(0, 5)) {
            // load() sorts projects_ newest first, so the loop offers the five latest. The id is
            // copied into the action because the menu entry outlives this pass of the loop.
            const QString id = textAt(project, "id");
            entries.push_back(
                {quick::earlierProjectLabel(project), running([id](auto* m) { return m->openProject(id); })});
        }
        return entries;
    }
    const auto running_ = active();
    const auto review = inReview();
    const auto lastFailed = failed();
    // A failure goes before a running operation; a running one counts only in the "unknown" state.
    // In ordinary progress there is nothing to diagnose and the entry is absent.
    const std::optional<Json> stuck = lastFailed                                            ? lastFailed
                                      : running_ && textAt(*running_, "state") == "unknown" ? running_
                                                                                            : std::nullopt;
    if (stuck)
        entries.push_back({"진단 내용 복사", [self, stuck] { self->launch(self->copyStatus(*stuck)); }});
    // Lets the member watch a film before accepting or declining it. It needs the file on the
    // device, and a candidate is left out because it is an image.
    if (review && textAt(*review, "kind") != "candidate" && !fileOf(textAt(*review, "assetId")).isEmpty()) {
        const QString asset = textAt(*review, "assetId");
        entries.push_back({"완성 영상 먼저 보기", [self, asset] { self->launch(self->play(asset)); }});
    }
    if (!running_ && !selectedImage().isEmpty() && !review) {
        const auto& content = service<PublishedContent>();
        // The index is captured by value and looked up again in quickFilmTemplates() by
        // openTemplate(), so this loop must count every choice, in list order.
        for (int index = 0; const FilmTemplateChoice& choice : quickFilmTemplates()) {
            // Published content may replace the title; the built-in one is the fallback.
            const QString title = content.text("template." + choice.id, "title", choice.title);
            entries.push_back(
                {QString("%1 편집").arg(title), [self, index] { self->launch(self->openTemplate(index)); }});
            ++index;
        }
        if (hasFilmAsset() && voiceConsent_) {
            entries.push_back({"10초 녹화하기", running([](auto* m) { return m->voice(true); })});
            entries.push_back({"녹음 파일 선택", running([](auto* m) { return m->voice(false); })});
            // This entry alone is cost gated, because it is the only one in the menu that starts a
            // generation. It also needs an audio id, which voice() sets after its upload.
            if (audioId_)
                entries.push_back(
                    {"영상에 내 목소리 넣기", running([](auto* m) { return m->generate("voice"); }), true});
        } else if (hasFilmAsset()) {
            entries.push_back({"내 목소리 넣기 · 동의 확인", [self] { emit self->reveal("voice"); }});
        }
    }
    // startNewLook() empties the stored record, which would lose the trace of work still running,
    // under review or being kept. A failed operation does not hold this entry back.
    if (!running_ && !review && !keepingResults())
        entries.push_back({"새로운 룩 시작하기", running([](auto* m) { return m->startNewLook(); })});
    return entries;
}

QVariantList QuickStudioModel::menuView() const {
    QVariantList items;
    if (!sameUser())
        return items;
    const bool confirmed = freeCreationConfirmed();
    for (const Entry& entry : menuEntries()) {
        // A gated entry keeps its place and is only relabelled and disabled, so the indexes still
        // match those chooseMenu() uses.
        const bool enabled = !entry.costGated || confirmed;
        items.append(QVariantMap{{"label", enabled ? entry.label : sv::tr("제작 비용 확인 중")},
                                 {"enabled", enabled}});
    }
    return items;
}

// The list is rebuilt here and may be shorter than the one shown, hence the range check. The cost
// is checked again too, as the confirmation may have lapsed since the menu was drawn.
void QuickStudioModel::chooseMenu(int index) {
    const std::vector<Entry> entries = menuEntries();
    if (busy_ || index < 0 || index >= int(entries.size()))
        return;
    if (entries[index].costGated && !freeCreationConfirmed())
        return;
    entries[index].action();
}

// Saves the source and one result as a pair under the ids of project, operation, source and asset.
// It does nothing without a project or when start() could not open the repository.
Task<> QuickStudioModel::saveResult(QString assetId) {
    if (!hasProject() || !repository_)
        co_return;
    const QString sourceFile = fileOf(textAt(snapshot_, "sourceId"));
    const QString resultFile = fileOf(assetId);
    if (sourceFile.isEmpty() || resultFile.isEmpty())
        throw StateError(translatable("원본과 결과를 먼저 다시 불러와 주세요."));
    std::optional<Json> operation;
    // Only these three kinds can be saved as results. The first operation that carries the asset
    // gives the pair its kind, creation time and headline.
    for (const Json& candidate : operations()) {
        const QString kind = textAt(candidate, "kind");
        if ((kind == "candidate" || kind == "film" || kind == "voice") &&
            textAt(candidate, "assetId") == assetId) {
            operation = candidate;
            break;
        }
    }
    if (!operation)
        throw StateError(translatable("저장할 결과를 찾지 못했어요. 결과를 다시 불러와 주세요."));
    // The creation time is a required part of the saved entry, so an unreadable one ends the save
    // with the same message as an absent operation.
    const std::optional<Moment> created = parseMoment(textAt(*operation, "created"));
    if (!created)
        throw StateError(translatable("저장할 결과를 찾지 못했어요. 결과를 다시 불러와 주세요."));
    const Json& direction = valueAt(*operation, "direction");
    co_await repository_->save(
        {.identity = {textAt(snapshot_, "id"), textAt(*operation, "id"), textAt(snapshot_, "sourceId"),
                      assetId},
         .sourcePath = sourceFile,
         .resultPath = resultFile,
         .resultKind = textAt(*operation, "kind") == "candidate" ? "image" : "video",
         .created = *created,
         .headline = direction.is_object() ? optionalText(valueAt(direction, "headline")) : std::nullopt});
    // The account may have changed during the save; the message and the refreshed list belong only
    // to the member who asked.
    if (sameUser()) {
        message_ = translatable("내 결과에 원본과 결과를 저장했어요. MY에서 다시 볼 수 있어요.");
        refreshArchived();
    }
}

// The asset is read at the press, so the result on show then is the one saved, whatever
// shownResult() gives later.
void QuickStudioModel::saveShown() {
    const QString asset = shownResult();
    launch(run([this, asset] { return saveResult(asset); }));
}

Task<> QuickStudioModel::showGallery() {
    if (!sameUser() || covered_)
        co_return;
    // While covered_ is set, poll() returns at once and startTimer() starts nothing, even when the
    // program comes back to the foreground with the gallery open.
    covered_ = true;
    pauseTimer();
    std::exception_ptr failure;
    try {
        co_await open(BeautyResultGalleryRoute{.onOpenProject = [this](const QString& id) {
            launch(run([this, id] { return openProject(id); }));
        }});
    } catch (...) {
        // The failure is held until covered_ is cleared and the timer runs again, then thrown on.
        // Rethrowing here would leave the studio without polling.
        failure = std::current_exception();
    }
    covered_ = false;
    if (!isClosed() && sameUser()) {
        emit changed();
        startTimer();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// projectId_ changes and connected_ falls before the request is sent. If the request fails, the
// bar offers a reconnect, and load() then follows the newly chosen project.
Task<> QuickStudioModel::openProject(QString projectId) {
    projectId_ = projectId;
    connected_ = false;
    const Json answer = co_await api()->request("projects/" + projectId);
    if (!sameUser())
        co_return;
    co_await receive(answer);
    if (sameUser())
        connected_ = true;
}

// The stored record is emptied first: if that fails, the page keeps its state. Were it left in
// place, the next load() could take the old project's id from it and open that project again.
Task<> QuickStudioModel::startNewLook() {
    co_await remember(Json::object());
    if (isClosed())
        co_return;
    snapshot_ = Json::object();
    projectId_.reset();
    brief_ = nullptr;
    photo_.clear();
    audioId_.reset();
    dataConsent_.reset();
    connected_ = guidanceChecked_ = rightsConfirmed_ = voiceConsent_ = false;
    emit changed();
}

Task<> QuickStudioModel::retryFailed(Json operation) {
    if (!freeCreationConfirmed())
        throw StateError(translatable("제작 비용 확인 중"));
    Json record = saved();
    // With pendingOperation gone, generate() builds a new body with a new request id; otherwise it
    // would send the stored request again instead of making a fresh try.
    record.erase("pendingOperation");
    co_await remember(record);
    // The failed operation's film style and audio replace the page's own when present, so the
    // retry asks for the same thing.
    if (const QString film = textAt(operation, "film"); !film.isEmpty())
        film_ = film;
    if (const auto audio = optionalText(valueAt(operation, "audioId")))
        audioId_ = audio;
    const QString kind = textAt(operation, "kind");
    if ((kind == "voice" || kind == "coach") && !voiceConsent_)
        throw StateError(translatable("목소리 사용 동의를 확인한 뒤 다시 시도해 주세요."));
    co_await generate(kind);
}

// Launched without run(), so busy_ is not held for as long as the result page stays open.
void QuickStudioModel::openFirstResult() {
    if (!busy_)
        launch(showFirstResult(shownResult()));
}

Task<> QuickStudioModel::copyStatus(Json operation) {
    platform().clipboard->copy(quick::diagnosis(textAt(snapshot_, "id"), operation));
    if (!isClosed())
        message("진단 내용을 복사했습니다.");
    co_return;
}

Task<> QuickStudioModel::play(QString assetId) {
    const QString file = fileOf(assetId);
    if (file.isEmpty())
        co_return;
    co_await open(VideoPageRoute{.file = file, .title = "MY IDOL FILM", .exportable = true, .finished = true},
                  {.theme = theme()});
}

Task<> QuickStudioModel::openTemplate(int index) {
    const QString file = fileOf(selectedImage());
    if (file.isEmpty())
        co_return;
    // value() gives a default-made choice for an index past the end of the list instead of reading
    // outside it.
    co_await open(FilmTemplateRoute{.templateId = quickFilmTemplates().value(index).id, .source = file});
}

} // namespace sv
