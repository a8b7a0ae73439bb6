#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// One short film of the catalog as a scene to act out: its brief and task, the script, the shot list, the
/// storyboard clip, and the way to the shoot page.
class ScenePageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString brief READ brief NOTIFY changed)
    Q_PROPERTY(QString task READ task NOTIFY changed)
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed)
    Q_PROPERTY(QStringList shots READ shots NOTIFY changed)

public:
    ScenePageModel(ScreenContext context, SceneRoute route)
        : ScreenModel(std::move(context)), film_(std::move(route.film)), index_(route.index) {}

    QString title() const { return sv::tr(textAt(film_, "title")); }
    QString brief() const { return sv::tr(textAt(film_, "brief")); }
    QString task() const { return sv::tr(textAt(film_, "task")); }
    QStringList lines() const { return translated("lines"); }
    QStringList shots() const { return translated("shots"); }

    /// The storyboard clip of the film's place in the catalog: the first film has clip 1.
    Q_INVOKABLE void playStoryboard();
    /// The shoot page, free: the scene is only named.
    Q_INVOKABLE void shoot();

private:
    QStringList translated(std::string_view key) const;

    const Json film_;
    const int index_;
};

} // namespace sv
