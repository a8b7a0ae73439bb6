#pragma once

#include "base/time/clock.h"
#include "cloud/jobs/unknown_job.h"
#include "creation/taste/taste_entry_controller.h"

namespace sv {

/// Up to eight debut images, one at a time, all from one plan: five references, the three consultation
/// answers and perhaps a portrait. Its record lies under a key made from the account and a digest of those
/// inputs, so that changed inputs begin a new sequence, and it is stored before each request is sent, so
/// that an image whose answer was lost is asked for and never paid twice.
class SequentialTasteController : public TasteEntryController {
public:
    static constexpr int mostRounds = 60;

    /// `pause` waits and then answers whether the follow may go on; the page's own delay, which ends with it.
    /// `clock` is the page's, by which a step that the service says it does not know is given up.
    SequentialTasteController(TasteServices services, QString uid, CurrentMember currentUid,
                              const Clock& clock, std::function<Task<bool>(Duration)> pause);

    std::optional<Json> pending() override;
    QString resultModel() override;
    QString resultPath() override;
    Task<> refresh() override;
    bool succeeded() override;

    QString sequenceKey() const;
    /// A copy of the sequence's record, or nothing.
    std::optional<Json> record() const;
    bool hasPending() const;
    /// The eighth image is made.
    bool finished() const;
    /// The service's last answer for the current image named it under an id that is none (`UnusableResult`):
    /// that image is made and cannot be fetched, and asking again brings the same.
    bool resultUnusable() const;
    /// The follow of the current step, which gives it up once the service has not known it for a while: the
    /// state last read of it is gone until an answer with the step or a press comes
    /// (`UnknownJob::tellsState`).
    const UnknownJob& unknown() const { return unknown_; }

    /// Makes or follows the image of the current index. A second call while one runs returns at once.
    Task<> createImage();
    /// Restores the state when the page opens.
    Task<> loadExisting();
    /// The next request asks to pay its image with the member's points.
    void usePointsOnce() { usePointsOnce_ = true; }

private:
    /// Throws unless the member and the inputs are still those of `key`.
    void active(const QString& key) const;
    Task<Json> makePlan(QString key);
    Task<Json> planReference(QString key, Json reference);
    Task<Json> planPortrait(QString key, Json portrait);
    Task<> storeRecord(QString key, Json record);
    /// Validates an answer for the current index and keeps it.
    Task<> saveResponse(QString key, Json answer);
    Task<> send(QString key);
    Task<> follow(QString key);
    Task<> createFor(QString key);

    const Clock& clock_;
    std::function<Task<bool>(Duration)> pause_;
    bool usePointsOnce_ = false;
    static constexpr Duration followInterval = std::chrono::seconds(3);
    UnknownJob unknown_{clock_, followInterval};
    std::optional<QString> latestKey_;
    /// The sequence key and index whose answer named an unusable result.
    std::optional<std::pair<QString, Json>> unusable_;
};

} // namespace sv
