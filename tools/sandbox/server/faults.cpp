#include "sandbox/server/faults.h"

namespace sv::sandbox {

Fault Fault::status(int status, const std::string& error) {
    return answer(Response::error(status, error));
}

Fault Fault::throttle(std::size_t bytesPerSecond) {
    Fault fault{Kind::Throttle};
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
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

void Faults::add(std::string pathPattern, Fault fault) {
    armed_.emplace_back(std::move(pathPattern), std::move(fault));
}

std::optional<Fault> Faults::take(const Request& request) {
    for (auto& [pattern, fault] : armed_) {
        const bool sameMethod = fault.method.empty() || fault.method == request.method;
        if (fault.times == 0 || !sameMethod || !pathMatches(pattern, request.path))
            continue;
        if (fault.spares > 0) {
            --fault.spares;
            continue;
        }
        if (fault.times > 0)
            --fault.times;
        return fault;
    }
    return std::nullopt;
}

} // namespace sv::sandbox
