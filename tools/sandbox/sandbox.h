#pragma once

#include "sandbox/server/routes.h"
#include "sandbox/world/world.h"

#include <mutex>

namespace sv::sandbox {

class Listener;

struct Credentials {
    std::string uid;
    std::string email;
    std::string password;
};

/// A request as it arrived. `status` is 0 when no answer was sent.
struct Received : Request {
    int status = 0;
};

/// A local stand-in for the cloud service, serving on its own threads from construction on.
/// Every operation may be called from any thread.
class Sandbox {
public:
    explicit Sandbox(Options options);
    ~Sandbox();

    /// "https://127.0.0.1:" and the port.
    std::string baseUrl();
    std::filesystem::path caFile();
    std::filesystem::path settingsFile() const { return world_.options.dir / "settings.json"; }

    /// The member that every sandbox starts with: verified and, like those of `addMember`, enrolled.
    Credentials seededMember();
    Credentials addMember(const std::string& email, bool verified = true);
    std::string tokenFor(const std::string& uid);

    /// Runs `use(World&)` under the lock, stores the state and gives a copy of the result.
    template <typename Use>
    auto with(Use use) {
        const std::lock_guard lock(mutex_);
        if constexpr (std::is_void_v<std::invoke_result_t<Use, World&>>) {
            use(world_);
            world_.store();
        } else {
            auto result = use(world_);
            world_.store();
            return result;
        }
    }
    void advance(Millis time);
    std::vector<Charge> charges();
    /// Serves a path in place of its area, or one that no area has.
    void route(std::string method, const std::string& pattern, Handler handler,
               Access access = Access::member);

    /// Here and in `requests`, a path that ends in "*" stands for all that begin so.
    void inject(std::string path, Fault fault);
    void clearFaults();
    /// How many answers are being held back or stalled.
    int waiting() const;
    /// Lets those go on.
    void release();
    /// Refuses connections until `start`, which returns to the same port. Not for concurrent use.
    void stop();
    void start();

    /// What has arrived since construction, oldest first; an empty method stands for all.
    std::vector<Received> requests(const std::string& method = {}, const std::string& path = "*");
    /// One line for each request that no correct client sends.
    std::vector<std::string> malformed();

private:
    Response answer(Request& request);
    void record(Request request, int status);

    std::mutex mutex_;
    World world_;
    Routes routes_;
    std::vector<Received> received_;
    std::vector<std::string> malformed_;
    std::unique_ptr<Listener> listener_;
};

} // namespace sv::sandbox
