#pragma once

#include "desktop/monitor/pc_part_model.h"
#include "routes/idol_routes.h"

namespace sv {

/// The hub of the GLIMRA stage: five stage cameras on the program monitor, the way to the concept page and
/// the console, above the lower band. It holds nothing; every change of language, content or library
/// describes it again, with the saved references counted anew.
class IdolConceptLandingModel : public PcPartModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString camHeading READ camHeading NOTIFY changed)
    Q_PROPERTY(QString camSubtitle READ camSubtitle NOTIFY changed)
    Q_PROPERTY(QStringList camLabels READ camLabels NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* band READ band CONSTANT)

public:
    IdolConceptLandingModel(ScreenContext context, IdolConceptLandingRoute route);

    QString camHeading() const { return pcTr("카메라 셋팅", "CAMERA SETTING"); }
    QString camSubtitle() const {
        return pcTr("다양한 앵글을 원하면 CAM을 더 켜 주세요", "Switch on more cams for more angles");
    }
    /// The stage cameras' short labels.
    QStringList camLabels() const;
    ScreenModel* band() const { return band_; }

protected:
    void start() override;
    PcPart describe() override;

private:
    IdolConceptLandingRoute route_;
    ScreenModel* band_ = nullptr;
};

} // namespace sv
