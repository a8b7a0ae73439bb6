#pragma once

#include <QTemporaryDir>

#include <sys/types.h>

namespace sv::test {

/// An X server with software GL, and a home folder, for this process alone: windows of tests that run side by
/// side do not fight for the focus, and nothing touches the developer's files. Make it before the
/// application.
class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();

private:
    QTemporaryDir home_;
    pid_t server_ = 0;
};

} // namespace sv::test
