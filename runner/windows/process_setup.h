#pragma once

#include <string>
#include <vector>

/// Creates a console and points the standard streams at it. Does nothing when none can be created.
void AttachDebugConsole();

/// The arguments after the program's name. One that is not valid UTF-16 is an empty text in its place.
std::vector<std::string> CommandLineArgumentsUtf8();

/// Reads at most 32,767 units. Empty for null and for invalid UTF-16.
std::string Utf16ToUtf8(const wchar_t* text);
