#pragma once

#include "routes/film_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The ways from the shell into the features. It has no view: the screen that needs them embeds it.
/// Pages that it opens may keep its callbacks, which do nothing once it has closed.
class ShellActions : public ScreenModel {
public:
    using ScreenModel::ScreenModel;

    /// Runs a named action. An unknown name does nothing.
    void pcRoute(const QString& name);
    /// The coaches of `field`, or the casting hub when that field is not on offer.
    void choose(const QString& field);
    void editStylePreferences();
    void openStyleMode(const QString& mode) { launch(runStyleMode(mode)); }
    void openPhotoEntry();
    void openSurveyLounge();

private:
    void openScene(const QString& number);
    void openHomeImageSelection();
    Task<> runStyleMode(QString mode);
    /// False when the style mode must not go on.
    Task<bool> passesCapabilities();
    Task<> openQuickStudio(QList<Json> images, QString photo);
    Task<> finishPhotoEntry();
};

/// The film studio on its list of jobs or, with the task "analyze", of analyses.
CloudStudioRoute studioWorkspace(const QString& task = {});

} // namespace sv
