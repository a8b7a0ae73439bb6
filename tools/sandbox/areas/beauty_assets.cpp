// Uploads of photos, reference videos and voices, and the download of every asset.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

constexpr std::size_t mebibyte = 1 << 20;
constexpr std::int64_t mostPixels = 24'000'000;

// Checks what the bytes really are against the type that the request declares. Unreadable bytes
// have an empty type and are refused first, or they would be reported as a mismatch.
void checkPhoto(const Request& request) {
    const PictureInfo picture = probePicture(request.body);
    if (picture.mime.empty())
        throw Refusal(400, "미디어 파일을 읽을 수 없습니다. 파일 형식과 재생 상태를 확인해 주세요.");
    if (picture.mime != request.mime())
        throw Refusal(400, "사진의 실제 형식과 확장자가 다릅니다.");
    if (picture.size.isEmpty())
        throw Refusal(400, "미디어의 가로·세로 크기를 확인할 수 없습니다.");
    // Widened before the multiplication, since 50,000 by 50,000 would overflow a 32-bit int. A
    // photo of 6000 by 4000 has exactly 24,000,000 pixels and passes.
    if (std::int64_t{picture.size.width()} * picture.size.height() > mostPixels)
        throw Refusal(400, "미디어 해상도는 2,400만 화소 이하로 선택해 주세요.");
}

// Makes the handler for one upload path, with its own copy of the types and the limit. A body of
// exactly `largest` bytes is accepted, an empty one is not.
Handler upload(std::vector<Json> types, std::size_t largest) {
    return [=](World& world, const Request& request) {
        shape::oneOf(types).check(request.mime(), "the content type");
        if (request.body.empty() || request.body.size() > largest)
            throw Refusal(400, "미디어 형식·용량을 확인해 주세요.");
        // Sound and video are judged by declared type and size alone.
        if (request.mime().starts_with("image/"))
            checkPhoto(request);
        return Response::json({{"id", world.assets.add(request.member, request.mime(), request.body).id}},
                              201);
    };
}

Response download(World& world, const Request& request) {
    const Asset& asset = world.assets.get(request.member, request.captures[0]);
    return Response::bytes(world.assets.bytes(asset.owner, asset.id), asset.mime);
}

const Area area([](Routes& routes) {
    routes.post("/v1/beauty/assets",
                upload({"image/jpeg", "image/png", "image/webp", "audio/wav", "audio/mpeg", "audio/mp4"},
                       12 * mebibyte));
    routes.post("/v1/beauty/reference-assets", upload({"video/mp4"}, 12 * mebibyte));
    // Takes the same type as the reference videos; only the larger limit sets the two paths apart.
    routes.post("/v1/beauty/voice-assets", upload({"video/mp4"}, 40 * mebibyte));
    routes.get("/v1/beauty/assets/{id}", download);
});

} // namespace
} // namespace sv::sandbox
