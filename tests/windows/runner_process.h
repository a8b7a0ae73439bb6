/*
 * Starts the runner with a chosen environment and lets a test watch it through its window, its
 * exit code and the recording its engine writes. The constructor prepares file and environment
 * before the start, and the destructor ends the process and waits for it. All instances share the
 * recording file, the environment and the window title, so one has to be gone before the next is
 * made.
 */
#pragma once

#include "recording.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

/// starvale.exe, seen from outside. What is still running at the end is terminated.
class RunnerProcess {
public:
    struct Options {
        std::wstring arguments;
        const char* dpi = "96";
        const char* missing = nullptr;
    };

    explicit RunnerProcess(const Options& options) {
        // The engine appends, so lines of an earlier run would otherwise stay in front.
        DeleteFileA(recording::file);
        SetEnvironmentVariableA(recording::dpiVariable, options.dpi);
        // A null value removes the variable. Both variables must be set before CreateProcessW,
        // which passes on this process's environment as it is then.
        SetEnvironmentVariableA(recording::missingVariable, options.missing);
        std::wstring commandLine = L"starvale.exe " + options.arguments;
        STARTUPINFOW startup{.cb = sizeof startup};
        // CreateProcessW may write into the command line, hence the mutable string.
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process_))
            throw std::runtime_error("starvale.exe does not start");
    }

    ~RunnerProcess() {
        // Does nothing to a process that has already ended. The wait after it keeps the old window
        // and file handle from reaching into the next test.
        TerminateProcess(process_.hProcess, 99);
        exitCode();
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    RunnerProcess(const RunnerProcess&) = delete;
    RunnerProcess& operator=(const RunnerProcess&) = delete;

    /// Waits for the window to be shown and to answer.
    HWND window() const {
        for (const auto deadline = GetTickCount64() + patience; GetTickCount64() < deadline; Sleep(20)) {
            if (const HWND found = FindWindowW(nullptr, L"starvale"); IsWindowVisible(found)) {
                // Returns once the window's thread handles messages, so whatever it does before
                // its message loop is finished by then.
                SendMessageW(found, WM_NULL, 0, 0);
                return found;
            }
        }
        throw std::runtime_error("no window with the title \"starvale\" was shown");
    }

    HWND focus() const {
        GUITHREADINFO thread{.cbSize = sizeof thread};
        GetGUIThreadInfo(process_.dwThreadId, &thread);
        return thread.hwndFocus;
    }

    /// Waits for the end; STILL_ACTIVE when it does not come.
    DWORD exitCode() const {
        // Stays STILL_ACTIVE when the wait runs out after 60 seconds, which no expected code
        // equals.
        DWORD code = STILL_ACTIVE;
        WaitForSingleObject(process_.hProcess, patience);
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

    std::string recorded() const {
        std::ostringstream text;
        text << std::ifstream(recording::file, std::ios::binary).rdbuf();
        return text.str();
    }

private:
    static constexpr DWORD patience = 60'000;
    PROCESS_INFORMATION process_{};
};
