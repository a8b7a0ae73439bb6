#pragma once

#include "support/journey/journey.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace sv::test {

/// A page that starts a paid job, as the member works it. Each call lets time pass until the page has
/// settled, and throws when it waits in vain.
class JobRoad {
public:
    /// What the page offers once a step has settled.
    enum class Outcome {
        Finished, ///< the result shows
        Offered,  ///< the page offers to start again
        Held,     ///< neither: the page keeps the job and offers no new start
    };

    virtual ~JobRoad() = default;
    /// Opens the page with its inputs chosen, for the member who is signed in. Inputs that outlast the page
    /// or the program are taken as they are.
    virtual void open() = 0;
    /// Presses the page's start, on the open page, and returns at once.
    virtual void press() = 0;
    /// What the page shows of itself, on the open page, without pressing anything.
    virtual Outcome look() = 0;
    /// Leaves the page, so that the next `open` makes it anew.
    virtual void leave() = 0;

    Outcome start() {
        press();
        return look();
    }

    /// The service's paths of the job's start, of the uploads that go before it and, with GET, of its polls.
    virtual std::string startPath() const = 0;
    virtual std::string uploadPath() const = 0;
    virtual std::string pollPath() const = 0;
    /// The sandbox's name for the job, for `world.jobs.failNext`.
    virtual std::string kind() const = 0;
    /// How long after the start the page polls at the latest; a program that is killed lets that much time
    /// pass and then waits.
    virtual std::chrono::seconds firstPollWithin() const { return std::chrono::seconds(10); }
    /// The service's path of the result's download, with GET.
    virtual std::string resultPath() const { return "/v1/beauty/assets/*"; }
    /// The member of a start's body that holds its request id.
    virtual std::string requestIdKey() const { return "requestId"; }
    /// How long after the start every result has begun to come down at the latest; a program that is killed
    /// while they come down lets that much time pass and then waits.
    virtual std::chrono::seconds resultsWithin() const { return std::chrono::seconds(180); }

    /// Whether the page offers its paid start at this moment, on the open page, without waiting. For the
    /// member who presses it as soon as it is offered.
    virtual bool offersStart() {
        throw std::logic_error("This road does not say whether it offers its start.");
    }
    /// The results that the page keeps in files of its own rather than in the vault, each whole; nothing for
    /// a page that keeps its results in the vault.
    virtual std::optional<std::size_t> keptResults() const { return std::nullopt; }

    /// Makes in the service's world what the page's inputs need, as an earlier visit would have left it, and
    /// gives what `adopt` needs to find it. The program that `KillWhilePolling` kills speaks to the test's
    /// sandbox, not to its own, so the test arranges and the program adopts.
    virtual std::string arrange() { return {}; }
    virtual void adopt(const std::string& /*arranged*/) {}
};

/// What the member does, in order. `Start`, `StartEagerly` and `Look` settle into an `Outcome`.
enum class Step {
    Start, ///< open the page if need be and press start
    /// Open the page if need be and press start whenever the page offers it, also while a result of the job
    /// is coming down (each is stalled half way until the page has been looked at), until results have come
    /// and the page offers start with none on the way.
    StartEagerly,
    Look,    ///< open the page if need be and wait for it to settle
    Leave,   ///< go back from the page
    Wait,    ///< let two minutes of job time pass, with the page as it is
    Restart, ///< quit the program and start it again, signed in
    /// Only as the first step: another program opens the page, starts and is killed once it polls; this one
    /// then starts on the same folders, signed in.
    KillWhilePolling,
    /// Only as the first step: as `KillWhilePolling`, but the program is killed while the first result of its
    /// job comes down, half of it on the way.
    KillWhileFetching,
};

/// One row of the table: a page, a fault, and what must follow.
struct JobContract {
    /// A name for the test, such as "PhotoSelect_CreateAnswerDropped".
    std::string name;
    std::function<std::unique_ptr<JobRoad>(Journey&)> road;
    /// Arms the fault, on the page's road, before the first step.
    std::function<void(Journey&, const JobRoad&)> fault;
    std::vector<Step> steps = {Step::Start};

