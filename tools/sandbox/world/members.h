#pragma once

#include "sandbox/common.h"

#include <list>
#include <map>

namespace sv::sandbox {

struct Member {
    std::string uid;
    std::string email;
    std::string passwordDigest;
    bool verified = true;
    /// Whatever the areas keep about the member, each under keys of its own.
    Json profile = Json::object();

    void setPassword(const std::string& password);
    bool hasPassword(const std::string& password) const;
};

/// Who may sign in, and which bearer token stands for whom. Only digests of the secrets are kept.
class Members {
public:
    static constexpr Millis never = Millis::max();

    Member& add(const std::string& email, const std::string& password, bool verified = true);
    Member* find(const std::string& uid);
    Member* findByEmail(const std::string& email);
    /// Throws for an unknown uid.
    Member& get(const std::string& uid);

    /// A new bearer token, good until `expires` in sandbox time.
    std::string issueToken(const std::string& uid, Millis expires = never);
    /// Makes a token of the caller's own making good.
    void acceptToken(const std::string& token, const std::string& uid, Millis expires = never);
    void revokeTokens(const std::string& uid);
    Member* bearer(const std::string& token, Millis now);

    Json save() const;
    void load(const Json& saved);

private:
    std::list<Member> members_;
    /// Token digest to uid and expiry.
    std::map<std::string, std::pair<std::string, std::int64_t>> tokens_;
};

} // namespace sv::sandbox
