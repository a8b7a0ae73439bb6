#include "support/basics/warnings.h"

#include <QMutex>

namespace sv::test {
namespace {

QMutex mutex;
QStringList warnings;
QStringList lines;
QtMessageHandler print = nullptr;

// Drivers and codecs warn about the machine and about the bad input that tests feed them; those do not count.
bool isOurs(QtMsgType type, const QString& text) {
    return type == QtCriticalMsg ||
           (type == QtWarningMsg && (text.contains("qrc:") || text.contains("QML") ||
                                     text.contains("QObject") || text.contains("QQml")));
}

void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    print(type, context, text);
    const QMutexLocker lock(&mutex);
    lines.append(text);
    if (isOurs(type, text))
        warnings.append(text);
}

} // namespace

void collectWarnings() {
    print = qInstallMessageHandler(keep);
}

QStringList takeWarnings() {
    const QMutexLocker lock(&mutex);
    return std::exchange(warnings, {});
}

QStringList loggedLines() {
    const QMutexLocker lock(&mutex);
    return lines;
}

} // namespace sv::test
