#pragma once

#include <string>

#include <windows.h>

inline constexpr wchar_t runnerWindowClass[] = L"StarvaleRunnerWindow";

/// A top-level window that follows its monitor's DPI and the system's colour mode, and holds one child.
class Win32Window {
public:
    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    /// Creates the window, hidden, in place of an earlier one. `origin` and `size` are in 96-DPI units.
    [[nodiscard]] bool OpenWindow(const std::wstring& title, POINT origin, SIZE size);
    void CloseWindow();

    /// Adopts `child`, which from now on covers the client area and gets the keyboard focus.
    void SetContentWindow(HWND child);
    void SetQuitWhenClosed(bool quit) { quitWhenClosed_ = quit; }

    /// Also restores a maximised window. True when the window was visible before.
    bool ShowNormal();
    RECT ClientArea() const;

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    /// False fails `OpenWindow`.
    virtual bool OnWindowCreated() { return true; }
    /// Runs on every `CloseWindow`, whether or not there is a window.
    virtual void OnWindowDestroyed() {}

private:
    static LRESULT CALLBACK RunnerWindowProc(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) noexcept;
    static void RegisterWindowClass();
    void FitContentWindow();

    bool quitWhenClosed_ = false;
    HWND window_ = nullptr;
    HWND content_ = nullptr;
};
