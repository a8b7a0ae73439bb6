// Preloaded into the built program, this walks a road in its window and can kill it at a file operation.
// DRIVER_ORDERS is a JSON object; the reports are lines on the standard output.

#include "base/json.h"
#include "support/basics/wait.h"
#include "support/faults/file_watch.h"
#include "support/faults/road.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <csignal>

namespace sv::test {
namespace {

void report(const char* kind, const QString& text) {
    // Collapsing the white space keeps a message of several lines on one output line. The flush
    // matters because SIGKILL would lose whatever is still buffered.
    std::printf("%s %s\n", kind, qUtf8Printable(text.simplified()));
    std::fflush(stdout);
}

QQuickWindow* programWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

// Called between looks at the screen, so it does nothing unless a file dialog is the active modal
// widget.
void answerOpenDialog(const QString& path) {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        // Otherwise saving over an existing file would raise a second question, which nothing here
        // answers.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->findChild<QObject*>("fileNameEdit")->setProperty("text", path);
        // `QFileDialog::accept` is protected, but the same virtual function is public in the base
        // class.
        static_cast<QDialog*>(dialog)->accept();
    }
}

void drive(const Json& orders) {
    if (!waitUntil(programWindow))
        throw std::runtime_error("The program opened no window.");
    WindowDriver screen(*programWindow());
    QString answer;
    // `open` stays empty, so a step that calls it throws and the program reports itself stuck.
    Walker walker{.screen = screen,
                  .email = textAt(orders, "email"),
                  .password = textAt(orders, "password"),
                  .photo = textAt(orders, "photo"),
                  .resultFile = textAt(orders, "resultFile"),
                  .answerDialog = [&](const QString& path) { answer = path; },
                  .meanwhile = [&] { answerOpenDialog(answer); },
                  .asksMember = [] { return QApplication::activeModalWidget() != nullptr; },
                  .onStep = std::bind_front(report, "step"),
                  .onComplaint = std::bind_front(report, "complaint")};
    // A copy, because its steps are cut: of the eight in "main", 4 keeps those up to Photo Select
    // and 20 keeps all eight.
    Road road = roads().at(orders.at("road"));
    // A walk may stop part of the way along its road.
    road.steps.resize(std::min<std::size_t>(road.steps.size(), orders.value("steps", road.steps.size())));
    walk(road, walker);
}

void attach() {
    // The programs that this one starts get no driver.
    qunsetenv("LD_PRELOAD");
    static const Json orders = parseJson(qgetenv("DRIVER_ORDERS")).value();
    static const FileWatch watch(textAt(orders, "home"),
                                 [left = orders.value("killAt", -1)](const FileOperation& operation) mutable {
                                     // Reported before the count is checked, so the last line
                                     // names the fatal operation. With killAt 2 the counter reads
                                     // 2, 1, 0 and the third operation kills; the default of -1
                                     // only moves away from 0.
                                     report("file", operation.description());
                                     if (left-- == 0)
                                         std::raise(SIGKILL);
                                     return 0;
                                 });
    // Startup functions run inside the application object's constructor, so the walk is put off
    // until the event loop runs.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        try {
            drive(orders);
            if (!orders.value("stays", false))
                QCoreApplication::exit(0);
        } catch (const std::exception& error) {
            report("stuck", error.what());
            QCoreApplication::exit(1);
        }
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(attach)

} // namespace sv::test
