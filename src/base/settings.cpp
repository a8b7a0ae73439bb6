/*
 * Turns a JSON file into settings, starting from the defaults and replacing only what the file
 * gives. Control runs from the choice of a file, through reading and parsing, to one small reader
 * per value, which checks its type and, for some addresses, that it is an https origin. A wrong
 * value ends the whole load with an exception, so no half-read settings reach the caller.
 */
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
void readValue(const Json& value, const std::string& key, QString& setting) {
    // A null leaves the setting at its default, while an empty text replaces the default. Numbers
    // and booleans are refused, not converted.
    if (value.is_string())
        setting = value.get<QString>();
    else if (!value.is_null())
        throw FormatError(QString("\"%1\" must be a text").arg(key.c_str()));
}

void read(const Json& object, const std::string& key, QString& setting) {
    readValue(valueAt(object, key), key, setting);
}

// The clients send passwords and tokens to these addresses, so plain http is never one of them.
void readOrigin(const Json& object, const std::string& key, const QString& name, QString& setting) {
    // The check comes after the read, so it covers a default that the file left in place as well.
    // An empty address passes and stands for one that is not configured.
    read(object, key, setting);
    if (!setting.isEmpty() && !isHttpsOrigin(setting))
        throw FormatError(QString("\"%1\" must be an https origin").arg(name));
}

const Json& section(const Json& root, const char* key) {
    // Checked before `objectAt` so that a section of the wrong type, such as "google": "x", is
    // reported by name. A null section is let through and leaves its defaults.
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
    readOrigin(*root, "baseUrl", "baseUrl", settings.baseUrl);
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
    // The longer name is for the message only: "tokenUrl" stands in two sections, and the key
    // alone would not tell which one is wrong.
    readOrigin(firebase, "identityUrl", "firebase.identityUrl", settings.firebase.identityUrl);
    readOrigin(firebase, "tokenUrl", "firebase.tokenUrl", settings.firebase.tokenUrl);

    const Json& google = section(*root, "google");
    read(google, "clientId", settings.google.clientId);
    read(google, "clientSecret", settings.google.clientSecret);
    readOrigin(google, "authUrl", "google.authUrl", settings.google.authUrl);
    readOrigin(google, "tokenUrl", "google.tokenUrl", settings.google.tokenUrl);

    const Json& fileStore = section(*root, "fileStore");
    readOrigin(fileStore, "url", "fileStore.url", settings.fileStore.url);
    read(fileStore, "bucket", settings.fileStore.bucket);

    // Names are free here, unlike in the other sections. A name with a null address still gets an
    // entry, with an empty text, because the map's `[]` inserts it before the value is read.
    const Json& sites = section(*root, "sites");
    // Each entry is read where it stands: looking its key up again would be quadratic in a long list.
    for (const auto& [name, address] : sites.items())
        readValue(address, name, settings.sites[QString::fromStdString(name)]);
    return settings;
}

} // namespace

Settings Settings::fromFile(const QString& path) {
    try {
        Settings settings = parse(readFile(path));
        // With "/opt/app/settings.json", "ca.pem" becomes "/opt/app/ca.pem", whatever the working
        // folder is; an absolute path stays as it is. An empty one is skipped, since it would
        // otherwise turn into the folder's own path and no longer read as unset.
        if (!settings.caFile.isEmpty())
            settings.caFile = QFileInfo(path).absoluteDir().absoluteFilePath(settings.caFile);
        return settings;
    } catch (const Failure& error) {
        throw FormatError(QDir::toNativeSeparators(path) + ": " + error.message());
    }
}

Settings Settings::load(const QString& programFolder) {
    // A variable that is set but empty counts as unset. A named file is read without asking
    // whether it exists, so a mistyped path does not quietly fall back to the file beside the
    // program or to the defaults.
    if (const QString named = qEnvironmentVariable("STARVALE_SETTINGS"); !named.isEmpty())
        return fromFile(named);
    const QString beside = programFolder + "/settings.json";
    return QFileInfo::exists(beside) ? fromFile(beside) : Settings{};
}

} // namespace sv
