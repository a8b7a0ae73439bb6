#include "camera/theater/template_film_result_model.h"

#include "cloud/api/beauty_api.h"
#include "cloud/api/cloud_api.h"
#include "routes/beauty_routes.h"
#include "routes/saving_routes.h"

namespace sv {

QString TemplateFilmResultModel::heading() const {
    const auto seconds = numberAt(route_.job, "seconds");
    return textAt(route_.job, "title") + " · " + (seconds ? QString::number(*seconds) : QString()) + "초";
}

void TemplateFilmResultModel::start() {
    const QString asset = textAt(route_.job, "assetId");
    const auto cloud = context()->services().find<CloudApi>();
    client_ =
        std::make_shared<BeautyApi>(cloud, cloud->uri("/"), [cloud] { return cloud->authorizationToken(); });
    film_ = embed(BeautyAssetRoute{.api = client_,
                                   .assetId = asset,
                                   .video = true,
                                   .sameMember = [check = route_.sameMember]() -> std::optional<bool> {
                                       return check ? check() : false;
                                   }});
    saveButton_ = embed(GlamSaveNowRoute{.file = route_.file,
                                         .baseName = "Starvale-" + asset,
                                         .video = true,
                                         .buttonKey = "template-result-save"});
}

void TemplateFilmResultModel::stop() {
    if (client_)
        client_->close();
}

} // namespace sv
