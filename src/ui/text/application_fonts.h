#pragma once

#include <QStringList>

/// Adding a font to Qt's database clears its font caches. While a window draws text on its render thread,
/// that destroys font engines there whose faces the UI thread still reads, and the next layout of a label
/// crashes. So every font of the program is added, and every family of its own named, once at start, before
/// the first item is made; what comes later only reads family names.
namespace sv {

struct Folders;

/// Adds each font that the program ships, the files under assets/fonts, and gives the theme's families a face
/// for the scripts that they lack. Once a process: a later call changes nothing.
void registerApplicationFonts(const Folders& folders);

/// Adds a font file and gives its families; a file that was added gives them again without touching the
/// database. After the first frame a file that was not added is refused: a fatal error in a debug build, a
/// logged one that gives no families otherwise.
QStringList addApplicationFont(const QString& file);

/// Says that a window has shown its first frame. Safe on any thread.
void closeApplicationFonts();

} // namespace sv
