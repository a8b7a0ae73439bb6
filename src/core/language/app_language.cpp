/*
 * Holds the current interface language and translates Korean source texts. `restore` must come
 * before `choose`, as it supplies the store that `choose` writes to. Both announce the next
 * language, swap `current_`, then signal `changed`. `current_` points into a static table, so a
 * worker that reads it during a change still gets a complete entry.
 */
#include "core/language/app_language.h"

#include "core/language/translation_tables.h"
#include "core/store/corvel_store.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

namespace sv {
namespace {

std::atomic<AppLanguage*> currentInstance = nullptr;

/// Inside a QObject the name `tr` means Qt's, so Qt's is led to our tables.
class TableTranslator final : public QTranslator {
    // No file is loaded, so the base class would call itself empty and `installTranslator` would
    // report failure.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return sv::tr(QString::fromUtf8(source));
    }
};

const Language* findLanguage(const QString& code) {
    const auto languages = AppLanguage::languages();
    const auto found = std::ranges::find(languages, code, &Language::code);
    return found == languages.end() ? nullptr : &*found;
}

} // namespace

AppLanguage::AppLanguage(QString deviceLanguage)
    : deviceLanguage_(std::move(deviceLanguage)),
      current_(findLanguage("en")),
      translator_(std::make_unique<TableTranslator>()) {
    currentInstance = this;
    QCoreApplication::installTranslator(translator_.get());
}

AppLanguage::~AppLanguage() {
    AppLanguage* self = this;
    // Clears the pointer only if it still names this object, so a newer instance stays. A failed
    // exchange overwrites its first argument, hence the local `self`.
    currentInstance.compare_exchange_strong(self, nullptr);
}

AppLanguage* AppLanguage::instance() {
    return currentInstance;
}

std::span<const Language> AppLanguage::languages() {
    static const Language all[] = {
        {"en", "English", translatable("전 세계 · 영어")},
        {"ko", "한국어", translatable("대한민국 · 한국어")}, // Fixed: a language is named in its own tongue
        {"es", "Español", translatable("스페인·중남미 · 스페인어")},
        {"pt", "Português", translatable("브라질·포르투갈 · 포르투갈어")},
        {"hi", "हिन्दी", translatable("인도 · 힌디어")},
        {"fr", "Français", translatable("프랑스·프랑스어권 · 프랑스어")},
    };
    return all;
}

QString AppLanguage::defaultForDevice(const QString& deviceLanguage) {
    // "ko_KR" becomes "ko-kr" and then "ko"; "kok-IN" gives "kok" and so falls to "en".
    return deviceLanguage.toLower().replace('_', '-').section('-', 0, 0) == "ko" ? "ko" : "en";
}

// Tries the whole text in the chosen language, then in English, and only then its parts. A text
// that nothing matches comes back in Korean.
QString AppLanguage::translate(const QString& source, const QString& code) {
    if (code == "ko")
        return source;
    if (const auto text = findTranslation(source, code))
        return *text;
    if (const auto english = findTranslation(source, "en"))
        return *english;

    for (const QString separator : {" · ", "\n"}) {
        if (!source.contains(separator))
            continue;
        QStringList pieces = source.split(separator);
        // Each piece goes through all the steps again, so a line break inside a " · " piece is
        // split in its turn.
        for (QString& piece : pieces)
            piece = translate(piece, code);
        return pieces.join(separator);
    }

    // Fixed: the unit as the sources write it.
    static const QRegularExpression minutes("\\A([0-9]+)분\\z");
    // Only a whole text of digits and unit matches: "15분" gives "15 min" when the unit has no row
    // for `code`.
    if (const auto match = minutes.match(source); match.hasMatch())
        return match.captured(1) + " " + findTranslation("분", code).value_or("min"); // Fixed: the unit's row
    return source;
}

void AppLanguage::restore(std::shared_ptr<CorvelStore> store) {
    store_ = std::move(store);
    const Language* stored = findLanguage(textAt(*store_->data(), "language"));
    // An unknown stored code counts as none. The default is in the table, so `next` is not null;
    // it is not written to the store.
    const Language* next = stored ? stored : findLanguage(defaultForDevice(deviceLanguage_));
    emit aboutToChange(*next);
    current_ = next;
    emit changed();
}

Task<> AppLanguage::choose(QString code) {
    const auto alive = keepAlive();
    const Language* chosen = findLanguage(code);
    if (!chosen)
        throw ArgumentError("Invalid argument (code): " + code);
    const auto store = store_;
    if (!store)
        throw StateError("App storage is not ready.");
    // Both are compared because a default may be current without being stored; choosing it must
    // still write it.
    if (chosen == current_ && textAt(*store->data(), "language") == code)
        co_return;

    co_await store->set("language", code);
    // If another account's store was restored during the write, the choice belongs to the earlier
    // account and must not change what is shown now.
    if (store == store_) {
        emit aboutToChange(*chosen);
        current_ = chosen;
        emit changed();
    }
}

} // namespace sv
