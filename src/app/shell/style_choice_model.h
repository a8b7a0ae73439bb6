#pragma once

#include "ui/navigation/screen_model.h"

namespace sv {

/// A sheet that asks which of the selected style images to go on with.
struct StyleChoiceRoute {
    static constexpr auto name = "style-choice";
    using Result = int;

    QStringList titles;
};

class StyleChoiceModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList titles MEMBER titles_ CONSTANT)

public:
    StyleChoiceModel(ScreenContext context, StyleChoiceRoute route)
        : ScreenModel(std::move(context)), titles_(std::move(route.titles)) {}

    Q_INVOKABLE void choose(int row) { finish<StyleChoiceRoute>(row); }

private:
    QStringList titles_;
};

} // namespace sv
