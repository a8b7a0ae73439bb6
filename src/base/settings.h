#pragma once

#include <QMap>
#include <QString>

namespace sv {

/// What an installation configures. settings.example.json shows the file; every key is optional.
struct Settings {
    struct Firebase {
        QString apiKey;
        QString appId;
        QString messagingSenderId;
        QString projectId;
        QString authDomain;
        QString storageBucket;
        QString identityUrl = "https://identitytoolkit.googleapis.com";
        QString tokenUrl = "https://securetoken.googleapis.com";
    };
    struct Google {
        QString clientId;
        QString clientSecret;
        QString authUrl = "https://accounts.google.com";
        QString tokenUrl = "https://oauth2.googleapis.com";
    };
    struct FileStore {
        QString url;
        QString bucket;
    };

    QString baseUrl;
    /// Certificates to trust besides the system's. A relative path counts from the settings file.
    QString caFile;
    QString adminEditPassword;
    QString termsUrl;
    Firebase firebase;
    Google google;
    FileStore fileStore;
    /// The home pages of the outside services, by name.
    QMap<QString, QString> sites;

    /// Throws `FormatError` with the file's path and the reason.
    static Settings fromFile(const QString& path);

    /// Reads the file that STARVALE_SETTINGS names, else "settings.json" in `programFolder` if there is one.
    static Settings load(const QString& programFolder);
};

} // namespace sv
