/*
 * Checks media in order of cost: size first, then structure or signature, and for photos a real
 * decode. `readMedia` puts the file tests in front and hands the bytes to `checkedMedia`, which
 * also works for bytes that never were a file.
 */
#include "beauty/saved/saved_media.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "beauty/saved/complete_mp4.h"
#include "core/language/tr.h"
#include "ui/pictures/picture_decoder.h"

#include <QFileInfo>

namespace sv {
namespace {

constexpr int proofWidth = 1024;

bool isAcceptedSize(qint64 size, bool video) {
    // Both limits are inclusive, and an empty file is refused. The photo limit is 12 * 1024 * 1024
    // = 12582912 bytes.
    return size >= 1 && size <= (video ? 100 : 12) * 1024 * 1024;
}

} // namespace

MediaData checkedMedia(QByteArray bytes, bool video) {
    if (!isAcceptedSize(bytes.size(), video))
        throw FormatError(translatable("파일 크기를 확인해 주세요."));
    if (video) {
        if (!completeMp4(bytes))
            throw FormatError(translatable("완성된 MP4 영상 파일을 확인해 주세요."));
        return {std::move(bytes), "video/mp4"};
    }

    const std::optional<ImageType> type = imageTypeOf(bytes);
    if (!type)
        throw FormatError(translatable("사진의 실제 파일 형식을 확인하지 못했습니다."));
    try {
        // The picture is thrown away; only whether decoding fails matters. The bytes returned are
        // the original ones, not a scaled version.
        decodePicture(bytes, {.box = {proofWidth, proofWidth}, .fit = PictureFit::FitWidth});
    } catch (const FormatError&) {
        throw FormatError(translatable("사진 파일을 열 수 없어 저장하지 못했습니다."));
    }
    return {std::move(bytes), mimeOf(*type)};
}

MediaData readMedia(const QString& path, bool video) {
    if (!QFileInfo(path).isFile())
        throw FileError(translatable("저장할 결과 파일을 찾지 못했습니다."));
    // Testing the size on disk first avoids loading a huge file. `checkedMedia` measures the bytes
    // again, since the file can change before it is read.
    if (!isMediaPresent(path, video)) {
        throw FormatError(video ? translatable("100MB 이하의 영상 파일을 확인해 주세요.")
                                : translatable("12MB 이하의 사진 파일을 확인해 주세요."));
    }
    return checkedMedia(readFile(path), video);
}

bool isMediaPresent(const QString& path, bool video) {
    const QFileInfo file(path);
    return file.isFile() && isAcceptedSize(file.size(), video);
}

} // namespace sv
