/*
 * Builds the five stage cameras from fixed titles and from the sources of the PTZ console's route,
 * which supplies each still and clip name.
 */
#include "desktop/parts/idol_stage_cams.h"

#include "cloud/clips/glam_video_pack.h"
#include "desktop/lookup/pc_model.h"
#include "platform/platform.h"
#include "routes/camera_routes.h"

#include <QFileInfo>

namespace sv {

QList<PcPartSource> idolStageCams(const PcModel& model) {
    const KoEnText titles[] = {{"상수", "Left wing"},
                               {"정면 풀샷", "Front"},
                               {"하수", "Right wing"},
                               {"부감", "Overhead"},
                               {"로우앵글", "Low"}};
    const auto localFile = [&model](const QString& clip) {
        const QString downloaded = model.service<GlamVideoPack>().localPath(clip);
        const QString packaged = model.platform().folders.asset(clip);
        // A downloaded clip wins. With neither file the result is empty, which leaves the camera
        // as a still.
        return downloaded.isEmpty() && QFileInfo::exists(packaged) ? packaged : downloaded;
    };
    const PtzConsoleRoute stage = openStagePtzConsole();
    QList<PcPartSource> cams;
    for (const KoEnText& title : titles) {
        // The order of the titles sets the number: the list is still empty at "Left wing", which
        // makes it camera 1, and "Low" becomes 5.
        const int n = int(cams.size()) + 1;
        const PtzSource source = stage.sourceOf(n);
        cams.append({.title = model.pcTr(title),
                     .image = source.still,
                     .video = localFile(source.video),
                     .seconds = 8,
                     .cam = n});
    }
    return cams;
}

} // namespace sv
