#pragma once

#include <QString>

namespace sv {

struct Folders;

/// The two gate faces, a Latin and a Korean one of the same line height, ship as assets. Registering them
/// makes the families "CorvelGateLatin" and "CorvelGateKorean" known, each falling back to the other. Once a
/// process, at start, before the first item is made (ui/text/application_fonts.h); a later call changes
/// nothing.
void registerGateFonts(const Folders& folders);

inline const QString gateLatinFamily = QStringLiteral("CorvelGateLatin");
inline const QString gateKoreanFamily = QStringLiteral("CorvelGateKorean");

} // namespace sv
