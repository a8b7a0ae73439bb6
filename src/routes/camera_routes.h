#pragma once

#include "cloud/catalogs/camera_cut_selection.h"
#include "core/language/ko_en_text.h"

#include <QMap>

#include <array>
#include <functional>

namespace sv {

inline constexpr int cameraCount = 5;
inline constexpr int mainCamera = 2;

/// The picture of one camera. Each reference is a packaged asset, an https address or a local file.
struct PtzSource {
    QString still;
    /// The asset that stands in for a still that does not load.
    QString poster = {};
    /// A looping clip; empty for none.
    QString video = {};
    /// In millimetres, at zoom 1.
    double focal = 24;
};

/// The names of a camera's three presets.
using ShotNames = std::array<KoEnText, 3>;

/// The five-camera pan, tilt and zoom console. The maps are by camera number.
struct PtzConsoleRoute {
    static constexpr auto name = "ptz-console";

    QMap<int, PtzSource> sources;
    /// The length of a take.
    int seconds = 8;
    int initialCam = mainCamera;
    QMap<int, KoEnText> camLabels = {};
    QMap<int, ShotNames> shotNames = {};
    KoEnText title = {"스튜디오", "STUDIO"};

    /// A camera without a source frames that of the main camera.
    PtzSource sourceOf(int n) const { return sources.value(n, sources.value(mainCamera)); }
};

/// The console over the packaged stage clips.
inline PtzConsoleRoute openStagePtzConsole(int initialCam = mainCamera) {
    const auto source = [](const QString& name, double focal) {
        const QString stem = "assets/images/glam-ptz-" + name;
        return PtzSource{.still = stem + ".jpg", .video = stem + ".mp4", .focal = focal};
    };
    return {.sources = {{2, source("group", 24)}, {4, source("cam4", 35)}, {5, source("cam5", 14)}},
            .initialCam = initialCam};
}

/// Embedded: the button that opens the stage console.
struct PtzEntryButtonRoute {
    static constexpr auto name = "ptz-entry-button";
};

/// The floor map of the sofa studio.
struct DramaSofaStudioRoute {
    static constexpr auto name = "drama-sofa-studio";

    std::function<void()> onShoot = [] {};
};

/// Shoots a member's photo into the five cameras of a set.
struct DramaSetRoute {
    static constexpr auto name = "drama-set";

    QString setId;
};

/// A finished drama still of the member's, made into a short camera film. Ends when the member leaves.
struct DramaFilmRoute {
    static constexpr auto name = "drama-film";

    KoEnText setTitle;
    int camera = mainCamera;
    QString sourceId;
    QString stillJobId;
};

/// Multi-angle stills of the member on the open stage.
struct PublicStudioRoute {
    static constexpr auto name = "public-studio";

    /// A packaged sample, or the stage image of one of the member's concept references.
    QString imageRef = "assets/images/public-studio-sample-1.png";
};

/// A camera of the five-camera picker, and a jib cut that it passes through unchanged.
struct FiveCameraSelection {
    int camera = 1;
    QString jibCut = "overhead";

    bool operator==(const FiveCameraSelection&) const = default;
};

/// Embedded: the member's photo, or a stage image, as each of five portrait cameras sees it, with the
/// camera film panel under the chosen still. Another photo or image needs a new picker.
struct FiveCameraPickerRoute {
    static constexpr auto name = "five-camera-picker";

    FiveCameraSelection selection = {};
    std::function<void(FiveCameraSelection)> onSelect = {};
    /// A file of the member's; else the stage image `imageRef`.
    QString photo = {};
    QString imageRef = {};
};

/// Embedded: the five-camera picker choosing the camera of a makeup film. Camera 5 shows its still but is
/// not reported.
struct OrbitCameraPickerRoute {
    static constexpr auto name = "orbit-camera-picker";

    CameraCutSelection camera = {};
    std::function<void(CameraCutSelection)> onSelect = {};
    QString photo = {};
    QString imageRef = {};
};

struct PublicStudioSelection {
    int camera = 1;

    bool operator==(const PublicStudioSelection&) const = default;
};

/// Embedded: a picture on the open stage as each of its five cameras sees it. Whoever embeds it keeps the
/// selection; another picture needs a new picker.
struct PublicStudioPickerRoute {
    static constexpr auto name = "public-studio-picker";

    PublicStudioSelection selection = {};
    std::function<void(PublicStudioSelection)> onSelect = {};
    QString imageRef = {};
};

} // namespace sv
