#include "creation/gate_title/gate_fonts.h"

#include "platform/folders.h"
#include "ui/text/application_fonts.h"

#include <QFont>

#include <mutex>

namespace sv {
namespace {

QString familyOf(const QString& file) {
    const QStringList families = addApplicationFont(file);
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

void registerGateFonts(const Folders& folders) {
    static std::once_flag once;
    std::call_once(once, [&folders] {
        const QString latin = familyOf(folders.asset("assets/fonts/EBGaramond12-Regular.otf"));
        const QString korean = familyOf(folders.asset("assets/fonts/NanumMyeongjo.ttf"));
        // Substitution names a family that no file has, so each gate family reaches its face and then the
        // other's, whatever the system's fonts are called.
        QFont::insertSubstitutions(gateLatinFamily, {latin, korean});
        QFont::insertSubstitutions(gateKoreanFamily, {korean, latin});
    });
}

} // namespace sv
