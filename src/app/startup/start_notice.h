#pragma once

#include <QString>

#include <memory>

class QMessageBox;

namespace sv {

/// What a start tells the member before any account is open, in a small window of the program's own.
enum class StartNotice {
    /// The program is open for the same data but does not answer, so this start opens nothing.
    NotAnswering,
    /// The data's drive cannot tell one running copy from two, so this copy runs unguarded.
    Unguarded,
};

/// The window of `notice`, in the device's language where the program speaks it and in English elsewhere,
/// with one button that closes it. Not shown yet.
std::unique_ptr<QMessageBox> makeStartNotice(StartNotice notice, const QString& deviceLanguage);

} // namespace sv
