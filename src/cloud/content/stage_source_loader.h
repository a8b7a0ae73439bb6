#pragma once

#include "base/async/single_flight.h"
#include "base/async/task_owner.h"
#include "platform/folders.h"

#include <QCache>

namespace sv {

class Clock;
class HttpClient;
class PublishedContent;

/// The verified bytes of a catalogue image: what the member sees is what is sent to the service.
struct IdolStageSource {
    QByteArray bytes;
    /// "image/png", "image/jpeg" or "image/webp", by the first bytes.
    QString mime;
    QString sha256;
};

/// Gives every feature the same bytes for one stage image, packaged or published. One for the process.
class IdolStageSourceLoader : public TaskOwner {
public:
    using Source = std::shared_ptr<const IdolStageSource>;

    static constexpr qint64 largestImage = 12 * 1024 * 1024;
    static constexpr qint64 cacheBudget = 24 * 1024 * 1024;

    IdolStageSourceLoader(std::shared_ptr<PublishedContent> content, std::shared_ptr<HttpClient> http,
                          std::shared_ptr<Clock> clock, Folders folders);

    /// A fashion template, an archive image, a stage hero or the address of a published medium.
    bool isIdolStageSource(const QString& reference) const;

    /// Loads the published copy of a packaged image when there is one, and never another image in its place.
    /// The message of a `FormatError` or an `HttpError` is for the member. Failures are not cached.
    Task<Source> load(QString reference);

private:
    Task<Source> loadAndCache(QString key);
    Task<Source> fetch(QString address);

    std::shared_ptr<PublishedContent> content_;
    std::shared_ptr<HttpClient> http_;
    std::shared_ptr<Clock> clock_;
    Folders folders_;
    QCache<QString, Source> cache_{cacheBudget};
    SingleFlight<Source> flights_;
};

} // namespace sv
