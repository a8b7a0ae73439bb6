// The coach engine: five questions that Vevu passes on, the coach's replies, an animated picture after the
// third answer for members, and debut photos, free while the day's count lasts. Media are read as Base64.
#include "sandbox/area.h"

#include <QByteArray>

namespace sv::sandbox {
namespace {

constexpr int freePerDay = 2;
constexpr int paidPoints = 100;

// Holds one entry for each session, under the session's id. The owner and the request id lie
// beside "session" rather than in it, because "session" is sent to the client as it stands.
Json& sessions(World& world) {
    return world.section("coachEngine");
}

// The date part of the ISO time, the first ten characters. It is the key by which the free count
// expires.
std::string today(World& world) {
    return isoTime(world.now()).substr(0, 10);
}

// A count noted on another day is treated as zero, so nothing has to reset it at midnight. With 2
// free a day, a count of 1 from today leaves 1, and a count of 2 from yesterday leaves 2.
int freeLeft(World& world, const std::string& member) {
    const Json& used = world.section("coachEngineFree")[member];
    return freePerDay -
           (used.is_object() && used.value("day", "") == today(world) ? used.value("count", 0) : 0);
}

// The three lists are parallel and indexed by n - 1. The number five also stands in answer, in the
// range of "n" and in the test for completion, so adding a question means changing both places.
Json questions() {
    const char* korean[] = {"무대에 처음 섰던 순간을 떠올리면 어떤 기분이 드나요?",
                            "요즘 가장 자주 듣는 노래는?", "나를 한 단어로 표현한다면?",
                            "데뷔 무대에서 입고 싶은 색은?", "팬에게 처음 건네고 싶은 한마디는?"};
    const char* english[] = {"How does your first time on a stage feel when you think of it?",
                             "Which song do you play most these days?", "One word for yourself?",
                             "Which colour would you wear at your debut?",
                             "The first words you would say to your fans?"};
    const std::vector<std::vector<std::string>> chips = {{"설렜어요", "떨렸어요"},
                                                         {"댄스곡", "발라드"},
                                                         {"반짝임", "용기"},
                                                         {"골드", "핑크"},
                                                         {"고마워요", "함께해요"}};
    Json list = Json::array();
    for (int n = 1; n <= 5; ++n)
        list.push_back({{"n", n}, {"ko", korean[n - 1]}, {"en", english[n - 1]}, {"chips", chips[n - 1]}});
    return list;
}

/// A small animated picture of three frames, encoded by hand: each pixel is a literal LZW code of 9 bits,
/// with a clear code before the table would grow past them.
std::string animatedPicture(const std::string& seed) {
    constexpr int width = 48, height = 64;
    std::string out = "GIF89a";
    // GIF stores 16-bit numbers with the low byte first: 48 is written as 48, 0.
    const auto word = [&out](int value) { out += char(value & 0xff), out += char(value >> 8); };
    word(width), word(height);
    out += char(0xf1), out += char(0), out += char(0); // a table of four colours
    // The first character of the seed becomes the red part of the fourth colour; it is the one
    // thing that differs between sessions.
    const unsigned char base = static_cast<unsigned char>(seed.empty() ? 0 : seed[0]);
    const unsigned char colours[4][3] = {
        {0x1c, 0x0a, 0x2e}, {0xf2, 0xc2, 0x5a}, {0xff, 0x4f, 0xb8}, {base, 0x8c, 0xff}};
    for (const auto& colour : colours)
        out.append(reinterpret_cast<const char*>(colour), 3);
    // The extension that makes the animation repeat. Its zero bytes are added separately below,
    // since appending a string literal stops at the first zero; a repeat count of 0 means without
    // end.
    out += "\x21\xff\x0bNETSCAPE2.0\x03\x01";
    word(0), out += char(0);
    for (int frame = 0; frame < 3; ++frame) {
        // The control block ahead of each frame. The 20 is its delay in hundredths of a second, so
        // a frame stands for 0.2 seconds.
        out += "\x21\xf9\x04";
        out += char(0), word(20), out += char(0), out += char(0);
        out += char(0x2c), word(0), word(0), word(width), word(height), out += char(0);
        // The minimum code size of 2 makes codes 0 to 3 the colours, 4 the clear code and 5 the
        // end code, each written in 3 bits at first.
        out += char(2);
        std::string data;
        unsigned bits = 0, count = 0;
        // Packs 3-bit codes from the low bit up and emits each full byte. The codes 4, 1, 2 give 4
        // + 8 + 128 = 140, so the byte 0x8c goes out and one bit waits for the next code.
        const auto put = [&](unsigned code) {
            bits |= code << count, count += 3;
            while (count >= 8)
                data += char(bits & 0xff), bits >>= 8, count -= 8;
        };
        put(4);
        for (int pixel = 0, run = 0; pixel < width * height; ++pixel) {
            const int x = pixel % width, y = pixel / width;
            // Draws blocks of 12 by 16 pixels, shifted by one colour a frame: the pixel at 30, 40
            // has colour (2 + 2 + 0) % 4 = 0 in the first frame and 1 in the second.
            put((x / 12 + y / 16 + frame) % 4);
            // A decoder adds a table entry for each code after the first following a clear: the
            // second pixel makes entry 6, and a third would make 7, after which it reads 4-bit
            // codes. Clearing after two pixels keeps all codes at 3 bits.
            if (++run == 2) {
                put(4);
                run = 0;
            }
        }
        put(5);
        // The last bits seldom fill a byte; without this the end code could be lost.
        if (count > 0)
            data += char(bits & 0xff);
        // GIF data come in blocks of at most 255 bytes behind a length byte. A frame here has 3072
        // pixels, 1536 clears, the first clear and the end code, so 4610 codes or 1729 bytes: six
        // full blocks and one of 199.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::string block = data.substr(at, 255);
            out += char(block.size()), out += block;
        }
        // A block of length zero ends the frame's data.
        out += char(0);
    }
    out += char(0x3b);
    return out;
}

// Accepts the session's id or the request id it was created with. Another member's session gets
// the same 404 as an unknown one. The result is a reference to the stored entry, so what the
// callers change in it is kept.
Json& find(World& world, const Request& request) {
    for (auto& [key, stored] : sessions(world).items()) {
        if (stored["owner"] == request.member &&
            (stored["session"]["id"] == request.captures[0] || stored["requestId"] == request.captures[0]))
            return stored;
    }
    throw Refusal(404, "대화를 찾지 못했습니다.");
}

Response status(World& world, const Request& request) {
    request.expectNoBody();
    return Response::json({{"questions", questions()},
                           {"member", true},
                           {"freeRemaining", std::max(0, freeLeft(world, request.member))},
                           {"paidPoints", paidPoints}});
}

Response create(World& world, const Request& request) {
    const Json body = request.json({{"requestId", shape::id()},
                                    {"coachId", shape::text(1, 64)},
                                    {"consent", shape::is(true)},
                                    {"consentVersion", shape::is("coach-consent-v1")}});
    // A repeated creation answers the session as it stands now, with its answers, instead of
    // opening a second one.
    for (auto& [key, stored] : sessions(world).items()) {
        if (stored["owner"] == request.member && stored["requestId"] == body["requestId"])
            return Response::json(stored["session"]);
    }
    const std::string id = randomId();
    const Json session = {{"id", id},
                          {"coachId", body["coachId"]},
                          {"next", 1},
                          {"answers", Json::array()},
                          {"complete", false},
                          {"gif", nullptr},
                          {"images", Json::array()}};
    sessions(world)[id] = {{"owner", request.member}, {"requestId", body["requestId"]}, {"session", session}};
    return Response::json(session);
}

Response read(World& world, const Request& request) {
    request.expectNoBody();
    return Response::json(find(world, request)["session"]);
}

Response answer(World& world, const Request& request) {
    Json& session = find(world, request)["session"];
    const Json body = request.json({{"n", shape::integer(1, 5)}, {"text", shape::text(1, 500)}});
    // Questions are answered strictly in order and once each. After the fifth, "next" is null and
    // equals no number, so any further answer is refused as well.
    if (session["next"] != body["n"])
        throw Refusal(409, "이 질문에는 이미 답했어요.");
    const int n = body["n"];
    session["answers"].push_back(
        {{"n", n},
         {"raw", body["text"]},
         {"relay", "코치님, \"" + body["text"].get<std::string>() + "\"라고 하셨어요."},
         {"coachReply", n % 2 == 1 ? "좋아요, 그 마음 그대로 가져가요." : ""}});
    // Answer 3 sets "next" to 4; answer 5 sets it to null and "complete" to true, which images
    // waits for.
    session["next"] = n < 5 ? Json(n + 1) : Json();
    session["complete"] = n == 5;
    return Response::json(session);
}

Response gif(World& world, const Request& request) {
    request.expectNoBody();
    Json& session = find(world, request)["session"];
    const bool third =
        std::ranges::any_of(session["answers"], [](const Json& given) { return given["n"] == 3; });
    if (!third)
        throw Refusal(409, "세 번째 답 뒤에 만들 수 있어요.");
    // Made once: later calls answer the same media id and add no further asset.
    if (session["gif"].is_null()) {
        const Asset& media = world.assets.add(request.member, "image/gif", animatedPicture(session["id"]));
        session["gif"] = {{"state", "completed"}, {"mediaId", media.id}};
    }
    return Response::json(session);
}

Response images(World& world, const Request& request) {
    Json& session = find(world, request)["session"];
    const Json body = request.json({{"requestId", shape::id()},
                                    {"tier", shape::oneOf({"free", "paid"})},
                                    {"sourceId", shape::optional(shape::id())}});
    // Looked up before any other check, so a repeated request neither makes nor charges a second
    // photo. Failed attempts are in the list too; trying again after one takes a new request id.
    for (const Json& entry : session["images"]) {
        if (entry["requestId"] == body["requestId"])
            return Response::json(session);
    }
    if (session["complete"] != true)
        throw Refusal(409, "다섯 질문에 먼저 답해 주세요.");
    const bool free = body["tier"] == "free";
    if (free && freeLeft(world, request.member) <= 0)
        throw Refusal(409, "오늘의 무료 화보를 모두 만들었어요.");
    // Stands in for the member's photo when the request names none.
    std::string source = samplePicture({720, 960});
    if (body.contains("sourceId")) {
        const Asset& photo = world.assets.get(request.member, body["sourceId"]);
        if (!photo.mime.starts_with("image/"))
            throw Malformed("sourceId is no picture");
        source = world.assets.bytes(request.member, photo.id);
    }
    // A job of its own, made at once, so that the ledger's charge names what it paid for.
    Job& job = world.startJob({.owner = request.member,
                               .kind = "coach-image",
                               .requestId = body["requestId"],
                               .input = body,
                               .points = free ? 0 : paidPoints,
                               .duration = Millis(0)});
    // A photo that could not be made does not count against the day's free ones.
    if (job.phase(world.now()) == Job::Phase::failed) {
        // Returns before the free count is raised below, while the entry still marks the request
        // id as used.
        session["images"].push_back({{"requestId", body["requestId"]}, {"state", "attention"}});
        return Response::json(session);
    }
    job.result = !job.givenAsset().empty()
                     ? job.givenAsset()
                     : world.assets.add(request.member, "image/png", treatPicture(source, free ? 1 : 2)).id;
    if (free) {
        Json& used = world.section("coachEngineFree")[request.member];
        const int count =
            used.is_object() && used.value("day", "") == today(world) ? used.value("count", 0) : 0;
        // Overwrites the whole record, which also drops an older day: after 2 photos yesterday,
        // the first today stores a count of 1.
        used = {{"day", today(world)}, {"count", count + 1}};
    }
    session["images"].push_back(
        {{"requestId", body["requestId"]}, {"state", "completed"}, {"mediaId", job.result}});
    return Response::json(session);
}

Response media(World& world, const Request& request) {
    request.expectNoBody();
    const std::string bytes = world.assets.bytes(request.member, request.captures[0]);
    const QByteArray encoded = QByteArray::fromStdString(bytes).toBase64();
    return Response::json({{"b64", encoded.toStdString()}});
}

const Area area([](Routes& routes) {
    routes.get("/v1/coach-engine/status", status);
    routes.post("/v1/coach-engine/sessions", create);
    routes.get("/v1/coach-engine/sessions/{id}", read);
    routes.post("/v1/coach-engine/sessions/{id}/answers", answer);
    routes.post("/v1/coach-engine/sessions/{id}/gif", gif);
    routes.post("/v1/coach-engine/sessions/{id}/images", images);
    routes.get("/v1/coach-engine/media/{id}", media);
});

} // namespace
} // namespace sv::sandbox
