/*
 * Pairs each registration function with the name of its registrar, which the engine makes on the
 * first request and passes on at once. The engine must exist by then, as its registrars live
 * inside it.
 */
#pragma once

#include "engine/engine.h"

/// Registers the native plug-ins, in the same order for every runner.
inline void RegisterRunnerPlugins(SvEngine* engine) {
    sv_register_file_selector(sv_engine_plugin_registrar(engine, "FileSelector"));
    sv_register_firebase_auth(sv_engine_plugin_registrar(engine, "FirebaseAuth"));
    sv_register_firebase_core(sv_engine_plugin_registrar(engine, "FirebaseCore"));
    sv_register_firebase_remote_config(sv_engine_plugin_registrar(engine, "FirebaseRemoteConfig"));
    sv_register_share(sv_engine_plugin_registrar(engine, "Share"));
    sv_register_url_launcher(sv_engine_plugin_registrar(engine, "UrlLauncher"));
    sv_register_video_player(sv_engine_plugin_registrar(engine, "VideoPlayer"));
}