    // What must follow.
    std::vector<JobRoad::Outcome> outcomes;
    /// Start requests that reached the service, and whether they all carried one request id.
    std::size_t starts = 1;
    bool oneRequestId = true;
    std::size_t charges = 1;
    /// Upload requests that reached the service.
    std::size_t uploads = 1;
    /// A text that shows, as written or in the member's language, once the first step has settled; empty to
    /// check none.
    QString shown = {};
    /// `shown` is gone once the last step has settled: the outcome that answers a message takes its place.
    bool shownGoes = false;
    /// Lines of the job's state that do not show beside `shown`: the state that they tell of is gone.
    QStringList goneLines = {};
    /// Ends the fault once the first step has settled, as a disk that has room again.
    std::function<void(Journey&)> mend = {};
    /// `shown` goes with the first result kept after the `mend`, while the others are still held back.
    bool shownGoesWithFirstKept = false;
    /// Results that the account's vault holds, each with its file, at the end.
    std::size_t results = 1;
    /// Every picture and film in the account's folder, whatever its name, is whole at the end.
    bool keptWhole = false;
    /// Results that the road keeps in files of its own (`JobRoad::keptResults`) at the end; not checked when
    /// absent.
    std::optional<std::size_t> kept = {};

    friend void PrintTo(const JobContract& row, std::ostream* out) { *out << row.name; }
};

std::unique_ptr<JobRoad> photoSelectRoad(Journey& app);
std::unique_ptr<JobRoad> glowUpRoad(Journey& app);
std::unique_ptr<JobRoad> quickStudioRoad(Journey& app);
std::unique_ptr<JobRoad> coachImageRoad(Journey& app);
std::unique_ptr<JobRoad> debutRoad(Journey& app);
std::unique_ptr<JobRoad> sceneReviewRoad(Journey& app);
std::unique_ptr<JobRoad> makeupProjectRoad(Journey& app);
std::unique_ptr<JobRoad> studioMusicRoad(Journey& app);
std::unique_ptr<JobRoad> makeupFilmRoad(Journey& app);
std::unique_ptr<JobRoad> dramaStillsRoad(Journey& app);
std::unique_ptr<JobRoad> theaterFilmRoad(Journey& app);
std::unique_ptr<JobRoad> cameraStillsRoad(Journey& app);
std::unique_ptr<JobRoad> fiveCameraStillsRoad(Journey& app);
std::unique_ptr<JobRoad> cameraFilmRoad(Journey& app);
std::unique_ptr<JobRoad> surveyCoachingRoad(Journey& app);

/// How long a page may take, in real time, to settle between two steps of job time. A reset connection or a
/// busy machine can take longer than a moment.
constexpr auto settleTime = std::chrono::milliseconds(300);

/// Lets job time pass, `step` at once, until the page shows `finished` or `offered`. A page reads its job
/// about once a step, so a road whose page reads more often than every five seconds steps at its pace.
JobRoad::Outcome settleInto(Journey& app, const std::function<bool()>& finished,
                            const std::function<bool()>& offered, Duration step = std::chrono::seconds(5));

/// The step `StartEagerly`, on the open page; then lets the page settle.
JobRoad::Outcome startEagerly(Journey& app, JobRoad& road);

/// A fault on the road's start or upload path.
std::function<void(Journey&, const JobRoad&)> onStart(std::vector<sandbox::Fault> faults);
std::function<void(Journey&, const JobRoad&)> onUpload(std::vector<sandbox::Fault> faults);
/// The next download of the road's result brings half of the file in a whole answer.
void cutDownload(Journey& app, const JobRoad& road);
/// The next job of the road's kind ends in "attention".
void attention(Journey& app, const JobRoad& road);
/// The first read of the road's job after the page has opened is answered "not found".
void unknownOnce(Journey& app, const JobRoad& road);
/// Every read of the road's job is answered "not found" until `time` of job time has passed, longer than a
/// page waits before it gives the job up; then the service answers as it should.
std::function<void(Journey&, const JobRoad&)> unknownFor(Duration time);
/// Until `writableAgain`, this computer cannot make a download's file in the account's folder, failing with
/// `error`: ENOSPC for a full disk, EACCES for a folder that cannot be written.
std::function<void(Journey&, const JobRoad&)> unwritableDownloads(int error);
void writableAgain(Journey& app);
/// What the page says meanwhile, as written.
QString cannotSaveText(int error);
/// The next job of the road's kind names an id that is none for each of its results.
void unusableAssets(Journey& app, const JobRoad& road);
/// The next job of the road's kind is answered "not found" by its reads for 95 seconds from its start, longer
/// than a page follows a job that the service does not know, and then as usual.
void unknownForAWhile(Journey& app, const JobRoad& road);

} // namespace sv::test
