/*
 * Adds font files to Qt's database and remembers the families of each by path. A mutex guards that
 * registry, and a separate flag, once set, turns away files not yet in it. Registration at start
 * goes through the same function as single additions, so both share the registry and the flag.
 */
#include "ui/text/application_fonts.h"

#include "platform/folders.h"
#include "ui/text/script_faces.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QHash>

#include <atomic>
#include <mutex>

namespace sv {
namespace {

// Atomic because it is set without the registry's mutex, possibly from another thread.
std::atomic_bool closed = false;

struct Added {
    std::mutex mutex;
    QHash<QString, QStringList> families;
};

Added& added() {
    static Added registry;
    return registry;
}

// Noto's CJK faces have no Devanagari, and a text that is not a label would otherwise take whatever face the
// system offers first.
void addScriptFaces() {
    for (const ScriptFace& face : scriptFaces())
        QFont::insertSubstitution(face.family, face.devanagari);
}

} // namespace

void registerApplicationFonts(const Folders& folders) {
    static std::once_flag once;
    std::call_once(once, [&folders] {
        const QDir fonts(folders.asset("assets/fonts"));
        for (const QFileInfo& file :
             fonts.entryInfoList({"*.ttf", "*.otf", "*.ttc"}, QDir::Files, QDir::Name))
            addApplicationFont(file.absoluteFilePath());
        addScriptFaces();
    });
}

QStringList addApplicationFont(const QString& file) {
    Added& registry = added();
    // The lock is held across the database call too, so two threads cannot add the same file
    // twice.
    const std::lock_guard lock(registry.mutex);
    // The lookup comes before the check of the flag, so known files still get their answer after
    // closing.
    if (const auto known = registry.families.constFind(file); known != registry.families.cend())
        return *known;
    if (closed) {
#ifdef NDEBUG
        qCritical().noquote() << "A font is added only before the first frame; refused:" << file;
        return {};
#else
        qFatal("A font is added only before the first frame; refused: %s", qUtf8Printable(file));
#endif
    }
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
    if (families.isEmpty())
        qWarning().noquote() << "The font cannot be read:" << file;
    // An unreadable file is stored with an empty list, so asking again neither retries nor warns.
    registry.families.insert(file, families);
    return families;
}

void closeApplicationFonts() {
    closed = true;
}

} // namespace sv
