#pragma once

#include "routes/video_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The three samples of multi-angle editing, titled in the current language.
QList<VideoItem> glamMultiAngleItems();

class MultiAngleModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each with its "name", "description" and "poster".
    Q_PROPERTY(QVariantList samples READ samples NOTIFY changed)

public:
    using ScreenModel::ScreenModel;

    QVariantList samples() const;
    Q_INVOKABLE void play(int index) { open(VideoPlaylistRoute{glamMultiAngleItems(), index}); }
};

} // namespace sv
