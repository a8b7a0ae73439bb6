#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Shows the scene picker for a saved practice session and goes on to the practice flow of the scene that
/// the member starts.
class SurveyPageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::ScreenModel* picker READ picker CONSTANT)

public:
    SurveyPageModel(ScreenContext context, SurveyRoute route)
        : ScreenModel(std::move(context)), session_(std::move(route.session)) {}

    ScreenModel* picker() const { return picker_; }

protected:
    void start() override;

private:
    const Json session_;
    ScreenModel* picker_ = nullptr;
};

} // namespace sv
