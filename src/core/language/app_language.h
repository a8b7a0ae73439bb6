#pragma once

#include "base/async/task_owner.h"
#include "core/language/tr.h"

#include <atomic>
#include <span>

class QTranslator;

namespace sv {

class CorvelStore;

struct Language {
    QString code;
    /// In the language itself.
    QString name;
    /// A source text.
    QString region;
};

/// The interface language, kept per account in its store. There is one at a time, which `tr` follows.
class AppLanguage : public TaskOwner {
    Q_OBJECT

public:
    explicit AppLanguage(QString deviceLanguage);
    ~AppLanguage() override;

    /// Null while there is none.
    static AppLanguage* instance();
    /// The six languages, in the order in which they are offered.
    static std::span<const Language> languages();
    /// "ko" for a Korean device, "en" for every other.
    static QString defaultForDevice(const QString& deviceLanguage);
    static QString translate(const QString& source, const QString& code);

    QString code() const { return current_.load()->code; }
    QString name() const { return current_.load()->name; }

    /// Adopts the language of `store`, or the device's default, and persists to that store from now on.
    void restore(std::shared_ptr<CorvelStore> store);
    /// Stores the choice and then applies it. A failure leaves the language as it was.
    Task<> choose(QString code);

    /// The store of the account last restored; null before the first.
    std::shared_ptr<CorvelStore> store() const { return store_; }

signals:
    /// Just before `changed`, with the language about to be current.
    void aboutToChange(const Language& next);
    void changed();

private:
    QString deviceLanguage_;
    std::atomic<const Language*> current_; // Workers translate too.
    std::shared_ptr<CorvelStore> store_;
    std::unique_ptr<QTranslator> translator_;
};

} // namespace sv
