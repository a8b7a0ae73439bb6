// Drives starvale.exe as Windows and a member would. GoogleTest is not packaged for this target.
#include "runner_process.h"

#include <iostream>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Grows with each failed expectation and each exception; main turns it into the exit code.
int failures = 0;

// Reports a mismatch and goes on, so one run shows all the failed checks of a test. Only an
// exception ends a test early.
void expect(const char* what, const auto& actual, const auto& expected) {
    if (actual == expected)
        return;
    ++failures;
    std::cout << "FAILED: " << what << "\n  is: " << actual << "\n  should be: " << expected << std::endl;
}

std::string sizeOf(const RECT& area) {
    return std::to_string(area.right - area.left) + "x" + std::to_string(area.bottom - area.top);
}

std::string describe(const RECT& area) {
    return sizeOf(area) + " at " + std::to_string(area.left) + "," + std::to_string(area.top);
}

RECT frameOf(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    return area;
}

// A client rectangle starts at 0,0 in its own coordinates. Mapping its two corners to the screen
// makes it comparable with what frameOf returns.
RECT clientAreaOf(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// The first child of the window, which is the engine's view once the runner has put it there.
// Without a child, frameOf keeps its zeroed rectangle and expectViewFills reports "0x0 at 0,0".
HWND viewOf(HWND window) {
    return GetWindow(window, GW_CHILD);
}

void expectViewFills(const char* what, HWND window) {
    expect(what, describe(frameOf(viewOf(window))), describe(clientAreaOf(window)));
}

/// Without a value, the setting is removed.
void setLightTheme(std::optional<DWORD> light) {
    constexpr char key[] = R"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)";
    if (light)
        RegSetKeyValueA(HKEY_CURRENT_USER, key, "AppsUseLightTheme", REG_DWORD, &*light, sizeof(DWORD));
    else
        RegDeleteKeyValueA(HKEY_CURRENT_USER, key, "AppsUseLightTheme");
}

// The size after the first frame is 1920x1080 at 96 DPI and grows with the DPI: 120 / 96 is 1.25,
// which gives 2400x1350.
void opensMaximisedAndTakesItsScaledSizeAfterTheFirstFrame() {
    for (const auto& [dpi, frame] : {std::pair{"96", "1920x1080 at 0,0"}, {"120", "2400x1350 at 0,0"}}) {
        const RunnerProcess runner({.dpi = dpi});
        const HWND window = runner.window();
        expect("maximised before the first frame", IsZoomed(window), TRUE);
        expectViewFills("the view of the maximised window", window);

        // SendMessageW returns only after the view has run the runner's frame callback, so the
        // checks below need no wait.
        SendMessageW(viewOf(window), recording::drawFrame, 0, 0);
        expect("maximised after the first frame", IsZoomed(window), FALSE);
        expect("the window after the first frame", describe(frameOf(window)), frame);
    }
}

void givesTheEngineItsProjectPluginsAndArguments() {
    // Three arguments: a quoted one with a space, one with half a surrogate pair, which has no
    // UTF-8 form and is expected to arrive empty, and one whose surrogate pair is complete. The
    // empty one must keep its place.
    const RunnerProcess runner({.arguments = L"\"별 빛\" a\xD800z 🎬"});
    const HWND window = runner.window();
    SendMessageW(viewOf(window), recording::drawFrame, 0, 0);
    // Measured after the first frame but expected in the engine's first line, so the engine must
    // be created with the size the window has once it is no longer maximised.
    const std::string size = sizeOf(clientAreaOf(window));
    // Posted, not sent: the test goes straight on to exitCode, which does the waiting.
    PostMessageW(window, WM_CLOSE, 0, 0);

    expect("the exit code after closing", runner.exitCode(), 0u);
    // The whole recording in order, so an extra call, a missing one or a swapped pair fails.
    // "redraw while hidden" requires the frame to be asked for before the window is shown.
    expect("what the engine saw", runner.recorded(), "size " + size + R"(
project 'data\assets'
project 'data\icudtl.dat'
project 'data\app.so'
project ''
argument '별 빛'
argument ''
argument '🎬'
register file selector as FileSelector
register auth as FirebaseAuth
register core as FirebaseCore
register remote config as FirebaseRemoteConfig
register share as Share
register URL launcher as UrlLauncher
register video player as VideoPlayer
await frame
redraw while hidden
destroy
)");
}

// The steps build on each other in one process: each check starts from the size, focus and
// recording the step before has left.
void followsSizeFocusDpiAndFonts() {
    const RunnerProcess runner({});
    const HWND window = runner.window();
    const HWND view = viewOf(window);
    SendMessageW(view, recording::drawFrame, 0, 0);
    expect("the focus at the start", runner.focus(), view);

    SetWindowPos(window, nullptr, 10, 20, 900, 600, SWP_NOZORDER | SWP_NOACTIVATE);
    expect("the resized window", describe(frameOf(window)), "900x600 at 10,20");
    expectViewFills("the view after a resize", window);

    // Takes the focus away first, so that finding it on the view afterwards can only come from the
    // activation message.
    SendMessageW(view, recording::dropFocus, 0, 0);
    expect("the focus once dropped", runner.focus(), HWND{});
    SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
    expect("the focus after activation", runner.focus(), view);

    SendMessageW(view, recording::changeDpi, 0, 0);
    // The suggested rectangle from 40,30 to 1340,830 reads as "1300x800 at 40,30".
    expect("the window after a DPI change", describe(frameOf(window)), describe(recording::suggested));
    expectViewFills("the view after a DPI change", window);

    // The text so far is kept so that exactly one new line can be expected after two font
    // messages. The first is answered by the engine's hook with 77 and must not reload the fonts;
    // the second gets past the hook and must.
    const std::string before = runner.recorded();
    expect("the answer to what the hook takes", SendMessageW(window, WM_FONTCHANGE, recording::forTheHook, 0),
           recording::hookAnswer);
    SendMessageW(window, WM_FONTCHANGE, 0, 0);
    expect("the engine after a font change", runner.recorded(), before + "reload fonts\n");
}

void titleBarFollowsTheColourMode() {
    // Has to be set before the start, because the first line of the recording is checked.
    setLightTheme(0);
    const RunnerProcess runner({});
    const HWND window = runner.window();
    const std::string before = runner.recorded();
    expect("dark from the start", before.starts_with("dark title bar"), true);

    // Light, no setting, then dark. Two new lines are expected for three changes: with the setting
    // removed, the title bar is left alone.
    for (const std::optional<DWORD> light : {std::optional<DWORD>(1), {}, {0}}) {
        setLightTheme(light);
        SendMessageW(window, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    }
    expect("the title bar", runner.recorded(), before + "light title bar\ndark title bar\n");
}

void endsWithOneWithoutAnEngineOrAView() {
    for (const char* missing : {"controller", "engine", "view"}) {
        const RunnerProcess runner({.missing = missing});
        expect(missing, runner.exitCode(), 1u);
        expect("a plug-in was registered", runner.recorded().find("register") != std::string::npos, false);
    }
}

// This value makes the engine report the start as handed over, which is a success: exit code 0,
// and again no plug-in registered.
void endsWithZeroWhenAnotherCopyTookTheStartOver() {
    const RunnerProcess runner({.missing = "a start of its own"});
    expect("the exit code", runner.exitCode(), 0u);
    expect("a plug-in was registered", runner.recorded().find("register") != std::string::npos, false);
}

void carriesItsIconManifestAndVersion() {
    // Loaded as data only, so none of the program's code runs.
    const HMODULE program = LoadLibraryExW(L"starvale.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    expect("the icon loads", LoadIconA(program, MAKEINTRESOURCEA(101)) != nullptr, true);

    const ACTCTXW manifest{.cbSize = sizeof manifest,
                           .dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID,
                           .lpSource = L"starvale.exe",
                           .lpResourceName = MAKEINTRESOURCEW(1)};
    // Zeroed, so a failed query leaves an empty string and the check below fails instead of
    // reading noise.
    wchar_t awareness[32]{};
    QueryActCtxSettingsW(0, CreateActCtxW(&manifest),
                         L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness", awareness,
                         std::size(awareness), nullptr);
    expect("the manifest asks for PerMonitorV2", awareness == std::wstring(L"PerMonitorV2"), true);

    // Without a version resource the size is 0 and the block stays empty; the call below then
    // fails and throws.
    std::vector<char> block(GetFileVersionInfoSizeA("starvale.exe", nullptr));
    void* version = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoA("starvale.exe", 0, block.size(), block.data()) ||
        !VerQueryValueA(block.data(), R"(\StringFileInfo\040904b0\ProductVersion)", &version, &length))
        throw std::runtime_error("there is no version resource");
    expect("the version", std::string(static_cast<const char*>(version)), "0.2.0+2");
}

} // namespace

// Runs the tests one after another, as they share the registry setting and the recording file. An
// exception fails its own test and the others still run.
int main() {
    for (const auto test :
         {opensMaximisedAndTakesItsScaledSizeAfterTheFirstFrame, givesTheEngineItsProjectPluginsAndArguments,
          followsSizeFocusDpiAndFonts, titleBarFollowsTheColourMode, endsWithOneWithoutAnEngineOrAView,
          endsWithZeroWhenAnotherCopyTookTheStartOver, carriesItsIconManifestAndVersion}) {
        try {
            // Clears what an earlier test has set. Without the setting no title bar line is
            // recorded, which the exact texts rely on.
            setLightTheme(std::nullopt);
            test();
        } catch (const std::exception& error) {
            ++failures;
            std::cout << "FAILED: " << error.what() << std::endl;
        }
    }
    std::cout << (failures == 0 ? "The Windows runner passed." : "The Windows runner failed.") << std::endl;
    return failures == 0 ? 0 : 1;
}
