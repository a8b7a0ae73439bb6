#pragma once

#include "desktop/shell/pc_view_model.h"

namespace sv {

/// The studio view, "DEBUT PHOTO": the ways into making pictures and films.
class PcStudioModel : public PcViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each has a "title" and a "subtitle".
    Q_PROPERTY(QVariantList templates READ templates NOTIFY changed)
    /// The titles of the catalog's short films.
    Q_PROPERTY(QStringList scenes READ scenes NOTIFY changed)

public:
    using PcViewModel::PcViewModel;

    QVariantList templates() const;
    QStringList scenes() const;

    Q_INVOKABLE void openVault();
    Q_INVOKABLE void openTemplates();
};

/// The photo-to-film view. Its two choices change only the preview.
class PcPhotoToFilmModel : public PcViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each has a "title", an "image", a "description" and a "video".
    Q_PROPERTY(QVariantList templates READ templates NOTIFY changed)
    Q_PROPERTY(QStringList cameras READ cameras CONSTANT)
    Q_PROPERTY(int filmTemplate READ filmTemplate NOTIFY changed)
    /// From 1.
    Q_PROPERTY(int filmCam READ filmCam NOTIFY changed)

public:
    using PcViewModel::PcViewModel;

    QVariantList templates() const;
    static QStringList cameras();
    int filmTemplate() const { return shell().filmTemplate; }
    int filmCam() const { return shell().filmCam; }

    Q_INVOKABLE void chooseTemplate(int index);
    Q_INVOKABLE void chooseCam(int number);
};

} // namespace sv
