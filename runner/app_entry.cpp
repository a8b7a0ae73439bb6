#include "engine/app_entry.h"

#include "app/application.h"
#include "app/composition.h"
#include "app/startup/running_copy.h"
#include "ui/theme/system_motion.h"
#include "ui/theme/text_scale.h"

#include <QDir>
#include <QQuickWindow>

#include <type_traits>

namespace {

/// The folder that holds every account of this data, which one copy of the program at a time may open.
QString accountsRoot(const sv::Platform& platform) {
    return platform.folders.documents + "/corvel";
}

} // namespace

extern "C" Q_DECL_EXPORT QObject* starvale_app_main(QQuickWindow* window, const QString* dataFolder,
                                                    const QStringList* /*arguments*/) {
    try {
        sv::Platform platform = sv::makeSystemPlatform(*dataFolder);
        // Before anything of an account is opened.
        auto [start, copy] = sv::RunningCopy::claim(accountsRoot(platform));
        if (start == sv::RunningCopy::Start::HandedOver) {
            qInfo("Starvale already runs for %s, and was asked to come forward in place of this start.",
                  qUtf8Printable(QDir::toNativeSeparators(accountsRoot(platform))));
            auto* handedOver = new QObject;
            handedOver->setObjectName(sv::handedOverName);
            return handedOver;
        }
        if (start == sv::RunningCopy::Start::Unanswered) {
            qCritical(
                "Starvale already runs for %s, but does not answer; this start ends without opening it.",
                qUtf8Printable(QDir::toNativeSeparators(accountsRoot(platform))));
            return nullptr;
        }
        sv::followSystemMotion();
        sv::followSystemTextScale();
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
        auto* application = new sv::Application(*window, std::move(services), settingsProblem);
        QObject::connect(copy.get(), &sv::RunningCopy::comeForwardAsked, window, [window] {
            qInfo("A later start of Starvale for the same data brings this window forward.");
            sv::bringForward(*window);
        });
        // The lock ends after the application, whose end still finishes the account's writes.
        copy.release()->setParent(application);
        return application;
    } catch (const std::exception& error) {
        qCritical("Starvale cannot start: %s", error.what());
        return nullptr;
    }
}

static_assert(std::is_same_v<decltype(&starvale_app_main), sv::AppEntry>);
