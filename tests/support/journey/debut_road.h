#pragma once

#include "support/journey/running_app.h"

namespace sv::test {

/// The steps to the member's debut photos, with the real controls of "MY DEBUT".
class DebutRoad {
public:
    static constexpr auto createPath = "/v1/taste/sequences";
    /// With GET, the steps' polls.
    static constexpr auto stepPaths = "/v1/taste/sequences/*";
    static constexpr auto uploadPath = "/v1/beauty/assets";

    explicit DebutRoad(RunningApp& app) : app_(app) {}

    /// Stores three picked catalogue images and, unless `portrait` is false, the member's photo.
    void select(bool portrait = true);
    /// Stores the three answers of the photo consultation.
    void answer();
    /// Opens the page and waits until it has read the service's capabilities.
    void open();
    /// Presses the main button and lets time pass until the page is idle again.
    void shoot();
    /// The image that the page shows, once verified.
    QString resultAssetId() const;

    /// A picture that stands in for the member's photo.
    QString portrait() const;

private:
    RunningApp& app_;
};

} // namespace sv::test
