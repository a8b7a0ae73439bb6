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
    /// The program's own, out of other local users' reach; what is put there goes once it is done with.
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
