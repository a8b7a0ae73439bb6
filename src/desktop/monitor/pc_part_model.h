#pragma once

#include "desktop/monitor/pc_monitor_model.h"
#include "ui/lists/row_model.h"

namespace sv {

/// The model of a `PcPartFrame16x9`. A page derives from it and only describes its part, which is asked for
/// again on each `changed`.
class PcPartModel : public PcMonitorModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Has kicker, title, description, factsTitle, facts, primary and secondary (labels; empty without an
    /// action).
    Q_PROPERTY(QVariantMap texts MEMBER texts_ NOTIFY partChanged)
    /// Rows of key (the source's index), editKey, number, title, subtitle, image, hasVideo, length and tag.
    Q_PROPERTY(sv::RowModel* takes READ takes CONSTANT)
    Q_PROPERTY(sv::RowModel* cuts READ cuts CONSTANT)
    Q_PROPERTY(sv::RowModel* cams READ cams CONSTANT)
    /// Of the selected source: rows of key (the frame; -1 for the start image), image, time and held.
    Q_PROPERTY(sv::RowModel* steps READ steps CONSTANT)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY partChanged)
    Q_PROPERTY(bool showsProcess READ showsProcess NOTIFY partChanged)

public:
    using PcMonitorModel::PcMonitorModel;

    RowModel* takes() { return &takes_; }
    RowModel* cuts() { return &cuts_; }
    RowModel* cams() { return &cams_; }
    RowModel* steps() { return &steps_; }
    bool isEmpty() const { return part().all().isEmpty(); }
    bool showsProcess() const;

    Q_INVOKABLE void runPrimary() { run(part().primary); }
    Q_INVOKABLE void runSecondary() { run(part().secondary); }

signals:
    void partChanged();

protected:
    void start() override;
    virtual PcPart describe() = 0;

    const Services& services() const { return context()->services(); }
    QString thumbnail(const QString& key, const QString& packaged) const {
        return pcMedia(key, "thumbnail", packaged);
    }
    /// The operator's or the published video of `key`, or else the packaged film; empty when there is none.
    QString film(const QString& key, const QString& packaged) const;

private:
    static void run(PcAction action);
    void refresh();
    void refreshSteps();
    QList<QVariantMap> rowsOf(const QList<PcPartSource>& sources, qsizetype firstIndex) const;

    QVariantMap texts_;
    RowModel takes_;
    RowModel cuts_;
    RowModel cams_;
    RowModel steps_;
};

} // namespace sv
