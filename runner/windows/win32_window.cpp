#include "windows/win32_window.h"

#include "engine/engine.h"
#include "windows/resources/resource.h"

#include <dwmapi.h>
#include <utility>

namespace {

int liveWindows = 0;
bool classIsRegistered = false;

void ApplyTitleBarTheme(HWND window) {
    constexpr DWORD useImmersiveDarkMode = 20; // Older SDKs have no name for it.
    DWORD light = 0;
    DWORD size = sizeof light;
    if (RegGetValueW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size) != ERROR_SUCCESS)
        return;
    const BOOL dark = light == 0;
    DwmSetWindowAttribute(window, useImmersiveDarkMode, &dark, sizeof dark);
}

// Looked up, because the first releases of Windows 10 lack it.
void EnableFrameScaling(HWND window) {
    const HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    if (const auto enable = reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")))
        reinterpret_cast<BOOL(WINAPI*)(HWND)>(enable)(window);
    FreeLibrary(user32);
}

} // namespace

Win32Window::Win32Window() {
    ++liveWindows;
}

Win32Window::~Win32Window() {
    --liveWindows;
    CloseWindow();
}

bool Win32Window::OpenWindow(const std::wstring& title, POINT origin, SIZE size) {
    CloseWindow();
    RegisterWindowClass();

    const double factor = sv_monitor_dpi(MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST)) / 96.0;
    const auto scaled = [factor](LONG value) { return static_cast<int>(value * factor); };
    const HWND window = CreateWindowExW(0, runnerWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW,
                                        scaled(origin.x), scaled(origin.y), scaled(size.cx), scaled(size.cy),
                                        nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    ApplyTitleBarTheme(window);
    return OnWindowCreated();
}

void Win32Window::CloseWindow() {
    // The child goes with its owner or with this window, and its handle may then be given to another.
    content_ = nullptr;
    OnWindowDestroyed();
    if (const HWND window = std::exchange(window_, nullptr))
        DestroyWindow(window);
    if (liveWindows == 0) {
        UnregisterClassW(runnerWindowClass, GetModuleHandleW(nullptr));
        classIsRegistered = false;
    }
}

void Win32Window::SetContentWindow(HWND child) {
    content_ = child;
    SetParent(child, window_);
    FitContentWindow();
    SetFocus(child);
}

bool Win32Window::ShowNormal() {
    return ShowWindow(window_, SW_SHOWNORMAL) != FALSE;
}

RECT Win32Window::ClientArea() const {
    RECT area{};
    GetClientRect(window_, &area);
    return area;
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_DESTROY:
        window_ = nullptr;
        CloseWindow();
        if (quitWhenClosed_)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        if (content_)
            FitContentWindow();
        return 0;
    case WM_ACTIVATE:
        if (content_)
            SetFocus(content_);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplyTitleBarTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

LRESULT CALLBACK Win32Window::RunnerWindowProc(HWND window, UINT message, WPARAM wparam,
                                               LPARAM lparam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        EnableFrameScaling(window);
        self->window_ = window;
    } else if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        return self->HandleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void Win32Window::RegisterWindowClass() {
    if (classIsRegistered)
        return;
    const HMODULE program = GetModuleHandleW(nullptr);
    const WNDCLASSW windowClass{.style = CS_HREDRAW | CS_VREDRAW,
                                .lpfnWndProc = RunnerWindowProc,
                                .hInstance = program,
                                .hIcon = LoadIconW(program, MAKEINTRESOURCEW(IDI_STARVALE)),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = runnerWindowClass};
    RegisterClassW(&windowClass);
    classIsRegistered = true;
}

void Win32Window::FitContentWindow() {
    const RECT area = ClientArea();
    MoveWindow(content_, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}
