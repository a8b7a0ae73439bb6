#include "base/settings.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/http/http_message.h"
#include "base/json.h"

#include <QDir>
#include <QFileInfo>

namespace sv {
namespace {

// Reasons name keys and never values, which may be secrets.
void read(const Json& object, const std::string& key, QString& setting) {
    const Json& value = valueAt(object, key);
    if (value.is_string())
        setting = value.get<QString>();
    else if (!value.is_null())
        throw FormatError(QString("\"%1\" must be a text").arg(key.c_str()));
}

const Json& section(const Json& root, const char* key) {
    if (!valueAt(root, key).is_null() && !valueAt(root, key).is_object())
        throw FormatError(QString("\"%1\" must be an object").arg(key));
    return objectAt(root, key);
}

Settings parse(const QByteArray& text) {
    const auto root = parseJson(text);
    if (!root)
        throw FormatError("it is not valid JSON");
    if (!root->is_object())
        throw FormatError("it must hold a JSON object");

    Settings settings;
    read(*root, "baseUrl", settings.baseUrl);
    // The clients send nothing to any other address, which would leave the member without a reason.
    if (!settings.baseUrl.isEmpty() && !isHttpsOrigin(settings.baseUrl))
        throw FormatError("\"baseUrl\" must be an https origin");
    read(*root, "caFile", settings.caFile);
    read(*root, "adminEditPassword", settings.adminEditPassword);
    read(*root, "termsUrl", settings.termsUrl);

    const Json& firebase = section(*root, "firebase");
    read(firebase, "apiKey", settings.firebase.apiKey);
    read(firebase, "appId", settings.firebase.appId);
    read(firebase, "messagingSenderId", settings.firebase.messagingSenderId);
    read(firebase, "projectId", settings.firebase.projectId);
    read(firebase, "authDomain", settings.firebase.authDomain);
    read(firebase, "storageBucket", settings.firebase.storageBucket);
    read(firebase, "identityUrl", settings.firebase.identityUrl);
    read(firebase, "tokenUrl", settings.firebase.tokenUrl);

    const Json& google = section(*root, "google");
    read(google, "clientId", settings.google.clientId);
    read(google, "clientSecret", settings.google.clientSecret);
    read(google, "authUrl", settings.google.authUrl);
    read(google, "tokenUrl", settings.google.tokenUrl);

    const Json& fileStore = section(*root, "fileStore");
    read(fileStore, "url", settings.fileStore.url);
    read(fileStore, "bucket", settings.fileStore.bucket);

    const Json& sites = section(*root, "sites");
    for (const auto& site : sites.items())
        read(sites, site.key(), settings.sites[QString::fromStdString(site.key())]);
    return settings;
}

} // namespace

Settings Settings::fromFile(const QString& path) {
    try {
        Settings settings = parse(readFile(path));
        if (!settings.caFile.isEmpty())
            settings.caFile = QFileInfo(path).absoluteDir().absoluteFilePath(settings.caFile);
        return settings;
    } catch (const Failure& error) {
        throw FormatError(QDir::toNativeSeparators(path) + ": " + error.message());
    }
}

Settings Settings::load(const QString& programFolder) {
    if (const QString named = qEnvironmentVariable("STARVALE_SETTINGS"); !named.isEmpty())
        return fromFile(named);
    const QString beside = programFolder + "/settings.json";
    return QFileInfo::exists(beside) ? fromFile(beside) : Settings{};
}

} // namespace sv
