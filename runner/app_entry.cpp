#include "engine/app_entry.h"

#include "app/application.h"
#include "app/composition.h"
#include "ui/theme/system_motion.h"
#include "ui/theme/text_scale.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT QObject* starvale_app_main(QQuickWindow* window, const QString* dataFolder,
                                                    const QStringList* /*arguments*/) {
    try {
        sv::followSystemMotion();
        sv::followSystemTextScale();
        sv::Platform platform = sv::makeSystemPlatform(*dataFolder);
        sv::Settings settings;
        QString settingsProblem;
        try {
            settings = sv::Settings::load(platform.folders.program);
        } catch (const sv::FormatError& error) {
            settingsProblem = error.message();
            qWarning().noquote() << settingsProblem;
        }
        auto services =
            sv::makeProcessServices(std::move(settings), std::move(platform), sv::makeSystemClock());
        return new sv::Application(*window, std::move(services), settingsProblem);
    } catch (const std::exception& error) {
        qCritical("Starvale cannot start: %s", error.what());
        return nullptr;
    }
}

static_assert(std::is_same_v<decltype(&starvale_app_main), sv::AppEntry>);
