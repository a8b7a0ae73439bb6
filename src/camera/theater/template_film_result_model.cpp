#include "camera/theater/template_film_result_model.h"

#include "cloud/api/beauty_api.h"
#include "cloud/api/cloud_api.h"

namespace sv {

QString TemplateFilmResultModel::heading() const {
    // A piece that the job lacks is left out with its separator.
    QStringList pieces{textAt(route_.job, "title")};
    if (const auto seconds = numberAt(route_.job, "seconds"))
        pieces << QString::number(*seconds) + "초"; // Fixed: the theater page shows its texts as written
    pieces.removeAll(QString());
    return pieces.join(" · ");
}

void TemplateFilmResultModel::start() {
    const QString asset = textAt(route_.job, "assetId");
    client_ = std::make_shared<BeautyApi>(context()->services().find<CloudApi>());
    show({.api = client_,
          .assetId = asset,
          .file = route_.file,
          .buttonKey = "template-result-save",
          .sameMember = [check = route_.sameMember]() -> std::optional<bool> {
              return check ? check() : false;
          }});
}

void TemplateFilmResultModel::stop() {
    if (client_)
        client_->close();
}

} // namespace sv
