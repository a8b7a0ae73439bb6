/*
 * Runs a sandbox in a temporary folder and translates its standard strings to Qt's. The folder is
 * the first base class, so it exists before the sandbox is given its path and outlives it.
 */
#include "support/basics/test_sandbox.h"

#include "support/basics/test_machine.h"

#include <gmock/gmock.h>

namespace sv::test {

TestSandbox::TestSandbox()
    : Sandbox({.dir = path().toStdString(), .fileStore = (buildFolder() + "/file-store").toStdString()}) {}

TestSandbox::~TestSandbox() {
    // The sandbox is stopped before the check, so that the list is read once serving has ended.
    stop();
    EXPECT_THAT(malformed(), testing::IsEmpty()) << "The sandbox got malformed requests.";
}

Settings TestSandbox::settings() const {
    return Settings::fromFile(QString::fromStdString(settingsFile()));
}

QUrl TestSandbox::url(const QString& path) {
    return QUrl(QString::fromStdString(baseUrl()) + path);
}

QString TestSandbox::memberId() {
    return QString::fromStdString(seededMember().uid);
}

Task<QString> TestSandbox::token(QString memberId) {
    co_return QString::fromStdString(tokenFor(memberId.toStdString()));
}

} // namespace sv::test
