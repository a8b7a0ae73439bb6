#pragma once

#include "sandbox/server/exchange.h"

namespace sv::sandbox {

/// One way for a request to go wrong.
struct Fault {
    enum class Kind {
        Answer,     ///< `response` is sent and the work is not done
        Reset,      ///< the connection is reset and the work is not done
        Delay,      ///< the work is done, the answer follows after `wait` of real time
        Hold,       ///< the work is done, the answer follows at `Sandbox::release`
        Stall,      ///< half of the body is sent, the rest at `Sandbox::release`
        Unsized,    ///< as `Stall`, but in chunks and without a length, so that only reading shows the size
        CutBody,    ///< half of the body is sent, then the connection ends
        WrongBytes, ///< the body keeps its length, but its second half is changed
        Truncated,  ///< a whole answer whose body is the first half of the real one, as a cut file is
        DropAnswer, ///< the work is done, then the connection ends without an answer
        Throttle,   ///< the body goes out at `bytesPerSecond` of real time
    };

    Kind kind = Kind::Answer;
    Response response = {};
    Millis wait = {};
    /// Empty for every method.
    std::string method = {};
    /// How many requests it strikes; negative for all.
    int times = 1;
    /// How many it lets through first.
    int spares = 0;
    std::size_t bytesPerSecond = 0;

    static Fault status(int status, const std::string& error = "샌드박스가 만든 오류입니다.");
    static Fault answer(Response response) { return {Kind::Answer, std::move(response)}; }
    static Fault reset() { return {Kind::Reset}; }
    static Fault delay(Millis wait) { return {Kind::Delay, {}, wait}; }
    static Fault hold() { return {Kind::Hold}; }
    static Fault stall() { return {Kind::Stall}; }
    static Fault unsized() { return {Kind::Unsized}; }
    static Fault cutBody() { return {Kind::CutBody}; }
    static Fault wrongBytes() { return {Kind::WrongBytes}; }
    static Fault truncated() { return {Kind::Truncated}; }
    static Fault dropAnswer() { return {Kind::DropAnswer}; }
    static Fault throttle(std::size_t bytesPerSecond);

    Fault always() const;
    Fault after(int requests) const;
    Fault only(std::string onlyMethod) const;
};

/// Whether `path` is `pattern`, or begins with it when the pattern ends in "*". A "*" inside the pattern
/// stands for one segment, as in "/v1/sessions/*/images".
bool pathMatches(std::string_view pattern, std::string_view path);

class Faults {
public:
    void add(std::string pathPattern, Fault fault);
    void clear() { armed_.clear(); }
    /// Uses up one strike of the oldest fault that applies.
    std::optional<Fault> take(const Request& request);

private:
    std::vector<std::pair<std::string, Fault>> armed_;
};

} // namespace sv::sandbox
