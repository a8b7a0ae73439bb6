/*
 * Gives a makeup motion its icon name and its short title for the diary's rows. The icon is looked
 * up by the motion's id, the title is read from the motion's own data and then passed through a
 * table of shorter forms. Both tables are built at the first call and kept.
 */
#include "makeup_film/diary/motion_table.h"

#include "core/language/tr.h"

#include <QHash>

namespace sv {

QString motionIcon(const QString& id) {
    static const QHash<QString, QString> icons = {{"compact", "face_retouching_natural"},
                                                  {"blush", "brush"},
                                                  {"brow", "edit"},
                                                  {"liner", "visibility"},
                                                  {"lipstick", "draw"},
                                                  {"mirror", "check_circle_outline"}};
    return icons.value(id, "auto_awesome");
}

QString motionTitle(const Json& motion) {
    const Json& title = valueAt(motion, "title");
    if (!title.is_object())
        return {};
    // An empty text in the current language falls back to English just as a missing one does.
    QString text = textAt(title, languageCode().toStdString());
    if (text.isEmpty())
        text = textAt(title, "en");
    // Fixed: the service's titles, already in the member's language, and their shorter forms.
    static const QHash<QString, QString> shorter = {{"콤팩트·퍼프", "콤팩트"},
                                                    {"Compact & puff", "Puff"},
                                                    {"아이브로", "눈썹"},
                                                    {"Eyeliner", "Liner"},
                                                    {"Lipstick", "Lips"},
                                                    {"완성 룩·거울 확인", "완성 룩"},
                                                    {"Final look & mirror", "Mirror"}};
    // Matches the whole text exactly: "Compact & puff" becomes "Puff", and a title outside the
    // table stays as it is.
    return shorter.value(text, text);
}

} // namespace sv
