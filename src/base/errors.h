#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace sv {

/// The root of everything that Starvale throws. Its message can be shown to the member.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// The operation is not possible now, for example because the account has changed.
struct StateError : Failure {
    using Failure::Failure;
};

/// Data does not have the form that it must have.
struct FormatError : Failure {
    using Failure::Failure;
};

struct ArgumentError : Failure {
    using Failure::Failure;
};

/// What the member gave, such as a photo, a file or a choice, cannot be used. The message is written for the
/// member and says what to change, so every screen shows it in place of its own general words.
struct InputError : ArgumentError {
    using ArgumentError::ArgumentError;
};

inline bool isInputError(const std::exception& failure) {
    return dynamic_cast<const InputError*>(&failure);
}

struct FileError : Failure {
    using Failure::Failure;
};

struct TimeoutError : Failure {
    explicit TimeoutError(const QString& message = "The operation timed out.") : Failure(message) {}
};

/// Whoever was to answer a wait has gone away. A launched task may end with it without a report.
struct Cancelled : Failure {
    Cancelled() : Failure("The operation was cancelled.") {}
};

inline QString messageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

} // namespace sv
