/*
 * Declares the model behind a section's row of clip cards. The section is fixed at construction;
 * start makes the first rows, so the cards are empty until it has run.
 */
#pragma once

#include "idol_stage/showcase/showcase_clips.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class ShowcaseDeckModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each with its "key", "poster", "caption" and accessible "label".
    Q_PROPERTY(sv::RowModel* cards READ cards CONSTANT)

public:
    ShowcaseDeckModel(ScreenContext context, ShowcaseDeckRoute route)
        : ScreenModel(std::move(context)), section_(std::move(route.section)) {}

    // The pointer stays the same for the model's life, hence CONSTANT; only the rows behind it
    // change.
    RowModel* cards() { return &cards_; }
    Q_INVOKABLE void play(int index);

protected:
    void start() override;

private:
    void refresh();

    const QString section_;
    QList<ShowcaseClip> clips_;
    RowModel cards_{this};
};

} // namespace sv
