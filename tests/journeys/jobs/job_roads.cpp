/*
 * Puts three job pages behind the one JobRoad interface, so that a test can open, press, look and
 * leave without knowing the page. It also holds the helpers that work on any road: settleInto()
 * turns a page's state into an Outcome while simulated time moves on, and the fault helpers ask
 * the road for its paths or its kind and arm the sandbox with them. A fault has to be armed before
 * the request that it should hit. The faults live in the sandbox, and the refusal of downloads
 * lives in a variable of this file until it is reset.
 */
#include "base/files.h"
#include "base/media/whole_media.h"
#include "journeys/jobs/job_contract.h"
#include "routes/beauty_routes.h"
#include "routes/creation_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/media/picture.h"
#include "support/faults/file_watch.h"
#include "support/journey/main_road.h"

#include <QDir>

#include <cerrno>

namespace sv::test {
namespace {

using Outcome = JobRoad::Outcome;

// Leaves the page work to MainRoad and adds only what the contract asks for. The finish is read
// from the navigator, whose last name becomes the result route, and not from an item on the page.
class PhotoSelectRoad : public JobRoad {
public:
    explicit PhotoSelectRoad(Journey& app) : app_(app) {}

    void open() override {
        road_.openPhotoSelect();
        // The picks and the portrait outlast the page and the program.
        if (!app_.showsText("3 / 5") || !app_.showsText("Your photo is ready.")) {
            road_.pick(3);
            road_.addPhoto();
        }
    }
    void press() override { road_.create(); }
    Outcome look() override {
        return settleInto(
            app_, [this] { return app_.navigator().names().last() == SelectedImageResultRoute::name; },
            [this] {
                return app_.shows("selection-create-image") &&
                       app_.item("selection-create-image")->isEnabled();
            },
            3s);
    }
    void leave() override { app_.navigator().back(); }

    std::string startPath() const override { return MainRoad::startPath; }
    std::string uploadPath() const override { return MainRoad::uploadPath; }
    std::string pollPath() const override { return MainRoad::jobPaths; }
    std::string kind() const override { return MainRoad::jobKind; }

private:
    Journey& app_;
    // Built from app_, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    MainRoad road_{app_};
};

class GlowUpRoad : public JobRoad {
public:
    explicit GlowUpRoad(Journey& app) : app_(app) {}

    void open() override {
        // The job belongs to the photo's bytes, not to its name.
        const QString file = app_.machine.path(opened_++ ? "renamed.png" : "me.PNG");
        // Every open writes the same bytes, so the first open with "me.PNG" and the later ones
        // with "renamed.png" differ in name alone.
        writeFileAtomically(file, photo_);
        std::ignore = app_.navigator().open(IdentityMakeoverRoute{file});
        app_.item("makeover-consent");
    }
    void press() override {
        // A consent that is still checked from an earlier press is left alone, so that pressing
        // start again does not touch it.
        if (!app_.item("makeover-consent")->property("checked").toBool())
            app_.press("makeover-consent");
        app_.press("makeover-start");
    }
    Outcome look() override {
        return settleInto(
            app_, [this] { return app_.shows("makeover-approve"); },
            [this] { return app_.shows("makeover-start") && app_.item("makeover-start")->isEnabled(); });
    }
    void leave() override {
        app_.navigator().back();
        // Waits for the page to go, so that a following open() cannot take the old page's items
        // for the new one's.
        if (!waitUntil([this] { return !app_.shows("identity-makeover"); }))
            throw std::runtime_error("The glow up stays open.");
    }

    std::string startPath() const override { return "/v1/identity-makeovers/jobs"; }
    std::string uploadPath() const override { return MainRoad::uploadPath; }
    std::string pollPath() const override { return "/v1/identity-makeovers/*"; }
    std::string kind() const override { return "makeover"; }

private:
    Journey& app_;
    const QByteArray photo_ = QByteArray::fromStdString(sandbox::samplePicture({180, 320}));
    // Counts the opens of this object only: 0 gives "me.PNG", anything above gives "renamed.png",
    // and a newly made road begins at 0 again.
    int opened_ = 0;
};

class QuickStudioRoad : public JobRoad {
public:
    explicit QuickStudioRoad(Journey& app) : app_(app) {}

