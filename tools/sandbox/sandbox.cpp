/*
 * Ties the simulated world to a network listener and to the calls with which a test steers it. A
 * request first meets the injected faults, then the routes, and is logged before its answer is
 * delivered. Handlers and steering calls reach the world through `with`, while the lists of
 * received and malformed requests are read under the same object's mutex. Starting and stopping
 * affect only the listener; the world outlives both.
 */
#include "sandbox/sandbox.h"

#include "sandbox/server/listener.h"
#include "sandbox/settings.h"

#include <fstream>

namespace sv::sandbox {
namespace {

// Adds a member who has already registered and consented, so that a test can begin with the
// features themselves. The plain password is returned for signing in.
Credentials newMember(World& world, const std::string& email, bool verified) {
    const std::string password = "star-" + randomId().substr(0, 8);
    Member& member = world.members.add(email, password, verified);
    member.profile["registration"] = {{"birthDate", "2000-01-01"},
                                      {"termsAccepted", true},
                                      {"consentVersion", "member-media-v1"},
                                      {"acceptedAt", isoTime(world.now())}};
    member.profile["learningConsents"] = {randomId(), randomId()};
    return {member.uid, email, password};
}

// Finds the member behind a bearer token at the world's time, so moving that time forward can end
// a session. A missing header, another scheme and an unknown token all give the same 401.
std::string memberOf(World& world, const Request& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.header("authorization");
    const Member* member = header.starts_with(scheme)
                               ? world.members.bearer(header.substr(scheme.size()), world.now())
                               : nullptr;
    if (!member)
        throw Refusal(401, "회원 로그인이 필요합니다.");
    return member->uid;
}

// Fixes the folder once, so paths built from it still hold if the working directory changes later.
Options withAbsoluteDir(Options options) {
    options.dir = std::filesystem::absolute(options.dir);
    return options;
}

} // namespace

Sandbox::Sandbox(Options options) : world_(withAbsoluteDir(std::move(options))), routes_(Area::allRoutes()) {
    // A file left by an earlier run names an old address. It goes first, so that a program waiting
    // for the file does not read it before `start` has written the new one.
    std::filesystem::remove(settingsFile());
    // A kept folder already has its member; adding one only to an empty section keeps the printed
    // credentials valid from run to run.
    if (Json& seeded = world_.section("seededMember"); seeded.empty()) {
        const Credentials member = newMember(world_, "member@starvale.test", true);
        seeded = {{"uid", member.uid}, {"email", member.email}, {"password", member.password}};
    }
    start();
}

Sandbox::~Sandbox() = default;

void Sandbox::start() {
    const auto serve = [this](Request request) {
        return with([&](World& world) {
            using enum Fault::Kind;
            // Taking the fault and answering happen in one `with` call, so both see the same state
            // of the world.
            const auto fault = world.faults.take(request);
            const auto strikes = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
            // Answer and Reset replace the handler, so the request changes nothing in the world.
            // DropAnswer lets the handler run, with its charges and jobs, and only the reply is
            // lost, which is how a test can check that a retry is not charged twice.
            Response response = strikes(Answer) || strikes(Reset) ? fault->response : answer(request);
            // Logged with status 0 when the client gets no answer. The request is moved away here,
            // so this must follow `answer`, and the status is read before the response itself is
            // moved below.
            record(std::move(request), strikes(Reset) || strikes(DropAnswer) ? 0 : response.status);
            return Delivery{std::move(response), fault};
        });
    };
    with([&](World& world) {
        const Certificate certificate = certificateIn(world.options.dir);
        Json& address = world.section("address");
        // The first start passes 0 and stores the port that the listener got. A later start asks
        // for the stored one, so clients can find the service again after `stop` and `start`.
        listener_ = std::make_unique<Listener>(certificate, address.value("port", 0), serve);
        address["port"] = listener_->port();
        world.settings() =
            applicationSettings(listener_->port(), certificate.certificateFile, world.settings());
        // Written last, when the listener exists and its port is known, so whoever finds the file
        // can connect.
        writeFile(settingsFile(), world.settings().dump(2) + "\n");
    });
}

void Sandbox::stop() {
    listener_.reset();
}

// Turns every outcome into a response, so no standard exception reaches the listener. Refusals are
// ordinary answers of the service; malformed requests and unexpected failures are also listed for
// `malformed`.
Response Sandbox::answer(Request& request) {
    try {
        // Several routes may match one path. They are tried in the order of `find`, and one whose
        // `when` declines passes the request on to the next; if all decline, the result is the
        // same 404 as for an unknown path.
        for (Routes::Match& match : routes_.find(request.method, request.path)) {
            // The sign-in is checked before `when`, so a first match that needs a member gives 401
            // even if an open route follows. The uid is kept in the request, and later matches do
            // not look it up again.
            if (match.access == Access::member && request.member.empty())
                request.member = memberOf(world_, request);
            if (request.method == "GET")
                request.expectNoBody();
            // Set before `when` is asked, since both it and the handler receive this request and
            // may read the captures.
            request.captures = std::move(match.captures);
            if (!match.when || match.when(world_, request))
                return match.handler(world_, request);
        }
        throw Refusal(404, "요청 경로를 찾을 수 없습니다.");
    } catch (const Refusal& refusal) {
        return refusal.response;
    } catch (const Malformed& problem) {
        malformed_.push_back(request.method + " " + request.path + ": " + problem.what());
        return Response::error(400, problem.what());
    } catch (const std::exception& failure) {
        // Listed too, so that a fault of the sandbox cannot pass for a failure that a test asked for.
        malformed_.push_back(request.method + " " + request.path + " broke the sandbox: " + failure.what());
        return Response::error(500, failure.what());
    }
}

void Sandbox::record(Request request, int status) {
    const Json line{{"method", request.method}, {"path", request.path}, {"status", status}};
    // The stream lives for this statement only, so each line is in the file before the answer goes
    // out. Bytes that are not valid UTF-8 are replaced, because `dump` would otherwise throw on
    // such a path.
    std::ofstream(world_.options.dir / "requests.jsonl", std::ios::app)
        << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    // A sandbox on real time runs for days, and no test reads its memory.
    if (!world_.options.timeRuns)
        received_.push_back({std::move(request), status});
}

std::string Sandbox::baseUrl() {
    return with([](World& world) { return world.settings().at("baseUrl").get<std::string>(); });
}

std::filesystem::path Sandbox::caFile() {
    return with([](World& world) { return world.settings().at("caFile").get<std::string>(); });
}

Credentials Sandbox::seededMember() {
    // The lambda returns a copy, so the fields can be read after `with` has ended.
    const Json seeded = with([](World& world) { return world.section("seededMember"); });
    return {seeded.at("uid"), seeded.at("email"), seeded.at("password")};
}

Credentials Sandbox::addMember(const std::string& email, bool verified) {
    return with([&](World& world) { return newMember(world, email, verified); });
}

std::string Sandbox::tokenFor(const std::string& uid) {
    return with([&](World& world) { return world.members.issueToken(uid); });
}

void Sandbox::advance(Millis time) {
    with([&](World& world) { world.advance(time); });
}

std::vector<Charge> Sandbox::charges() {
    return with([](World& world) { return world.ledger.charges(); });
}

// Takes the mutex itself, as the routes are not part of the world; a test can thus add a route
// while requests are being served.
void Sandbox::route(std::string method, const std::string& pattern, Handler handler, Access access) {
    const std::lock_guard lock(mutex_);
    routes_.add(std::move(method), pattern, std::move(handler), access);
}

void Sandbox::inject(std::string path, Fault fault) {
    with([&](World& world) { world.faults.add(std::move(path), std::move(fault)); });
}

void Sandbox::clearFaults() {
    with([](World& world) { world.faults.clear(); });
}

// After `stop` there is no listener, and nothing can be waiting.
int Sandbox::waiting() const {
    return listener_ ? listener_->waiting() : 0;
}

void Sandbox::release() {
    if (listener_)
        listener_->release();
}

// An empty method matches all methods. The result is a copy, so requests that arrive later do not
// change it, and with `timeRuns` set it is empty because `record` keeps nothing in memory.
std::vector<Received> Sandbox::requests(const std::string& method, const std::string& path) {
    const std::lock_guard lock(mutex_);
    std::vector<Received> found;
    std::ranges::copy_if(received_, std::back_inserter(found), [&](const Received& request) {
        return (method.empty() || request.method == method) && pathMatches(path, request.path);
    });
    return found;
}

std::vector<std::string> Sandbox::malformed() {
    const std::lock_guard lock(mutex_);
    return malformed_;
}

} // namespace sv::sandbox
