#pragma once

#include "support/journey/running_app.h"

namespace sv::test {

/// The makeup diary as a member works it: a photo whose camera stills the service holds, a quote, the
/// consent and the create.
class MakeupFilmRoad {
public:
    static constexpr auto createPath = "/v1/beauty/makeup-film/jobs";
    static constexpr auto quotePath = "/v1/beauty/makeup-film/quotes";

    explicit MakeupFilmRoad(RunningApp& app) : app_(app) {}

    /// Opens the page, picks the photo through the file dialog and gives it camera stills, once.
    void prepare();
    void open();
    /// Asks for the quote and consents; true when the create button is then enabled.
    bool quote();
    void create();
    /// Lets job time pass until the film is finished; false when it never is.
    bool awaitFilm();
    /// Presses the save button and gives the saved file, or empty.
    QString save();

    /// Adds the photo's upload and its camera-stills job to the service's world, as the orbit picker leaves
    /// them for the seeded member, and gives the upload's id. A road told of such an upload is one whose
    /// service is the sandbox of the process that arranged it: `prepare` adds nothing to its own.
    std::string arrangeStills() const;
    void useArrangedStills(std::string asset) { arranged_ = std::move(asset); }

    /// The digest-named copy in the account folder.
    const QString& keptPhoto() const { return kept_; }
    QString master() const;
    QByteArray served(const QString& assetId) const;
    bool isBusy() const;
    void awaitIdle() const;

private:
    void giveStills();
    void acceptClips();
    std::string addStills(const std::string& member, const QByteArray& photo) const;

    RunningApp& app_;
    QString kept_;
    std::string arranged_;
};

} // namespace sv::test