    void open() override {
        const QString file = app_.machine.path("me.png");
        writeFileAtomically(file, photo_);
        std::ignore =
            app_.navigator().open(QuickStudioRoute{.field = "dance", .photo = file, .entryId = "contract"});
        app_.item("beauty-primary-action");
    }
    // A project that the page could not reach is only looked for again, and offers no start meanwhile.
    void press() override {
        if (offers("기존 작업 연결 확인"))
            return app_.press("beauty-primary-action");
        // The answer is dropped because the wait below decides. This one only gives the page time
        // to show which of the two states it is in.
        std::ignore = waitUntil([this] { return offers("이 분위기로 시작하기") || isOffered(); });
        // A fresh project takes two presses of the same button: one brings up the three consents,
        // and once they are given the button changes its label and the second press sends the
        // request.
        if (offers("이 분위기로 시작하기")) {
            app_.press("beauty-primary-action");
            for (const char* consent : {"quick-guidance", "quick-rights", "quick-data"})
                app_.press(consent);
        }
        if (!waitUntil([this] { return isOffered(); }))
            throw std::runtime_error("The quick studio offers no start.");
        app_.press("beauty-primary-action");
    }
    Outcome look() override {
        return settleInto(app_, [this] { return app_.shows("quick-save"); }, [this] { return isOffered(); });
    }
    void leave() override { app_.navigator().back(); }

