#pragma once

#include "camera/console/ptz_clips.h"
#include "camera/ptz/ptz_desk.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Joins the desk to its clips and its timers, and words what it shows. Nothing is sent and nothing is saved.
/// Its properties notify through `refreshed`, which follows every change of the rows.
class PtzConsoleModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY refreshed)
    /// Rows of key (the number), still, poster, player, framing (pan, tilt, zoom) and caption.
    Q_PROPERTY(sv::RowModel* cameras READ cameras CONSTANT)
    /// Rows of key (the slot), letter, name and stored.
    Q_PROPERTY(sv::RowModel* presets READ presets CONSTANT)
    /// Rows of cam, start and length, the last two in fractions of a take. Camera 0 is the unused rest.
    Q_PROPERTY(sv::RowModel* segments READ segments CONSTANT)
    /// Rows of cam and text.
    Q_PROPERTY(sv::RowModel* contiLines READ contiLines CONSTANT)
    Q_PROPERTY(int panel MEMBER panel_ NOTIFY panelChanged)
    Q_PROPERTY(int program READ program NOTIFY refreshed)
    Q_PROPERTY(double zoom READ zoom NOTIFY refreshed)
    Q_PROPERTY(QString lens READ lens NOTIFY refreshed)
    Q_PROPERTY(QString readout READ readout NOTIFY refreshed)
    Q_PROPERTY(bool recording READ recording NOTIFY refreshed)
    Q_PROPERTY(bool playing READ playing NOTIFY refreshed)
    Q_PROPERTY(bool hasClips READ hasClips NOTIFY refreshed)
    Q_PROPERTY(bool videosPlaying READ videosPlaying NOTIFY refreshed)
    Q_PROPERTY(bool hasConti READ hasConti NOTIFY refreshed)
    /// The share of the take that has run.
    Q_PROPERTY(double progress READ progress NOTIFY refreshed)
    Q_PROPERTY(QString recBadge READ recBadge NOTIFY refreshed)
    Q_PROPERTY(QString playBadge READ playBadge NOTIFY refreshed)
    Q_PROPERTY(QString recordLabel READ recordLabel NOTIFY refreshed)
    Q_PROPERTY(QString contiHeading READ contiHeading NOTIFY refreshed)

public:
    enum Pad { Up, Down, Left, Right, ZoomIn, ZoomOut };
    Q_ENUM(Pad)

    PtzConsoleModel(ScreenContext context, PtzConsoleRoute route);

    QString title() const { return route_.title.text(); }
    RowModel* cameras() { return &cameras_; }
    RowModel* presets() { return &presets_; }
    RowModel* segments() { return &segments_; }
    RowModel* contiLines() { return &contiLines_; }
    int program() const { return desk_.program(); }
    double zoom() const { return desk_.state(program()).zoom; }
    QString lens() const { return lensOf(program(), desk_.state(program())); }
    QString readout() const { return readoutOf(program(), desk_.state(program())); }
    bool recording() const { return desk_.mode() == PtzDesk::Mode::Recording; }
    bool playing() const { return desk_.mode() == PtzDesk::Mode::Playing; }
    bool hasClips() const { return clips_.anyOpen(); }
    bool videosPlaying() const { return clips_.isPlaying(); }
    bool hasConti() const { return !desk_.conti().cues.isEmpty(); }
    double progress() const { return shareOfTake(desk_.elapsed()); }
    QString recBadge() const;
    QString playBadge() const;
    QString recordLabel() const;
    QString contiHeading() const;

    /// Opens the clips, offering their download first. The view asks once it has been drawn, so that the
    /// console shows before the dialog does.
    Q_INVOKABLE void openClips();
    Q_INVOKABLE void cut(int n);
    void drive(double pan, double tilt, double zoomBy = 1);
    Q_INVOKABLE void setZoom(double zoom);
    Q_INVOKABLE void home();
    Q_INVOKABLE void recall(int slot);
    Q_INVOKABLE void storePreset(int slot);
    Q_INVOKABLE void record();
    Q_INVOKABLE void playConti();
    Q_INVOKABLE void togglePlay();

    /// One step of a pad; `startHold` takes it at once and then repeats it.
    Q_INVOKABLE void step(sv::PtzConsoleModel::Pad pad);
    Q_INVOKABLE void startHold(sv::PtzConsoleModel::Pad pad);
    Q_INVOKABLE void stopHold() { holdTimer_.stop(); }
    /// The pointer has moved by these pixels, on a console that is `width` wide.
    Q_INVOKABLE void drag(double dx, double dy, double width);
    Q_INVOKABLE void wheel(bool up) { drive(0, 0, up ? 1.06 : 1 / 1.06); }

signals:
    void refreshed();
    void panelChanged();

protected:
    void start() override;
    void stop() override;

private:
    QString lensOf(int n, const PtzState& state) const { return state.lens(route_.sourceOf(n).focal); }
    QString readoutOf(int n, const PtzState& state) const {
        return state.toString() + " · " + lensOf(n, state);
    }
    double shareOfTake(Duration time) const {
        return double(time.count()) / double(desk_.takeLength().count());
    }
    void followMode(PtzDesk::Mode before);

    void refresh();
    QList<QVariantMap> cameraRows() const;
    QList<QVariantMap> presetRows() const;
    QList<QVariantMap> segmentRows() const;
    QList<QVariantMap> contiRows() const;

    const PtzConsoleRoute route_;
    PtzDesk desk_;
    PtzClips clips_;
    bool clipsAsked_ = false;
    Timer runTimer_;
    Timer holdTimer_;
    int panel_ = 0;
    RowModel cameras_;
    RowModel presets_;
    RowModel segments_;
    RowModel contiLines_;
};

} // namespace sv
