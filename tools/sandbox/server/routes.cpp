/*
 * Keeps the route table and finds the handlers for a method and path. Areas register a setup
 * function through `Area`, and `allRoutes` runs these on a fresh table. Patterns and paths are
 * split by the same function, and `find` compares them segment by segment, keeping only the
 * matches with the most literal segments.
 */
#include "sandbox/server/routes.h"

#include <QByteArray>
#include <QList>

namespace sv::sandbox {
namespace {

using Segments = std::vector<std::string>;

Segments segmentsOf(const std::string& path) {
    Segments segments;
    // Splitting comes before decoding, so an encoded slash stays inside its segment: "a%2Fb" is
    // one segment, "a/b".
    for (const QByteArray& segment : QByteArray::fromStdString(path).split('/'))
        segments.push_back(QByteArray::fromPercentEncoding(segment).toStdString());
    return segments;
}

// Gives one capture for each placeholder, or nothing when the path does not fit. A last segment
// ending in "...}" takes one or more segments: "/files/{rest...}" on "/files/a/b" captures "a/b".
// A placeholder does not match an empty segment.
std::optional<Segments> capture(const Segments& pattern, const Segments& path) {
    const bool takesRest = pattern.back().ends_with("...}");
    if (takesRest ? path.size() < pattern.size() : path.size() != pattern.size())
        return std::nullopt;
    Segments captures;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i >= pattern.size())
            captures.back() += "/" + path[i];
        else if (pattern[i].starts_with('{') && !path[i].empty())
            captures.push_back(path[i]);
        else if (pattern[i] != path[i])
            return std::nullopt;
    }
    return captures;
}

std::vector<Area::Setup>& areas() {
    // A local static exists from its first use, so `Area` objects in other source files can
    // register during static initialisation in whatever order they run.
    static std::vector<Area::Setup> all;
    return all;
}

} // namespace

void Routes::add(std::string method, const std::string& pattern, Handler handler, Access access) {
    routes_.push_back({std::move(method), segmentsOf(pattern), std::move(handler), access});
}

void Routes::claim(std::string method, const std::string& pattern, When when, Handler handler) {
    routes_.push_back({std::move(method), segmentsOf(pattern), std::move(handler), Access::member,
                       Rank::claim, std::move(when)});
}

void Routes::fallback(std::string method, const std::string& pattern, Handler handler) {
    routes_.push_back(
        {std::move(method), segmentsOf(pattern), std::move(handler), Access::member, Rank::fallback});
}

void Routes::get(const std::string& pattern, Handler handler, Access access) {
    add("GET", pattern, std::move(handler), access);
}

void Routes::post(const std::string& pattern, Handler handler, Access access) {
    add("POST", pattern, std::move(handler), access);
}

std::vector<Routes::Match> Routes::find(const std::string& method, const std::string& path) const {
    const Segments segments = segmentsOf(path);
    std::size_t mostFixed = 0;
    std::vector<Match> claims;
    std::optional<Match> plain;
    std::optional<Match> fallback;
    for (const Route& route : routes_) {
        const auto captures = route.method == method ? capture(route.segments, segments) : std::nullopt;
        // Segments minus captures is the number of literal ones, counting the empty one before the
        // first slash. For "/v1/items/new", "/v1/items/{id}" scores 3 and "/v1/items/new" scores
        // 4.
        if (!captures || route.segments.size() - captures->size() < mostFixed)
            continue;
        if (route.segments.size() - captures->size() > mostFixed) {
            // A more literal route discards all weaker matches, claims included.
            claims.clear();
            plain.reset();
            fallback.reset();
            mostFixed = route.segments.size() - captures->size();
        }
        Match match{route.handler, route.access, *captures, route.when};
        if (route.rank == Rank::claim)
            claims.insert(claims.begin(), std::move(match));
        else
            (route.rank == Rank::plain ? plain : fallback) = std::move(match);
    }
    // The plain route, or else the fallback, goes last, behind the claims. Conditions are passed
    // on in `when`, not tested here, and no match gives an empty list.
    if (plain || fallback)
        claims.push_back(plain ? *plain : *fallback);
    return claims;
}

Area::Area(Setup setup) {
    areas().push_back(setup);
}

Routes Area::allRoutes() {
    Routes routes;
    for (const Setup setup : areas())
        setup(routes);
    return routes;
}

} // namespace sv::sandbox
