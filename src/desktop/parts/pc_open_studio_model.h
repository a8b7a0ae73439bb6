/*
 * Gives QML the pictures of three studios as read-only properties and the ways into five studios
 * as invokable methods. The gold stage and the makeup studio have no picture property here.
 */
#pragma once

#include "desktop/shell/pc_view_model.h"

namespace sv {

/// The overview of all studios.
class PcOpenStudioModel : public PcViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString theaterImage READ theaterImage NOTIFY changed)
    Q_PROPERTY(QString hallImage READ hallImage NOTIFY changed)
    Q_PROPERTY(QString sofaImage READ sofaImage NOTIFY changed)

public:
    using PcViewModel::PcViewModel;

    QString theaterImage() const;
    QString hallImage() const;
    QString sofaImage() const;

    Q_INVOKABLE void openTheater();
    Q_INVOKABLE void openGoldStage();
    Q_INVOKABLE void openHall();
    Q_INVOKABLE void openSofa();
    Q_INVOKABLE void openMakeup();
};

} // namespace sv