    std::string startPath() const override { return "/v1/beauty/projects"; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    std::string pollPath() const override { return "/v1/beauty/projects/*"; }
    std::string kind() const override { return "quick-operation"; }
    bool offersStart() override {
        return offers("이 분위기로 시작하기") || isOffered() || offers("새 이미지 만들기") ||
               offers("이 모습으로 AI 쇼츠 만들기");
    }
    // The project's photo and its results, each whole under the studio's own name.
    std::optional<std::size_t> keptResults() const override {
        const QDir folder(app_.store().folder());
        const QStringList files = folder.entryList({"quick-*"}, QDir::Files);
        return std::ranges::count_if(
            files, [&](const QString& file) { return isWholeMedia(folder.filePath(file)); });
    }

private:
    // One button serves every state of the page, so its label tells the states apart. A button
    // that is absent, disabled or labelled otherwise gives false, and a changed wording in the
    // page has to be changed here too.
    bool offers(const char* label) const {
        const QQuickItem* button = app_.find("beauty-primary-action");
        return button && button->isEnabled() && button->property("label").toString() == label;
    }
    bool isOffered() const {
        return std::ranges::any_of(std::array{"나의 첫 이미지 만들기", "접수한 제작 연결",
                                              "접수했던 요청 이어가기", "제작 다시 시도"},
                                   [this](const char* label) { return offers(label); });
    }

    Journey& app_;
    const QByteArray photo_ = QByteArray::fromStdString(sandbox::samplePicture({180, 320}));
};

} // namespace

// Looks first and advances only when nothing has settled, so a page that is ready costs no
// simulated time. With a step of 3s it makes at most 100 rounds before it answers Held. The step
// has to be above zero, or the loop would not end for a page that never settles.
Outcome settleInto(Journey& app, const std::function<bool()>& finished, const std::function<bool()>& offered,
                   Duration step) {
    for (Duration waited = 0s; waited < 300s; waited += step) {
        // Finished is asked first, so a page that shows its result and a start button together
        // counts as finished.
        if (waitUntil([&] { return finished() || offered(); }, settleTime))
            return finished() ? Outcome::Finished : Outcome::Offered;
        app.advance(step);
    }
    return Outcome::Held;
}

// Presses start whenever the page offers it, above all while a result is still on its way. Each
// round does one of three things: it catches a stalled fetch, presses and lets it go; it ends,
// once a result was fetched and a start is offered; or it presses or advances by 2s. Running out
// of rounds is no error, as look() still judges the page.
Outcome startEagerly(Journey& app, JobRoad& road) {
    const auto fetches = [&] { return app.sandbox.requests("GET", road.resultPath()).size(); };
    // The fetches made before this step are the baseline. With 2 of them, the loop cannot break
    // until a third has been asked for.
    const std::size_t before = fetches();
    // always() keeps the stall for later fetches as well, so each result can be caught in flight
    // and not just the first.
    app.sandbox.inject(road.resultPath(), sandbox::Fault::stall().only("GET").always());
    for (int round = 0; round < 150; ++round) {
        // A result is half way down: the member presses whatever the page offers, and then it comes.
        if (waitUntil([&] { return app.sandbox.waiting() > 0; }, settleTime)) {
            // A page that offers nothing in this time is not pressed, but its result is released
            // all the same.
            std::ignore = waitUntil([&] { return road.offersStart(); }, settleTime);
            if (road.offersStart())
                road.press();
            app.sandbox.release();
            continue;
        }
        // Once results have come and none is on the way, the page is left to settle.
        if (fetches() > before && road.offersStart())
            break;
        if (road.offersStart())
            road.press();
        else
            app.advance(2s);
    }
    // The stall ends with the step, and so does any fault of the row that is left.
    app.sandbox.clearFaults();
    // Comes after the faults are cleared, so that a fetch that follows the released one does not
    // stall again.
    app.sandbox.release();
    return road.look();
}

std::unique_ptr<JobRoad> photoSelectRoad(Journey& app) {
    return std::make_unique<PhotoSelectRoad>(app);
}

std::unique_ptr<JobRoad> glowUpRoad(Journey& app) {
    return std::make_unique<GlowUpRoad>(app);
}

std::unique_ptr<JobRoad> quickStudioRoad(Journey& app) {
    return std::make_unique<QuickStudioRoad>(app);
}

// The returned step keeps its own copy of the faults and arms them in the order of the list; an
// empty list arms none. The limit to POST matters where a road polls on the path that it starts
// on.
std::function<void(Journey&, const JobRoad&)> onStart(std::vector<sandbox::Fault> faults) {
    return [faults](Journey& app, const JobRoad& road) {
        for (const sandbox::Fault& fault : faults)
            app.sandbox.inject(road.startPath(), fault.only("POST"));
    };
}

std::function<void(Journey&, const JobRoad&)> onUpload(std::vector<sandbox::Fault> faults) {
    return [faults](Journey& app, const JobRoad& road) {
        for (const sandbox::Fault& fault : faults)
            app.sandbox.inject(road.uploadPath(), fault.only("POST"));
    };
}

void cutDownload(Journey& app, const JobRoad& road) {
    app.sandbox.inject(road.resultPath(), sandbox::Fault::truncated().only("GET"));
}

// Chooses the job by its kind in the sandbox's own state and not by a path, so the requests
// themselves are answered without a fault.
void attention(Journey& app, const JobRoad& road) {
    app.sandbox.with([kind = road.kind()](sandbox::World& world) { world.jobs.failNext(kind); });
}

void unknownOnce(Journey& app, const JobRoad& road) {
    app.sandbox.inject(road.pollPath(), sandbox::Fault::status(404).only("GET"));
}

// Answers polls with 404 until the given simulated time has passed. It takes over app.onAdvance,
// so a handler that was set there before is replaced. The time has to be above zero, since the
// handler lifts the fault only when the rest runs out.
std::function<void(Journey&, const JobRoad&)> unknownFor(Duration time) {
    return [time](Journey& app, const JobRoad& road) {
        app.sandbox.inject(road.pollPath(), sandbox::Fault::status(404).only("GET").always());
        app.onAdvance = [&app, left = time](Duration passed) mutable {
            // With 10s and advances of 3s the rest goes 7, 4, 1, -2, so the fault is lifted on the
            // fourth. The first test then stays false, which spares faults armed later; the
            // clearing itself takes every fault, not just this one.
            if (left > Duration(0) && (left -= passed) <= Duration(0))
                app.sandbox.clearFaults();
        };
    };
}

namespace {

// Held outside the steps because the refusal has to last after the step that sets it has returned.
// It ends with writableAgain() or when another refusal takes its place.
std::unique_ptr<FileWatch> unwritable;

} // namespace

std::function<void(Journey&, const JobRoad&)> unwritableDownloads(int error) {
    return [error](Journey& app, const JobRoad&) {
        // Drops the earlier watch before the new one is built; the assignment alone would have
        // both alive for a moment.
        unwritable.reset();
        unwritable =
            std::make_unique<FileWatch>(app.store().folder(), [error](const FileOperation& operation) {
                // Only the creation of a ".part" file gets the error. Every other operation in the
                // folder gets 0, so the rest of the store's files are not refused.
                return operation.kind == FileOperation::Kind::Create && operation.path.endsWith(".part")
                           ? error
                           : 0;
            });
    };
}

void writableAgain(Journey&) {
    unwritable.reset();
}

// ENOSPC has a text of its own about storage space. Any other error, such as EACCES, gets the one
// about a folder that cannot be written.
QString cannotSaveText(int error) {
    return error == ENOSPC
               ? "이 컴퓨터의 저장 공간이 부족해 결과를 저장하지 못했어요. 저장할 수 있게 되면 바로 "
                 "보관할게요."
               : "이 컴퓨터의 저장 폴더에 쓸 수 없어 결과를 저장하지 못했어요. 저장할 수 있게 되면 바로 "
                 "보관할게요.";
}

void unusableAssets(Journey& app, const JobRoad& road) {
    app.sandbox.with(
        [kind = road.kind()](sandbox::World& world) { world.jobs.answerNextWith(kind, "../../escape"); });
}

// The 95s fit within the 300s that settleInto() allows, so a look can outlast them: with a step of
// 3s, 32 advances make 96s.
void unknownForAWhile(Journey& app, const JobRoad& road) {
    app.sandbox.with([kind = road.kind()](sandbox::World& world) { world.jobs.hideNext(kind, 95s); });
}

} // namespace sv::test
