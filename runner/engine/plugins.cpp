// Each plug-in stands for a service that is compiled into the application library, so registering one loads
// nothing. QT_LOGGING_RULES="starvale.plugins.info=true" lists them.
#include "engine/engine_host.h"

#include <QLoggingCategory>

namespace {

// The threshold is warning, so the info lines below stay silent until a logging rule turns them
// on.
Q_LOGGING_CATEGORY(plugins, "starvale.plugins", QtWarningMsg)

void announce(const SvPluginRegistrar& registrar, const char* service) {
    // While the category is off, the streamed text is not even built. Without quotes and added
    // spaces the line reads as plain "name: service".
    qCInfo(plugins).noquote().nospace() << registrar.name << ": " << service;
}

} // namespace

// A name asked for again gets the registrar it already has, since try_emplace leaves an existing
// entry alone. Map nodes do not move when others are added, so the pointer holds as long as the
// engine.
SvPluginRegistrar* sv_engine_plugin_registrar(SvEngine* engine, const char* name) {
    return &engine->registrars.try_emplace(name, SvPluginRegistrar{name}).first->second;
}

// With the registrar named FileSelector this logs "FileSelector: the file dialogs and the media
// picker".
void sv_register_file_selector(SvPluginRegistrar* registrar) {
    announce(*registrar, "the file dialogs and the media picker");
}

void sv_register_firebase_auth(SvPluginRegistrar* registrar) {
    announce(*registrar, "the sign-in service and the keychain");
}

void sv_register_firebase_core(SvPluginRegistrar* registrar) {
    announce(*registrar, "the Firebase project of the settings");
}

void sv_register_firebase_remote_config(SvPluginRegistrar* registrar) {
    announce(*registrar, "not used by the application");
}

void sv_register_share(SvPluginRegistrar* registrar) {
    announce(*registrar, "the file export");
}

void sv_register_url_launcher(SvPluginRegistrar* registrar) {
    announce(*registrar, "the browser");
}

void sv_register_video_player(SvPluginRegistrar* registrar) {
    announce(*registrar, "the video player");
}
