#pragma once

#include "routes/camera_routes.h"

#include <QStringList>

namespace sv {

enum class StudioShot { CloseUp, Tight, Full, Wide, Establishing };

/// One of the five cameras of a stage.
struct StudioCam {
    int number;
    KoEnText position;
    KoEnText role;
    KoEnText shortLabel;
    QList<StudioShot> shots;
    QStringList rigs;
    ShotNames shotNames;
    QString framing;
};

/// Camera n stands at index n − 1.
const std::array<StudioCam, cameraCount>& studioCams();

/// The label that `labels` give camera `n`, or else its short label on a stage.
QString camShort(const QMap<int, KoEnText>& labels, int n);

} // namespace sv
