#pragma once

#include <QStringList>

namespace sv::test {

/// From now on keeps every QML warning, every complaint about objects and threads and every `qCritical`.
void collectWarnings();

/// Hands over what was kept. A test that expects a warning takes it; one left over fails the test.
QStringList takeWarnings();

/// Every line logged so far, of any level.
QStringList loggedLines();

} // namespace sv::test
