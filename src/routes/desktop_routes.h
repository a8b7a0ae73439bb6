#pragma once

#include <QString>

#include <functional>

namespace sv {

/// Embedded: the full-window frame that the main shell always shows.
struct DesktopShellRoute {
    static constexpr auto name = "desktop-shell";

    /// Runs a named action, such as "image_select".
    std::function<void(const QString& action)> onRoute = [](const QString&) {};
    /// Opens the coaching of a training field.
    std::function<void(const QString& field)> onChoose = [](const QString&) {};
};

/// Embedded: the member's personal area, which the my-works view shows.
struct MyColumnRoute {
    static constexpr auto name = "my-column";

    bool withHelpEntry = true;
};

// The shell's views, all embedded. Others reach them through `PcDesktopShell::openView`.

struct PcHomeViewRoute {
    static constexpr auto name = "pc-home-view";
};

struct PcStudioViewRoute {
    static constexpr auto name = "pc-studio-view";
};

struct PcDramaViewRoute {
    static constexpr auto name = "pc-drama-view";
};

struct PcMyWorksViewRoute {
    static constexpr auto name = "pc-my-works-view";
};

struct PcMakeupViewRoute {
    static constexpr auto name = "pc-makeup-view";
};

struct PcLookbookViewRoute {
    static constexpr auto name = "pc-lookbook-view";
};

struct PcPhotoToFilmViewRoute {
    static constexpr auto name = "pc-photo-to-film-view";
};

struct PcTheaterViewRoute {
    static constexpr auto name = "pc-theater-view";
};

struct PcOpenStudioViewRoute {
    static constexpr auto name = "pc-open-studio-view";
};

struct PcIdolFilmViewRoute {
    static constexpr auto name = "pc-idol-film-view";
};

struct PcIdolMakeupViewRoute {
    static constexpr auto name = "pc-idol-makeup-view";
};

struct PcGuidebookViewRoute {
    static constexpr auto name = "pc-guidebook-view";
};

struct PcStudioOneViewRoute {
    static constexpr auto name = "pc-studio-1-view";
};

struct PcStudioTwoViewRoute {
    static constexpr auto name = "pc-studio-2-view";
};

struct PcLibraryViewRoute {
    static constexpr auto name = "pc-library-view";

    bool video = false;
};

/// The first studio's view as a page of its own.
struct PcTheaterStudioRoute {
    static constexpr auto name = "pc-theater-studio";
};

/// The page that invites a guest to sign in, in place of one that is for members.
struct PcMembersOnlyRoute {
    static constexpr auto name = "pc-members-only";
};

// The dialogs of in-place editing.

struct PcTextEditorRoute {
    static constexpr auto name = "pc-text-editor";

    QString key;
};

struct PcMediaEditorRoute {
    static constexpr auto name = "pc-media-editor";

    QString key;
};

} // namespace sv
