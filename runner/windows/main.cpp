/*
 * Runs the Windows program: console, COM, the window with its engine, then the message loop, which
 * also dispatches Qt's events. The order matters, as opening the window already loads the
 * application.
 */
#include "windows/engine_window.h"
#include "windows/process_setup.h"

#include <objbase.h>
#include <utility>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        AttachDebugConsole();
    // The shell's dialogs and the clipboard need a single-threaded apartment.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project(L"data");
    project.arguments = CommandLineArgumentsUtf8();

    constexpr wchar_t title[] = L"starvale";
    EngineWindow window(std::move(project));
    if (!window.OpenWindow(title, {0, 0}, {1920, 1080}))
        return window.HandedOver() ? 0 : 1;
    window.SetQuitWhenClosed(true);
    if (const HWND found = FindWindowW(runnerWindowClass, title))
        ShowWindow(found, SW_SHOWMAXIMIZED);

    MSG message;
    // Zero means WM_QUIT and -1 an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    return 0;
}
