/*
 * Prepares what the process gets from Windows: a console for debugging, and UTF-16 text turned
 * into the UTF-8 that the engine takes.
 */
#include "windows/process_setup.h"

#include "engine/engine.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <io.h>
#include <ios>
#include <shellapi.h>

void AttachDebugConsole() {
    if (!AllocConsole())
        return;
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stdout) != 0)
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&reopened, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    sv_resync_output_streams();
}

// Skips the program's own name at index 0. The split array is one block, freed after its texts are
// copied.
std::vector<std::string> CommandLineArgumentsUtf8() {
    int count = 0;
    wchar_t** split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!split)
        return {};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(Utf16ToUtf8(split[i]));
    LocalFree(split);
    return arguments;
}

std::string Utf16ToUtf8(const wchar_t* text) {
    if (!text)
        return {};
    // Called twice: without a target it gives the byte count, then it fills the string. "é" is one
    // unit and needs 2 bytes. Invalid UTF-16 yields 0, hence an empty string.
    const auto convert = [text, length = static_cast<int>(wcsnlen(text, 32767))](char* target, int size) {
        return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, target, size, nullptr,
                                   nullptr);
    };
    const int size = convert(nullptr, 0);
    std::string converted(size, '\0');
    return size > 0 && convert(converted.data(), size) > 0 ? converted : std::string();
}
