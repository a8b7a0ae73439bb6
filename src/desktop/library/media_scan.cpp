/*
 * Turns the files of a folder into media items with a title and a category. All three scans take
 * their files from one listing sorted by name, so numbering follows the names. Category and title
 * come from words in the file name, and for images the PNG header decides whether the shape fits.
 * Images and films leave out a file whose size was already listed, while promotional films are all
 * kept.
 */
#include "desktop/library/media_scan.h"

#include "base/files.h"
#include "base/text.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

namespace sv {
namespace {

using Pattern = QRegularExpression;

// `extension` has to be in lower case, because it is compared with the lowered name. An empty
// folder is refused first, since QDir would take it for the current directory.
QFileInfoList filesEndingIn(const QString& folder, const char* extension) {
    if (folder.isEmpty())
        return {};
    // Sorts without regard to case, and keeps both files when two names differ only in case.
    std::multimap<QString, QFileInfo> byName;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (const QString name = file.fileName().toLower(); name.endsWith(extension))
            byName.emplace(name, file);
    }
    QFileInfoList files;
    for (const auto& [name, file] : byName)
        files.append(file);
    return files;
}

PcMediaItem itemOf(const QFileInfo& file, QString title, QString category, bool video) {
    return {.path = QDir::toNativeSeparators(file.absoluteFilePath()),
            .fileName = file.fileName(),
            .title = std::move(title),
            .category = std::move(category),
            .video = video};
}

bool containsAny(const QString& name, std::initializer_list<QStringView> words) {
    return std::ranges::any_of(words, [&](QStringView word) { return name.contains(word); });
}

bool isWidescreenPng(const QString& path) {
    QFile file(path);
    // A PNG has its width at byte 16 and its height at byte 20, both big-endian, so the first 24
    // bytes are enough.
    const QByteArray head = opensForReading(file) ? file.read(24) : QByteArray();
    if (head.size() < 24 || !head.startsWith("\x89PNG"))
        return false;
    // Held in 64 bits so that the products below cannot overflow. The ratio may lie between 1.70
    // and 1.86, around 16:9. For 1920 x 1080, 192000 lies between 183600 and 200880 and passes;
    // 1600 x 1200 gives 160000, below 204000, and fails.
    const quint64 width = qFromBigEndian<quint32>(head.constData() + 16);
    const quint64 height = qFromBigEndian<quint32>(head.constData() + 20);
    return height > 0 && width * 100 >= height * 170 && width * 100 <= height * 186;
}

// Fixed: words that people put in file names, matched as they are written.
QString imageCategory(const QString& fileName) {
    const QString name = fileName.toLower();
    // The first group that matches wins: a name with both "stage" and "cafe" is a stage picture. A
    // name that matches no group becomes "look".
    if (containsAny(name, {u"무대", u"콘서트", u"스테이지", u"군무", u"퍼포머", u"피날레", u"앙코르",
                           u"커튼콜", u"런웨이", u"stage", u"perform", u"angle"}))
        return "stage";
    if (containsAny(name, {u"카페", u"드라마", u"cafe", u"café", u"talking", u"chatting", u"convers",
                           u"approach", u"joining", u"drama"}))
        return "drama";
    return containsAny(name, {u"일상", u"콜라주", u"산책", u"친구", u"거실", u"거리"}) ? "daily" : "look";
}

/// Empty when a tool, and no person, named the file.
QString titleFromName(QString name) {
    static const Pattern generated(
        "^(chatgpt|gemini|hf_|image_|adjust_|recreate_|[0-9a-f]{8}-|[0-9a-f]{20}|[0-9])",
        Pattern::CaseInsensitiveOption);
    // Removed in this order, the extension first, because the others match only at the end of what
    // is left. "Night_walk_1a2b3c4d_2K.png" becomes "Night_walk" and then "Night walk".
    static const Pattern endings[] = {Pattern(R"(\.[A-Za-z0-9]+$)"), Pattern("_[0-9a-f]{8}(_2K)?$"),
                                      Pattern(R"(\s*\([0-9]+\)$)"), Pattern("-[0-9]+$")};
    if (name.contains(generated))
        return {};
    for (const Pattern& ending : endings)
        name.remove(ending);
    return name.replace('_', ' ').trimmed();
}

// Fixed: words that people put in file names, matched as they are written.
QString filmCategory(const QString& fileName) {
    // Tested last, so a more telling word wins: "1712345678video.mp4" is "camera", but
    // "1712345678video-left.mp4" is "angle".
    static const Pattern recorded("^[0-9]{10,}video");
    const QString name = fileName.toLower();
    if (name.contains(u"카메라 워크"))
        return "camera";
    if (containsAny(name, {u"메이크", u"마스카라", u"makeup"}))
        return "makeup";
    if (containsAny(name, {u"-left", u"-right"}))
        return "angle";
    return fileName.contains(recorded) ? "camera" : "film";
}

QString promotionalTitle(const QString& fileName, qsizetype position) {
    // Fixed: the promotional films' own titles.
    static constexpr std::pair<const char*, const char*> titles[] = {{"followme", "카메라도 내 꺼야"},
                                                                     {"0gyosi", "0교시"},
                                                                     {"diner", "다이너의 밤"},
                                                                     {"makeup", "메이크업"},
                                                                     {"features", "기능 9가지 한 번에"}};
    for (const auto& [key, title] : titles) {
        if (fileName.toLower().contains(key))
            return title;
    }
    // The position counts titled films too: an untitled film in third place is "AD 03" even if the
    // two before it have titles.
    return "AD " + zeroPadded(position, 2);
}

} // namespace

