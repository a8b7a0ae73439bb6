#pragma once

#include "cloud/catalogs/archive_media.h"
#include "film/templates/film_template.h"
#include "platform/player/video_slot.h"
#include "ui/video/frame/video_frame_model.h"

namespace sv {

/// One film template: its muted preview and "내 사진으로 만들기". Production starts only from a preview that
/// could be played. A main template without a recommendation shows the theater's page instead.
class FilmTemplatePageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The theater's page, when it stands in for this one; else null.
    Q_PROPERTY(sv::ScreenModel* theater READ theater CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString poster READ poster CONSTANT)
    Q_PROPERTY(sv::ScreenModel* frame READ frame CONSTANT)
    Q_PROPERTY(bool previewShown READ isPreviewShown NOTIFY changed)
    /// Why production cannot start, as a source text; empty while it may.
    Q_PROPERTY(QString previewError READ previewError NOTIFY changed)
    Q_PROPERTY(bool canChoose READ canChoose NOTIFY changed)

public:
    FilmTemplatePageModel(ScreenContext context, FilmTemplateRoute route);

    ScreenModel* theater() const { return theater_; }
    QString title() const { return selected_.title; }
    QString poster() const { return selected_.poster; }
    VideoFrameModel* frame() const { return frame_; }
    bool isPreviewShown() const { return video_.ready() != nullptr; }
    QString previewError() const { return previewError_; }
    bool canChoose() const { return previewError_.isEmpty() && video_.ready() && !choosing_; }
    /// The film as it was when the page opened.
    const ArchiveMedia& selected() const { return selected_; }

    Q_INVOKABLE void choose() { launch(chooseTemplate()); }

protected:
    void start() override;
    void stop() override { video_.release(); }

private:
    ArchiveMedia freeze() const;
    Task<> loadPreview();
    Task<> chooseTemplate();
    Json studioPlan() const;
    void showGallery();

    const FilmTemplateRoute route_;
    const FilmTemplate template_;
    ArchiveMedia selected_;
    VideoSlot video_;
    ScreenModel* theater_ = nullptr;
    VideoFrameModel* frame_ = nullptr;
    QString previewError_;
    bool choosing_ = false;
};

} // namespace sv
