#pragma once

#include "routes/desktop_routes.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>

namespace sv {

/// The shell's views, by the numbers that `PcDesktopShell::openView` takes.
namespace PcView {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    Home = 0,
    Idol = 1,
    Studio = 2,
    Drama = 3,
    MyWorks = 4,
    Casting = 5,
    Makeup = 6,
    Lookbook = 7,
    PhotoToFilm = 8,
    Theater = 9,
    ImageLibrary = 11,
    VideoLibrary = 12,
    OpenStudio = 13,
    IdolFilm = 14,
    IdolMakeup = 15,
    Guidebook = 17,
    StudioOne = 18,
    StudioTwo = 19,
};
Q_ENUM_NS(Value)
} // namespace PcView

/// The way through the shell's views, and what they remember. Only the current view exists, so whatever must
/// outlast a view is kept here. One for each shown account.
class PcShellState : public QObject {
    Q_OBJECT

public:
    enum class LookFilter { All, Image, Video };

    explicit PcShellState(DesktopShellRoute route)
        : onRoute(std::move(route.onRoute)), onChoose(std::move(route.onChoose)) {}

    int view() const { return stack_.last(); }
    /// Does nothing for the current view.
    void go(int view);
    void back();
    void resetToHome();

    /// The main shell's named actions, and its chooser of a training field.
    const std::function<void(const QString&)> onRoute;
    const std::function<void(const QString&)> onChoose;

    int heroIndex = 0;
    int filmTemplate = 0;
    int filmCam = 2;
    LookFilter lookFilter = LookFilter::All;
    /// The id of the set chosen on the drama view; empty for none.
    QString dramaSet;
    double stripScroll = 0;

signals:
    /// Also to be emitted by whoever changes one of the choices.
    void changed();

private:
    QList<int> stack_{PcView::Home};
};

} // namespace sv
