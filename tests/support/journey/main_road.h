#pragma once

#include "support/journey/running_app.h"

namespace sv::test {

/// The steps from the home page through Photo Select to a saved image, taken with the real controls.
/// Whatever waits throws when it waits in vain.
class MainRoad {
public:
    static constexpr auto uploadPath = "/v1/beauty/assets";
    static constexpr auto startPath = "/v1/identity-makeovers/jobs";
    /// With GET, the polls.
    static constexpr auto jobPaths = "/v1/identity-makeovers/*";
    /// The sandbox's name for the job.
    static constexpr auto jobKind = "makeover";

    explicit MainRoad(RunningApp& app) : app_(app) {}

    /// The whole road, for a member on the home page. Gives the path of the saved image.
    QString walk();

    /// Opens Photo Select, picks three images and adds the portrait.
    void prepare();
    void openPhotoSelect();
    /// The ids of the cards that show, in their order.
    QStringList cards() const;
    /// Presses the first `count` cards and gives their ids.
    QStringList pick(int count);
    /// Answers the file dialog with `file`, by default with `portrait()`, and waits until the page has judged
    /// it.
    void addPhoto(const QString& file = {});
    /// Presses Create and returns at once.
    void create();
    /// Lets time pass until the result page shows (true) or Photo Select is usable again (false).
    [[nodiscard]] bool awaitOutcome();
    /// Presses Save, accepts the suggested name and gives that path; empty when nothing was saved.
    QString save();

    /// A picture that stands in for a member's photo.
    QString portrait() const;
    /// What Vevu says in Photo Select.
    QString guideText() const;
    /// The asset that the result page shows.
    QString resultAssetId() const;
    /// The bytes that the service holds for an asset of the signed-in member.
    QByteArray served(const QString& assetId) const;

private:
    /// The top page works, or waits for the member in a dialog.
    bool isBusy() const;
    void awaitIdle() const;

    RunningApp& app_;
};

} // namespace sv::test
