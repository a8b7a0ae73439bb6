/*
 * Declares the model behind the local film dialog. Its start() launches play(), which finds the
 * file and opens it in the VideoSlot, and stop() releases the slot again.
 */
#pragma once

#include "platform/player/video_slot.h"
#include "routes/video_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The dialog in which the desktop pages play a local film, looping until it closes.
class PcVideoModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString messageText READ messageText NOTIFY changed)
    Q_PROPERTY(sv::VideoPlayer* player READ player NOTIFY changed)

public:
    PcVideoModel(ScreenContext context, PcVideoRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    // Falls back to the film's name when the route has no title.
    QString title() const { return route_.title.isEmpty() ? route_.film : route_.title; }
    QString messageText() const;
    VideoPlayer* player() const { return video_.ready(); }

protected:
    void start() override { launch(play()); }
    void stop() override { video_.release(); }

private:
    Task<> play();

    const PcVideoRoute route_;
    VideoSlot video_;
    // Set by play() when no path is found, and read by messageText().
    bool notFound_ = false;
};

} // namespace sv
