/*
 * Serves the lookbook view and the preview page of a single look. previewLook starts a coroutine
 * that waits for that page, and useLook ends the wait with a result.
 */
#pragma once

#include "desktop/shell/pc_view_model.h"

namespace sv {

class PcLookbookModel : public PcViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool showsLooks READ showsLooks NOTIFY changed)
    Q_PROPERTY(bool showsFilms READ showsFilms NOTIFY changed)

public:
    using PcViewModel::PcViewModel;

    // The two tests mirror each other: All shows both kinds, Image hides the films and Video hides
    // the looks.
    bool showsLooks() const { return shell().lookFilter != PcShellState::LookFilter::Video; }
    bool showsFilms() const { return shell().lookFilter != PcShellState::LookFilter::Image; }

    Q_INVOKABLE void openArchive();
    Q_INVOKABLE void previewLook(const QString& title, const QString& picture) {
        launch(preview(title, picture));
    }

private:
    // Takes its strings by value, because the coroutine reads them after previewLook and its
    // references are gone.
    Task<> preview(QString title, QString picture);
};

/// One look, large. It has a result when the member wants to use the look.
struct PcLookPreviewRoute {
    static constexpr auto name = "pc-look-preview";

    QString title;
    QString picture;
};

class PcLookPreviewModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QString picture MEMBER picture_ CONSTANT)

public:
    PcLookPreviewModel(ScreenContext context, const PcLookPreviewRoute& route)
        : ScreenModel(std::move(context)), title_(route.title), picture_(route.picture) {}

    // The empty result only says yes; the waiting coroutine still holds the picture.
    Q_INVOKABLE void useLook() { finish<PcLookPreviewRoute>({}); }

private:
    QString title_;
    QString picture_;
};

} // namespace sv
