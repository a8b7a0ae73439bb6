import QtQuick
import QtQuick.Layouts
import Starvale.Ui
import "."

ColumnLayout {
    id: section

    readonly property string look: "assets/images/idol-archive-12.png"

    spacing: 14

    Heading { text: "ContentImage" }
    Row {
        spacing: 16

        ContentImage { width: 150; height: 150; radius: 20; reference: section.look }
        ContentImage { width: 150; height: 150; circular: true; reference: section.look }
        ContentImage { width: 260; height: 150; radius: 20; bottomRadius: 0; reference: section.look }
        ContentImage { width: 150; height: 150; fit: PictureFit.Contain; reference: section.look }
        ContentImage { width: 150; height: 150 }
    }

    Heading { text: "MediaThumbnail · FilmStudioImage · PortraitPreview" }
    Row {
        spacing: 16

        MediaThumbnail { width: 135; reference: "assets/images/glam-film-photo-booth.jpg" }
        FilmStudioImage { width: 180; height: 240; entry: "film.hero"; fallback: "assets/images/makeup-campaign-01.png" }
        FilmStudioImage { width: 135; height: 240 }
        PortraitPreview { width: 180; height: 240; showUnreviewedNote: true; imageRef: section.look }
        PortraitPreview { width: 180; height: 240; showUnreviewedNote: true; imageRef: "assets/images/idol-stage-hero-01.webp" }
        PortraitPreview { width: 135; height: 240 }
    }
}
