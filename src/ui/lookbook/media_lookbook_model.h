#pragma once

#include "routes/lookbook_routes.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The archive films of one placement, with the way to the whole gallery.
class MediaLookbookModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString placement MEMBER placement_ CONSTANT)
    /// Each with its "key", "title", "poster" and "length".
    Q_PROPERTY(sv::RowModel* cards READ cards CONSTANT)
    Q_PROPERTY(QString galleryLabel MEMBER galleryLabel_ NOTIFY changed)

public:
    MediaLookbookModel(ScreenContext context, MediaLookbookRoute route);

    RowModel* cards() { return &cards_; }

    Q_INVOKABLE void openGallery();
    Q_INVOKABLE void preview(int index);
    Q_INVOKABLE void create(int index);

protected:
    void start() override;

private:
    void refresh();

    QString placement_;
    const CreateFromFilm onCreate_;
    QList<ArchiveMedia> films_;
    QString galleryLabel_;
    RowModel cards_{this};
};

} // namespace sv
