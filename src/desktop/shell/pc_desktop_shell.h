#pragma once

#include <QObject>

namespace sv {

/// How any screen asks the desktop shell for one of its views. A request made while no shell exists is lost.
class PcDesktopShell : public QObject {
    Q_OBJECT

public:
    static constexpr int myWorksView = 4;

    void goHome() { emit homeRequested(); }
    /// Closes every pushed page and shows the view with that number.
    void openView(int view) { emit viewRequested(view); }

signals:
    void homeRequested();
    void viewRequested(int view);
};

} // namespace sv
