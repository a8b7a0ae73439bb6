#pragma once

#include <QString>

namespace sv {

/// Absolute paths with "/" as their separator. A folder need not exist yet.
struct Folders {
    QString documents;
    /// Files that all accounts share.
    QString applicationSupport;
    /// The user's configuration folder (APPDATA on Windows), common to all applications.
    QString configuration;
    /// Files that are made for a moment, such as a download on its way to a dialog: in the user's own data,
    /// never in the folder that all local users share.
    QString temporary;
    QString program;
    /// The folder that holds "assets".
    QString data;

    /// The file of a packaged asset such as "assets/data/catalog.json".
    QString asset(const QString& assetPath) const { return data + "/" + assetPath; }
};

/// With STARVALE_HOME set, all that the application keeps lies below that folder.
Folders systemFolders(const QString& dataFolder);

} // namespace sv
