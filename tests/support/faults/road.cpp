#include "support/faults/road.h"

#include "cloud/jobs/owed_results.h"

#include <QDeadlineTimer>

namespace sv::test {
namespace {

constexpr int mostTries = 5;
// An account is opened at the start and again at a sign-in, so this page can come up in the middle of a step.
constexpr auto bootRetry = "corvel-startup-retry";

// A page that could not save a result keeps it as soon as this computer can: the member waits.
bool promisesToKeep(const QString& said) {
    using Cause = RefusedFile::Cause;
    return said == OwedResults::cannotSaveText(Cause::NoSpace) ||
           said == OwedResults::cannotSaveText(Cause::NotWritable);
}

QString complaintAbout(const Step& step, WindowDriver& screen) {
    if (screen.shows(bootRetry))
        return screen.find("corvel-startup-text")->property("text").toString();
    const QString said = step.complaint ? step.complaint(screen) : QString();
    return promisesToKeep(said) ? QString() : said;
}

void awaitOutcome(const Step& step, Walker& walker) {
    WindowDriver& screen = walker.screen;
    const QDeadlineTimer patience(std::chrono::minutes(3));
    while (!step.isDone(screen) && (walker.asksMember() || complaintAbout(step, screen).isEmpty())) {
        if (patience.hasExpired())
            throw std::runtime_error(std::string("Neither an end nor a message: ") + step.name);
        walker.meanwhile();
        screen.settle(40);
    }
}

void finish(const Step& step, Walker& walker) {
    WindowDriver& screen = walker.screen;
    for (int tries = 0; !step.isDone(screen); ++tries) {
        if (tries == mostTries)
            throw std::runtime_error(std::string("Trying again does not help: ") + step.name);
        if (tries > 0 || screen.shows(bootRetry))
            walker.onComplaint(complaintAbout(step, screen));
        walker.onStep(step.name);
        if (screen.shows(bootRetry))
            screen.press(bootRetry);
        else
            step.take(walker);
        awaitOutcome(step, walker);
    }
}

} // namespace

void walk(const Road& road, Walker& walker) {
    walker.screen.resize({1366, 768});
    for (const Step& step : road.steps)
        finish(step, walker);
}

} // namespace sv::test
