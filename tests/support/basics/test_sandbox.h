#pragma once

#include "base/async/task.h"
#include "base/settings.h"
#include "sandbox/sandbox.h"

#include <QTemporaryDir>

namespace sv::test {

using sandbox::Fault;

/// A running sandbox in a folder of its own, serving the build's clips. The test fails if it gets a malformed
/// request.
class TestSandbox : private QTemporaryDir, public sandbox::Sandbox {
public:
    TestSandbox();
    ~TestSandbox();

    /// The settings that point at it.
    Settings settings() const;
    QUrl url(const QString& path);
    /// The seeded member's id.
    QString memberId();
    /// What `CloudApi::tokenProvider` gives for that member, without a sign-in.
    Task<QString> token(QString memberId);
};

} // namespace sv::test
