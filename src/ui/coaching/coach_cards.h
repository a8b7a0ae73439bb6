#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

namespace sv {

/// What the shared coach components read of a roster profile, so that the lists of the wizard, the coach
/// pages and the profile card show a coach alike.
class CoachCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Two portraits are drawn to the edge of their canvas and are shown whole; all others fill their box.
    Q_INVOKABLE static bool portraitShownWhole(const QString& image);
    /// The row of a coach list: "id", "image", "name", "part" and "line", the motto or else the intro.
    Q_INVOKABLE static QVariantMap staffRow(const QVariantMap& profile);
};

} // namespace sv
