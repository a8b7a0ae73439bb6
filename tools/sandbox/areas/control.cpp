// Steers a running sandbox from outside; tests use the operations of `Sandbox` for the same.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

// Lets an outside caller add and clear faults, move the clock and read the ledger of the running
// world. The handlers keep no state of their own but work on the World the other areas share, so
// moving the clock also moves whatever is measured against world.now().
Response addFault(World& world, const Request& request) {
    const Json body = request.json({{"path", shape::text(1)},
                                    {"kind", shape::text()},
                                    {"status", shape::optional(shape::integer(200, 599))},
                                    {"milliseconds", shape::optional(shape::integer(0, 3'600'000))},
                                    {"times", shape::optional(shape::integer(-1, 1000))},
                                    {"bytesPerSecond", shape::optional(shape::integer(1, INT32_MAX))}});
    // Builds one fault of each kind and then picks by name, so a number the chosen kind has no use
    // for is still checked for its range but has no effect. Left out, the numbers are status 500,
    // 5000 milliseconds and 1 << 20 = 1,048,576 bytes per second.
    const std::map<std::string, Fault> faults{
        {"status", Fault::status(body.value("status", 500))},
        {"delay", Fault::delay(Millis(body.value("milliseconds", 5000)))},
        {"reset", Fault::reset()},
        {"stall", Fault::stall()},
        {"unsized", Fault::unsized()},
        {"cutBody", Fault::cutBody()},
        {"wrongBytes", Fault::wrongBytes()},
        {"truncated", Fault::truncated()},
        {"dropAnswer", Fault::dropAnswer()},
        {"throttle", Fault::throttle(body.value("bytesPerSecond", 1 << 20))}};
    const auto found = faults.find(body["kind"]);
    if (found == faults.end())
        throw Malformed("body.kind is no kind of fault");
    Fault fault = found->second;
    fault.times = body.value("times", 1);
    world.faults.add(body["path"], fault);
    return Response::json(Json::object(), 201);
}

Response clearFaults(World& world, const Request&) {
    world.faults.clear();
    return Response::json(Json::object());
}

Response advanceTime(World& world, const Request& request) {
    // Negative seconds are refused, so this route moves the clock only forward; the upper bound
    // keeps the value within the int it is read as.
    const Json body = request.json({{"seconds", shape::integer(0, INT32_MAX)}});
    world.advance(std::chrono::seconds(body["seconds"].get<int>()));
    return Response::json({{"now", isoTime(world.now())}});
}

Response ledger(World& world, const Request&) {
    return Response::json({{"charges", world.ledger.save()}});
}

const Area area([](Routes& routes) {
    routes.post("/sandbox/faults", addFault, Access::open);
    routes.add("DELETE", "/sandbox/faults", clearFaults, Access::open);
    routes.post("/sandbox/time", advanceTime, Access::open);
    routes.get("/sandbox/ledger", ledger, Access::open);
});

} // namespace
} // namespace sv::sandbox
