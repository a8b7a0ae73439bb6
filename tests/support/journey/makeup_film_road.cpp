/*
 * Works the makeup diary through its controls, and plants the camera stills for its photo in the
 * sandbox and in the account's store. `prepare` comes first, since it sets `kept_`, which
 * `giveStills` reads; `quote` must then find the create button enabled before `create` presses it,
 * and `awaitFilm` moves time on until the film shows. If `useArrangedStills` was called before
 * `prepare`, no upload or job is added here, and `create` watches the store instead of the
 * sandbox's requests.
 */
#include "support/journey/makeup_film_road.h"

#include "base/digest.h"
#include "base/files.h"
#include "routes/studio_routes.h"

#include <QDir>

namespace sv::test {

namespace {

constexpr auto photo = "assets/images/cast-01.webp";
// One id ties the sandbox's job to the journal entry in the store, so both must carry the same
// value.
const std::string stillsJob(32, 'c');

} // namespace

void MakeupFilmRoad::prepare() {
    open();
    app_.machine.dialogs->filesToChoose.append({app_.machine.platform.folders.asset(photo)});
    app_.press("film-change-photo");
    // The glow up follows the pick; the diary is what this road is about.
    if (!app_.advanceUntil([this] { return app_.navigator().names().last() != MakeupFilmRoute::name; }))
        throw std::runtime_error("The glow up never opened.");
    app_.navigator().back();
    if (!waitUntil([this] { return app_.navigator().names().last() == MakeupFilmRoute::name; }))
        throw std::runtime_error("The diary did not come back: " +
                                 app_.navigator().names().join(",").toStdString());
    // Exactly one kept copy is required: a folder that already holds another `makeup-input-*` file
    // makes this throw, just as an empty one does.
    const QStringList kept = QDir(app_.store().folder()).entryList({"makeup-input-*"});
    if (kept.size() != 1)
        throw std::runtime_error("The photo was not kept.");
    kept_ = app_.store().folder() + "/" + kept.first();
    giveStills();
}

void MakeupFilmRoad::open() {
    if (app_.navigator().names().last() != MakeupFilmRoute::name)
        app_.navigator().open(MakeupFilmRoute{});
    app_.item("film-cost");
    acceptClips();
    awaitIdle();
}

// The motion's sample belongs to the clip pack, which the page offers to fetch the first time.
void MakeupFilmRoad::acceptClips() {
    // Whichever item shows first ends the wait, and a sample without the offer leaves nothing to
    // fetch. If neither shows within ten seconds, the road goes on without an error.
    if (!waitUntil([this] { return app_.shows("glam-video-get") || app_.shows("diary-sample"); }, 10s))
        return;
    if (app_.shows("glam-video-get")) {
        app_.press("glam-video-get");
        if (!waitUntil([this] { return !app_.shows("glam-video-download"); }))
            throw std::runtime_error("The clips never arrived.");
    }
}

// As the orbit picker leaves them: the photo uploaded, a camera-stills job for it, and its journal entry.
void MakeupFilmRoad::giveStills() {
    const QByteArray bytes = readFile(kept_);
    const std::string asset =
        arranged_.empty() ? addStills(app_.session().memberId().toStdString(), bytes) : arranged_;
    // The key is the digest of the kept copy's bytes, not of the picture that was picked, so the
    // entry belongs to the file in the account folder.
    await(app_.store().set(("cameraStillsV2:" + sha256Hex(bytes)).toStdString(),
                           {{"id", stillsJob}, {"sourceId", asset}, {"stage", "created"}}));
}

std::string MakeupFilmRoad::arrangeStills() const {
    return addStills(app_.sandbox.seededMember().uid, readFile(app_.machine.platform.folders.asset(photo)));
}

std::string MakeupFilmRoad::addStills(const std::string& member, const QByteArray& bytes) const {
    return app_.sandbox.with([&](sandbox::World& world) {
        const std::string id = world.assets.add(member, "image/webp", bytes.toStdString()).id;
        // Added, not started: the stills were paid for on their own road.
        sandbox::Job job{
            member, "camera-stills", stillsJob, {{"angleSet", "front-high-v2"}, {"sourceId", id}}};
        job.started = world.now();
        world.jobs.add(std::move(job));
        return id;
    });
}

bool MakeupFilmRoad::quote() {
    app_.press("film-cost");
    awaitIdle();
    if (!app_.shows("film-consent"))
        return false;
    // Only an unchecked box is pressed, since a press on a checked one would take the consent
    // back.
    if (!app_.item("film-consent")->property("checked").toBool())
        app_.press("film-consent");
    return app_.item("film-create")->isEnabled();
}

// The request id is stored before the create leaves, so the page is not yet busy when the press returns.
// A program whose service is another process's sandbox sees only the request id that it keeps.
void MakeupFilmRoad::create() {
    // Counted before the press, so that earlier creates do not satisfy the wait: with 1 sent
    // before, it takes a second.
    const std::size_t sent = app_.sandbox.requests("POST", createPath).size();
    app_.press("film-create");
    const auto isSent = [&] {
        return arranged_.empty() ? app_.sandbox.requests("POST", createPath).size() > sent
                                 : !textAt(app_.store().value("makeupFilmV1"), "requestId").isEmpty();
    };
    if (!waitUntil(isSent))
        throw std::runtime_error("The create was never sent.");
    awaitIdle();
}

bool MakeupFilmRoad::awaitFilm() {
    // With steps of 3 s, the 200 rounds of `advanceUntil` cover 600 s of job time.
    return app_.advanceUntil([this] { return app_.shows("film-view"); }, 3s);
}

QString MakeupFilmRoad::save() {
    ScriptedDialogs& dialogs = *app_.machine.dialogs;
    dialogs.saveFolder = app_.machine.path("saved");
    createFolder(dialogs.saveFolder);
    const qsizetype asked = dialogs.suggestedNames.size();
    app_.press("makeup-film-save");
    // The name and then the file are each waited for, so a returned path exists, and either one
    // missing gives an empty string.
    if (!waitUntil([&] { return dialogs.suggestedNames.size() > asked; }))
        return {};
    const QString path = dialogs.saveFolder + "/" + dialogs.suggestedNames.last();
    return waitUntil([&] { return QFile::exists(path); }) ? path : QString();
}

QString MakeupFilmRoad::master() const {
    const Json draft = app_.store().value("makeupFilmV1");
    const std::string job = textAt(draft, "jobId").toStdString();
    // Without a job id in the draft there is no job to look up in the sandbox.
    if (job.empty())
        return {};
    return QString::fromStdString(app_.sandbox.with([&](sandbox::World& world) {
        return world.jobs.get(app_.session().memberId().toStdString(), "makeup-film", job).result;
    }));
}

QByteArray MakeupFilmRoad::served(const QString& assetId) const {
    return QByteArray::fromStdString(app_.sandbox.with([&](sandbox::World& world) {
        return world.assets.bytes(app_.session().memberId().toStdString(), assetId.toStdString());
    }));
}

bool MakeupFilmRoad::isBusy() const {
    return app_.navigator().top()->property("busy").toBool();
}

void MakeupFilmRoad::awaitIdle() const {
    if (!waitUntil([this] { return !isBusy(); }))
        throw std::runtime_error("The diary stays busy.");
}

} // namespace sv::test
