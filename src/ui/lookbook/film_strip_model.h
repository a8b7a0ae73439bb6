/*
 * Declares the model behind a strip of film tiles, which keeps its shipped films apart from the
 * rows on show.
 */
#pragma once

#include "routes/lookbook_routes.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class FilmStripModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each with its "title" and "poster".
    Q_PROPERTY(sv::RowModel* tiles READ tiles CONSTANT)

public:
    FilmStripModel(ScreenContext context, LookbookFilmStripRoute route);

    RowModel* tiles() { return &tiles_; }
    Q_INVOKABLE void openFilm(int index);

protected:
    void start() override;

private:
    void refresh();

    // Const, so the indexes that `openFilm` receives keep their meaning.
    const QList<ArchiveMedia> films_;
    // Being a member, it is destroyed before the QObject base deletes its children, so the parent
    // never deletes it.
    RowModel tiles_{this};
};

} // namespace sv
