/*
 * Builds faults and decides which one strikes a request. The modifiers return changed copies, so
 * they chain: `Fault::reset().after(2).only("POST")` spares two matching POST requests and strikes
 * the third. `Faults` takes no lock, though `take` changes its counters, so callers must not
 * overlap.
 */
#include "sandbox/server/faults.h"

namespace sv::sandbox {

Fault Fault::status(int status, const std::string& error) {
    return answer(Response::error(status, error));
}

Fault Fault::throttle(std::size_t bytesPerSecond) {
    Fault fault{Kind::Throttle};
    // At least 1, because `Listener::sendSlowly` divides by it.
    fault.bytesPerSecond = std::max<std::size_t>(bytesPerSecond, 1);
    return fault;
}

Fault Fault::always() const {
    Fault fault = *this;
    fault.times = -1;
    return fault;
}

Fault Fault::after(int requests) const {
    Fault fault = *this;
    fault.spares = requests;
    return fault;
}

Fault Fault::only(std::string onlyMethod) const {
    Fault fault = *this;
    fault.method = std::move(onlyMethod);
    return fault;
}

bool pathMatches(std::string_view pattern, std::string_view path) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return path == pattern;
    if (!path.starts_with(pattern.substr(0, star)))
        return false;
    if (star + 1 == pattern.size())
        return true;
    // Inside a pattern, a star stands for one segment of the path.
    const std::size_t segmentEnd = path.find('/', star);
    return segmentEnd != std::string_view::npos && segmentEnd > star &&
           pathMatches(pattern.substr(star + 1), path.substr(segmentEnd));
}

void Faults::add(std::string pathPattern, Fault fault) {
    armed_.emplace_back(std::move(pathPattern), std::move(fault));
}

std::optional<Fault> Faults::take(const Request& request) {
    for (auto& [pattern, fault] : armed_) {
        const bool sameMethod = fault.method.empty() || fault.method == request.method;
        if (fault.times == 0 || !sameMethod || !pathMatches(pattern, request.path))
            continue;
        // A spared request still goes on to later faults, so one of those may strike it.
        if (fault.spares > 0) {
            --fault.spares;
            continue;
        }
        // Spent faults stay in the list at 0 and are skipped; a negative count never runs down.
        if (fault.times > 0)
            --fault.times;
        return fault;
    }
    return std::nullopt;
}

} // namespace sv::sandbox
