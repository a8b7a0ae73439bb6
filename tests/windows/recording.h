// What the recording engine and the test that watches it agree on.
#pragma once

#include <windows.h>

namespace recording {

/// A line an event, in the working folder.
inline constexpr char file[] = "recording.txt";

/// Environment variables: the monitor's DPI, and "controller", "engine" or "view" for what cannot be made.
inline constexpr char dpiVariable[] = "RECORDING_DPI";
inline constexpr char missingVariable[] = "RECORDING_MISSING";

/// To the view: draw the scheduled frame.
inline constexpr UINT drawFrame = WM_APP;
/// To the view: announce a DPI change with `suggested` to its parent. The pointer cannot cross processes.
inline constexpr UINT changeDpi = WM_APP + 1;
inline constexpr RECT suggested{40, 30, 1340, 830};
/// To the view: take the focus away from it.
inline constexpr UINT dropFocus = WM_APP + 2;

/// To the top-level window: the hook answers any message with this `wparam` itself, with `hookAnswer`.
inline constexpr WPARAM forTheHook = 0x5157;
inline constexpr LRESULT hookAnswer = 77;

} // namespace recording
