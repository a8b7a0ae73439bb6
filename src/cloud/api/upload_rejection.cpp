/*
 * Turns the service's wording of a refused upload into a short code.
 */
#include "cloud/api/upload_rejection.h"

#include "base/digest.h"

#include <QHash>

namespace sv {

QString uploadRejectionCode(const QString& error) {
    // Fixed: the service's own refusals, matched as it words them.
    static const QHash<QString, QString> codes{
        {"미디어 형식·용량을 확인해 주세요.", "MEDIA_SIZE_OR_TYPE"},
        {"미디어 크기를 확인해 주세요.", "MEDIA_DIMENSIONS"},
        {"사진의 실제 형식과 확장자가 다릅니다.", "MEDIA_CODEC_MISMATCH"},
        {"미디어 파일을 읽을 수 없습니다. 파일 형식과 재생 상태를 확인해 주세요.", "MEDIA_PROBE_FAILED"},
        {"미디어 정보를 확인하는 시간이 초과되었습니다. 파일을 다시 선택해 주세요.", "MEDIA_PROBE_TIMEOUT"},
        {"미디어 검사 결과를 읽을 수 없습니다. 다시 시도해 주세요.", "MEDIA_PROBE_JSON"},
        {"미디어 스트림 정보를 확인할 수 없습니다. 파일 형식과 재생 상태를 확인해 주세요.",
         "MEDIA_STREAM_INVALID"},
        {"파일에서 사진·영상 스트림을 찾지 못했습니다.", "MEDIA_STREAM_MISSING"},
        {"미디어의 가로·세로 크기를 확인할 수 없습니다.", "MEDIA_DIMENSIONS_UNKNOWN"},
        {"미디어 해상도는 2,400만 화소 이하로 선택해 주세요.", "MEDIA_RESOLUTION"},
    };
    // The match is exact, so a single changed character in a known text leads to the fallback.
    // That takes the first 16 hex digits, or 64 bits, of the SHA-256 of the UTF-8 text, so equal
    // texts give equal codes.
    return codes.value(error, "UPLOAD_REJECTED_" + sha256Hex(error.toUtf8()).left(16));
}

} // namespace sv
