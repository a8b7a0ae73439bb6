#pragma once

#include "sandbox/server/exchange.h"

namespace sv::sandbox {

class World;

/// Runs with the world locked, so it needs no care for threads. What it changes is stored afterwards.
using Handler = std::function<Response(World& world, const Request& request)>;
/// Whether a claiming route takes this request. Asked with the member and the captures already known.
using When = std::function<bool(World& world, const Request& request)>;

enum class Access { member, open };

/// In a pattern "{name}" matches one path segment and a final "{name...}" all remaining ones.
/// Of several matching patterns the one with the most fixed segments wins, then the latest added.
///
/// Two areas may serve one path, such as the kinds of job under "/v1/jobs", without knowing of each other:
/// a route added with `claim` takes the requests that its condition accepts, ahead of the plain routes of
/// the same pattern, and a `fallback` route serves only what no other route of its pattern takes.
class Routes {
public:
    struct Match {
        Handler handler;
        Access access;
        std::vector<std::string> captures;
        When when = {};
    };

    void add(std::string method, const std::string& pattern, Handler handler, Access access = Access::member);
    void get(const std::string& pattern, Handler handler, Access access = Access::member);
    void post(const std::string& pattern, Handler handler, Access access = Access::member);
    void claim(std::string method, const std::string& pattern, When when, Handler handler);
    void fallback(std::string method, const std::string& pattern, Handler handler);

    /// The routes that may serve the request, in the order in which they are asked: claims, the plain
    /// route, then the fallback. Each claim's condition decides whether it serves.
    std::vector<Match> find(const std::string& method, const std::string& path) const;

private:
    enum class Rank { fallback, plain, claim };
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
        Access access;
        Rank rank = Rank::plain;
        When when = {};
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
