/*
 * Asks for a nickname in a dialog, starting from the present one, and hands the answer back to the
 * page that awaits the route.
 */
#pragma once

#include "ui/navigation/screen_model.h"

namespace sv {

/// Gives the new nickname, which may be empty.
struct NicknameRoute {
    static constexpr auto name = "nickname";
    using Result = QString;

    QString current;
};

class NicknameModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString current MEMBER current_ CONSTANT)

public:
    NicknameModel(ScreenContext context, NicknameRoute route)
        : ScreenModel(std::move(context)), current_(std::move(route.current)) {}

    // Trimming happens before the result is given, so a text of blanks arrives as the empty
    // nickname.
    Q_INVOKABLE void save(const QString& nickname) { finish<NicknameRoute>(nickname.trimmed()); }

private:
    QString current_;
};

} // namespace sv
