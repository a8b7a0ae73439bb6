/*
 * Lists the cameras of the sofa set for the floor map by joining a fixed table of stands with the
 * set's labels and edit keys and with each camera's source, and opens the console for a chosen
 * camera.
 */
#include "camera/sofa/sofa_studio_model.h"

#include "desktop/sets/set_destinations.h"

#include <QPointF>

namespace sv {

QVariantList SofaStudioModel::cams() const {
    struct Stand {
        int cam;
        KoEnText rig;
        QPointF spot;
    };
    static const Stand stands[] = {
        {1, {"리그 핸드헬드", "Rig handheld"}, {0.291, 0.483}},
        {2, {"트라이포드", "Tripod"}, {0.403, 0.605}},
        {3, {"트라이포드", "Tripod"}, {0.703, 0.592}},
        {4, {"지미집", "Jib"}, {0.436, 0.26}},
        {5, {"바닥 로우 돌리", "Floor low dolly"}, {0.519, 0.822}},
    };

    const DramaSet& set = sofaStudioSet();
    // Looked up below by camera number, which starts at 1, and not by the row's position in the
    // table.
    const auto sources = dramaSofaSources(context()->services());
    QVariantList cams;
    // The order of the rows is the order of the resulting list.
    for (const auto& [n, rig, spot] : stands) {
        cams.append(QVariantMap{{"editKey", set.editKey(n)},
                                {"cam", n},
                                {"name", camShort(set.camLabels, n)},
                                {"rig", rig.text()},
                                {"image", sources[n].still},
                                {"focal", sources[n].focal},
                                {"spot", spot},
                                {"hasVideo", !sources[n].video.isEmpty()}});
    }
    return cams;
}

void SofaStudioModel::openConsole(int camera) {
    open(openDramaSofaPtz(context()->services(), camera));
}

} // namespace sv
