#pragma once

#include "desktop/parts/pc_part_models.h"

namespace sv {

class PcShellState;

/// The sofa scene, or the set that is chosen in its place, with the strip of all sets.
class PcDramaModel : public PcIdolPartModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Rows of key (the set's id; empty for the sofa scene), number, title, image, editKey and lit.
    Q_PROPERTY(sv::RowModel* strip READ strip CONSTANT)
    /// The shell keeps it while other views show.
    Q_PROPERTY(double stripScroll READ stripScroll WRITE setStripScroll NOTIFY partChanged)

public:
    using PcIdolPartModel::PcIdolPartModel;

    QString pageName() const override { return "drama-" + (shownSet_.isEmpty() ? "sofa" : shownSet_); }
    RowModel* strip() { return &strip_; }
    double stripScroll() const;
    void setStripScroll(double position);

    Q_INVOKABLE void choose(const QString& setId);

protected:
    void start() override;
    PcPart describe() override;

private:
    PcShellState& shell() const;
    PcPart sofaPart();
    void refreshStrip();

    RowModel strip_;
    QString shownSet_;
};

} // namespace sv