QList<PcMediaItem> scanImages(const QString& folder) {
    QList<PcMediaItem> images;
    QSet<qint64> sizes;
    QHash<QString, int> counts;
    for (const QFileInfo& file : filesEndingIn(folder, ".png")) {
        // Only a listed image can have a copy: a file that is left out must not hide another.
        if (sizes.contains(file.size()) || !isWidescreenPng(file.filePath()))
            continue;
        // Files of equal size count as copies, and the first by name is the one listed.
        sizes.insert(file.size());
        const QString category = imageCategory(file.fileName());
        // The count goes up even when the title comes from the file name, so a number tells the
        // place within the category. The third stage picture is "STAGE #003" whether or not the
        // first two have titles.
        const QString numbered = category.toUpper() + " #" + zeroPadded(++counts[category], 3);
        const QString title = titleFromName(file.fileName());
        images.append(itemOf(file, title.isEmpty() ? numbered : title, category, false));
    }
    return images;
}

QList<PcMediaItem> scanFilms(const QString& folder) {
    QList<PcMediaItem> films;
    QSet<qint64> sizes;
    QHash<QString, int> counts;
    for (const QFileInfo& file : filesEndingIn(folder, ".mp4")) {
        if (sizes.contains(file.size()))
            continue;
        sizes.insert(file.size());
        const QString category = filmCategory(file.fileName());
        // Only the label differs here; the item keeps the category "camera". Film titles never
        // come from the file's own name, so the result is "CAMERA WORK 01" or "FILM 01".
        const QString label = category == "camera" ? "CAMERA WORK" : category.toUpper();
        films.append(itemOf(file, label + ' ' + zeroPadded(++counts[category], 2), category, true));
    }
    return films;
}

QList<PcMediaItem> scanPromotionalFilms(const QString& folder) {
    QList<PcMediaItem> films;
    // The size is read before the item is appended, so the first film gets position 1.
    for (const QFileInfo& file : filesEndingIn(folder, ".mp4"))
        films.append(itemOf(file, promotionalTitle(file.fileName(), films.size() + 1), "ad", true));
    return films;
}

} // namespace sv
