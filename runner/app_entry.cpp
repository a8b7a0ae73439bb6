#include "engine/app_entry.h"

#include "app/application.h"
#include "app/composition.h"
#include "app/startup/running_copy.h"
#include "app/startup/start_notice.h"
#include "ui/theme/system_motion.h"
#include "ui/theme/text_scale.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QQuickWindow>

#include <type_traits>

namespace {

using Start = sv::RunningCopy::Start;

/// The folder that holds every account of this data, which one copy of the program at a time may open.
QString accountsRoot(const sv::Platform& platform) {
    return platform.folders.documents + "/corvel";
}

void logHandedOver(const QString& folder) {
    qInfo("Starvale already runs for %s, and was asked to come forward in place of this start.",
          qUtf8Printable(QDir::toNativeSeparators(folder)));
}

/// Says on the error output, and to the member in a window, that this start opens nothing.
std::unique_ptr<QMessageBox> tellNotAnswering(const QString& folder, const QString& deviceLanguage) {
    qCritical("Starvale already runs for %s, but does not answer; this start ends without opening it.",
              qUtf8Printable(QDir::toNativeSeparators(folder)));
    return sv::makeStartNotice(sv::StartNotice::NotAnswering, deviceLanguage);
}

/// What the start-up gate awaits at each try before it opens an account: a start that first found the
/// folder unreachable claims it now, and ends as a later start would where another copy took it meanwhile.
sv::Task<> claimAgain(QPointer<sv::RunningCopy> copy, QString folder, QString deviceLanguage) {
    const Start start = co_await copy->claimAgain();
    if (start == Start::Runs || start == Start::Lockless)
        co_return;
    if (start == Start::HandedOver) {
        logHandedOver(folder);
        QCoreApplication::exit(0);
    } else if (start == Start::Unanswered) {
        QMessageBox* notice = tellNotAnswering(folder, deviceLanguage).release();
        notice->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(notice, &QMessageBox::finished, [] { QCoreApplication::exit(1); });
        notice->show();
    }
    throw sv::StateError("This copy does not hold the data folder " + folder);
}

} // namespace

extern "C" Q_DECL_EXPORT QObject* starvale_app_main(QQuickWindow* window, const QString* dataFolder,
                                                    const QStringList* /*arguments*/) {
    try {
        sv::Platform platform = sv::makeSystemPlatform(*dataFolder);
        const QString folder = accountsRoot(platform);
        const QString deviceLanguage = platform.deviceLanguage;
        std::shared_ptr<sv::Clock> clock = sv::makeSystemClock();
        // Before anything of an account is opened.
        auto copy = std::make_unique<sv::RunningCopy>(folder, clock);
        const Start start = copy->claim();
        if (start == Start::HandedOver) {
            logHandedOver(folder);
            auto* handedOver = new QObject;
            handedOver->setObjectName(sv::handedOverName);
            return handedOver;
        }
        if (start == Start::Unanswered) {
            tellNotAnswering(folder, deviceLanguage)->exec();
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
        auto services = sv::makeProcessServices(std::move(settings), std::move(platform), std::move(clock));
        auto* application = new sv::Application(*window, std::move(services), settingsProblem,
                                                [copy = QPointer(copy.get()), folder, deviceLanguage] {
                                                    return claimAgain(copy, folder, deviceLanguage);
                                                });
        QObject::connect(copy.get(), &sv::RunningCopy::comeForwardAsked, window, [window] {
            qInfo("A later start of Starvale for the same data brings this window forward.");
            sv::bringForward(*window);
        });
        if (start == Start::Lockless) {
            QMessageBox* notice = sv::makeStartNotice(sv::StartNotice::Unguarded, deviceLanguage).release();
            notice->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(application, &QObject::destroyed, notice, &QObject::deleteLater);
            notice->show();
        }
        // The lock ends after the application, whose end still finishes the account's writes.
        copy.release()->setParent(application);
        return application;
    } catch (const std::exception& error) {
        qCritical("Starvale cannot start: %s", error.what());
        return nullptr;
    }
}

static_assert(std::is_same_v<decltype(&starvale_app_main), sv::AppEntry>);
