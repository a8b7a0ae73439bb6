/*
 * Keeps secrets in the system's keychain through QtKeychain jobs. Each method creates a job and
 * gives it to `run()`, which starts it and turns its finished signal into a task; errors become an
 * empty or false result.
 */
#include "platform/keychain.h"

#include "base/async/completer.h"

#include <qt6keychain/keychain.h>

namespace sv {
namespace {

const QString serviceName = "Starvale";

/// Runs a job, which deletes itself, and answers with what `outcome` reads from it.
template <typename Job, typename Outcome>
auto run(Job* job, const QString& key, Outcome outcome) {
    const Completer<std::invoke_result_t<Outcome, Job&>> answer;
    job->setKey(key);
    // Without a keychain the job must fail rather than store the secret as plain text.
    job->setInsecureFallback(false);
    // Connected before the start, and the outcome is read inside the handler, while the job still
    // exists.
    QObject::connect(job, &QKeychain::Job::finished, job, [=] { answer.complete(outcome(*job)); });
    job->start();
    return answer.task();
}

bool succeeded(const QKeychain::Job& job) {
    return job.error() == QKeychain::NoError;
}

class SystemKeychain final : public Keychain {
    Task<std::optional<QString>> read(QString key) override {
        return run(new QKeychain::ReadPasswordJob(serviceName), key, [](QKeychain::ReadPasswordJob& job) {
            // A missing entry and a failed read look the same to the caller.
            return succeeded(job) ? std::optional(job.textData()) : std::nullopt;
        });
    }

    Task<bool> write(QString key, QString secret) override {
        auto* job = new QKeychain::WritePasswordJob(serviceName);
        job->setTextData(secret);
        return run(job, key, succeeded);
    }

    Task<> remove(QString key) override {
        // The result is dropped, so removing a key that was never stored is no error.
        co_await run(new QKeychain::DeletePasswordJob(serviceName), key, succeeded);
    }
};

} // namespace

std::shared_ptr<Keychain> makeSystemKeychain() {
    return std::make_shared<SystemKeychain>();
}

} // namespace sv
