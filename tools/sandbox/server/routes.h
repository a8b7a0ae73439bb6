#pragma once

#include "sandbox/server/exchange.h"

namespace sv::sandbox {

class World;

/// Runs with the world locked, so it needs no care for threads. What it changes is stored afterwards.
using Handler = std::function<Response(World& world, const Request& request)>;

enum class Access { member, open };

/// In a pattern "{name}" matches one path segment and a final "{name...}" all remaining ones.
/// Of several matching patterns the one with the most fixed segments wins, then the latest added.
class Routes {
public:
    struct Match {
        Handler handler;
        Access access;
        std::vector<std::string> captures;
    };

    void add(std::string method, const std::string& pattern, Handler handler, Access access = Access::member);
    void get(const std::string& pattern, Handler handler, Access access = Access::member);
    void post(const std::string& pattern, Handler handler, Access access = Access::member);

    std::optional<Match> find(const std::string& method, const std::string& path) const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
        Access access;
    };
    std::vector<Route> routes_;
};

/// One area of the service. A file under areas/ defines one at namespace scope and is thereby served:
///
///     const Area area([](Routes& routes) { routes.get("/v1/things/{id}", readThing); });
class Area {
public:
    using Setup = void (*)(Routes&);

    explicit Area(Setup setup);
    static Routes allRoutes();
};

} // namespace sv::sandbox
